#ifndef GAME_AUDIO_MUSICTITLETARGET_H
#define GAME_AUDIO_MUSICTITLETARGET_H

// Whatever shows which music plays (the view's music bar): told the music's
// description, "%s, %ldK %s", each time a music is selected.
class MusicTitleTarget {
public:
	virtual ~MusicTitleTarget() = default;
	virtual void SetMusicTitle(const char* description) = 0;
};

#endif
