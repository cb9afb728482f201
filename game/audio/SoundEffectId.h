#ifndef GAME_AUDIO_SOUNDEFFECTID_H
#define GAME_AUDIO_SOUNDEFFECTID_H

#include <support/SupportDefs.h>

// The twelve effects, numbered by their files' places in "Nom Sounds".
typedef int16 SoundEffectId;
enum : SoundEffectId {
	SND_LEVEL_START = 0,
	SND_GAME_OVER = 1,
	SND_FRUIT_EATEN = 2,
	SND_PILL_EATEN = 3,
	SND_SPARE = 4,
	SND_EXTRA_LIFE = 5,
	SND_NOM_CAUGHT = 6,
	SND_STANDING = 7,
	SND_DOT_EATEN = 8,
	SND_STEP = 9,
	SND_FRUIT_SHOWN = 10,
	SND_GHOST_EATEN = 11,
	SND_EFFECT_COUNT = 12
};

#endif
