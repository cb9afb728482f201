/*
 * Plays a loaded recording back and judges the result. It reads one turn ahead through the cursor,
 * so the wait before a turn is known before that turn is taken.
 */
#include "replay/ReplayDeck.h"

void ReplayDeck::Load(GameRecording&& recording, bool fullSpeed)
{
	fRecording = std::move(recording);
	// The cursor refers to fRecording, so it is made after the move and reads the deck's own copy.
	fCursor = std::make_unique<ReplayCursor>(fRecording);
	fHasPending = fCursor->Next(&fPending.kind, &fPending.direction, &fPending.period);
	fLoaded = true;
	fFullSpeed = fullSpeed;
	fFrames = 0;
	fOutcome = kPlaying;
}

// The outcome and the frame count stay readable until the next Load.
void ReplayDeck::Eject()
{
	fCursor.reset();
	fRecording = GameRecording();
	fHasPending = false;
	fLoaded = false;
}

bool ReplayDeck::TakeTurn(TickKind* kind, int16* direction, bigtime_t* period)
{
	if (!fHasPending)
		return false;
	*kind = fPending.kind;
	*direction = fPending.direction;
	*period = fPending.period;
	if (*kind == kTickFrame)
		fFrames++;
	fHasPending = fCursor->Next(&fPending.kind, &fPending.direction, &fPending.period);
	return true;
}

bool ReplayDeck::LevelAfter(int16 completed, int16* file, int16* level) const
{
	// The count of completed levels is the index of the next: 0 gives the first level.
	if (completed < 0 || size_t(completed) >= fRecording.levels.size())
		return false;
	*file = fRecording.levels[completed].file;
	*level = fRecording.levels[completed].level;
	return true;
}

const uint8* ReplayDeck::MazeAfter(int16 completed) const
{
	if (completed < 0 || size_t(completed) >= fRecording.levels.size())
		return nullptr;
	return fRecording.levels[completed].maze;
}

void ReplayDeck::GameEnded(int32 score, int16 levelsCompleted, uint32 digest)
{
	// A turn still pending means that the game ended too early, even with an equal score.
	const bool same = !fHasPending && score == fRecording.finalScore
		&& levelsCompleted == fRecording.levelsCompleted && fFrames == fRecording.frames
		&& digest == fRecording.finalDigest;
	fOutcome = same ? kAsRecorded : kOtherwise;
}
