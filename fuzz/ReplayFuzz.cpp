// A replay file: read as it is, and again with its length and checksum made
// to match, so that the damage reaches the fields behind them; what the
// reader takes is played through as the window would.

#include "replay/ReplayChecksum.h"
#include "replay/ReplayDeck.h"
#include "replay/ReplayFile.h"

#include <vector>

namespace {

void PlayThrough(GameRecording&& recording)
{
	ReplayDeck deck;
	deck.Load(std::move(recording), true);
	TickKind kind;
	int16 direction;
	bigtime_t period;
	int16 completed = 0;
	// A long game's turns are all alike to the reader: a few thousand show it.
	for (int32 turns = 0; turns < 20000; turns++) {
		if (!deck.TakeTurn(&kind, &direction, &period))
			break;
		// A level the deck names after some count of completed ones has its cells.
		int16 file;
		int16 level;
		if (deck.LevelAfter(completed, &file, &level) && deck.MazeAfter(completed) == nullptr)
			__builtin_trap();
		completed = int16((completed + 1) % 64);
	}
	deck.GameEnded(0, 0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	GameRecording recording;
	if (ReplayFile::Read(data, size, &recording) == nullptr)
		PlayThrough(std::move(recording));

	if (size < 20)
		return 0;
	std::vector<uint8> sealed(data, data + size);
	const uint32 length = uint32(size - 20);
	const uint32 sum = ReplayChecksum(sealed.data() + 20, length);
	for (int i = 0; i < 4; i++) {
		sealed[12 + i] = uint8(length >> (8 * i));
		sealed[16 + i] = uint8(sum >> (8 * i));
	}
	GameRecording resealed;
	if (ReplayFile::Read(sealed.data(), sealed.size(), &resealed) == nullptr)
		PlayThrough(std::move(resealed));
	return 0;
}
