/*
 * Turns a GameRecording into the bytes of a replay file and back, and moves those bytes to and
 * from disk. Writing builds the body first, because the header in front of it carries the body's
 * length and checksum. Reading checks the header, then passes one Reader through four section
 * readers, each starting where the last one stopped. The later sections are checked against values
 * the first one stored, so their order is fixed. Errors come back as messages, and the caller's
 * recording changes only after every check has passed.
 */
#include "replay/ReplayFile.h"

#include <storage/File.h>
#include <storage/ReplaceFile.h>

#include <cstring>

#include "replay/GameRecording.h"
#include "replay/ReplayChecksum.h"

namespace {

constexpr char kMagic[8] = {'N', 'o', 'm', 'R', 'e', 'p', 'l', 'y'};
// The magic, two 16-bit and two 32-bit fields: 8 + 4 + 8. Write() does not use this constant, so a
// field added there must be counted here too.
constexpr size_t kHeaderSize = 20;
// Far beyond any game: a day of play at 100 frames a second. A larger file
// is not one of ours.
constexpr uint32 kMostTurns = 24 * 3600 * 100;
// Load() applies this limit before it allocates, so an oversized file costs no memory.
constexpr size_t kLargestBody = 64 * 1024 * 1024;
constexpr bigtime_t kShortestPeriod = 10000;
constexpr bigtime_t kLongestPeriod = 1000000;
constexpr uint8 kLongestDirection = 4;

// Appends integers low byte first by shifting, so the bytes do not depend on the machine's own
// order.
class Writer {
public:
	// The cast keeps the low eight bits, which U16() relies on: 0x1234 goes out as 0x34, then
	// 0x12.
	void U8(uint32 value) { fBytes.push_back(uint8(value)); }
	void U16(uint32 value)
	{
		U8(value);
		U8(value >> 8);
	}
	void U32(uint32 value)
	{
		U16(value);
		U16(value >> 16);
	}
	void Bytes(const uint8* data, size_t size)
	{
		fBytes.insert(fBytes.end(), data, data + size);
	}
	std::vector<uint8>& Result() { return fBytes; }

private:
	std::vector<uint8> fBytes;
};

// Reads fields in turn; reading past the end fails once and for all.
class Reader {
public:
	Reader(const uint8* data, size_t size)
		: fData(data),
		  fLeft(size),
		  fFailed(false)
	{}

	// Gives 0 once the reader has failed, so a caller can read a row of fields and ask Failed()
	// once at the end.
	uint32 U8()
	{
		const uint8* p = Take(1);
		return p != nullptr ? p[0] : 0;
	}
	uint32 U16()
	{
		// Read in a statement of its own: C++ does not fix which side of | is evaluated first, and
		// the low byte must be taken first.
		uint32 low = U8();
		return low | U8() << 8;
	}
	uint32 U32()
	{
		uint32 low = U16();
		return low | U16() << 16;
	}
	int16 I16() { return int16(U16()); }
	int32 I32() { return int32(U32()); }
	// The result points into the caller's bytes, which must outlive its use. Comparing with fLeft
	// first keeps the subtraction from wrapping.
	const uint8* Take(size_t size)
	{
		if (fFailed || size > fLeft) {
			fFailed = true;
			return nullptr;
		}
		const uint8* taken = fData;
		fData += size;
		fLeft -= size;
		return taken;
	}
	// Whether `count` items of `size` bytes can still be there.
	bool Holds(uint32 count, size_t size) const { return !fFailed && count <= fLeft / size; }
	size_t Left() const { return fLeft; }
	bool Failed() const { return fFailed; }

private:
	const uint8* fData;
	size_t fLeft;
	bool fFailed;
};

// The four Read functions below take the fields in exactly this order and width, so a change here
// needs the same change there and a new kVersion.
void WriteBody(Writer& out, const GameRecording& recording)
{
	out.U8(recording.bigLayout ? 1 : 0);
	out.U8(0);
	out.U16(uint16(recording.playMode));
	out.U16(uint16(recording.totalLevels));
	out.U32(uint32(recording.topScore));
	out.U32(recording.rulesSeed);
	out.U32(recording.levelsSeed);
	out.U32(uint32(recording.entryTime));
	out.U32(uint32(recording.finalScore));
	out.U16(uint16(recording.levelsCompleted));
	out.U32(recording.frames);
	out.U32(recording.tickCount);
	out.U32(recording.finalDigest);
	out.U16(uint16(recording.levels.size()));
	for (const RecordedLevel& level : recording.levels) {
		out.U16(uint16(level.file));
		out.U16(uint16(level.level));
		out.Bytes(level.maze, sizeof(level.maze));
	}
	out.U32(uint32(recording.periods.size()));
	for (const PeriodChange& change : recording.periods) {
		out.U32(change.tick);
		out.U32(change.period);
	}
	out.U32(uint32(recording.ticks.size()));
	for (const TickRun& run : recording.ticks) {
		// Kind 1 with direction 3 becomes 0x13. A direction above 15 would spill into the kind.
		out.U8(uint32(run.kind) << 4 | run.direction);
		out.U32(run.count);
	}
}

const char* ReadHeaderFields(Reader& in, GameRecording* recording)
{
	uint32 layout = in.U8();
	// The reserved byte is passed over whatever it holds.
	in.U8();
	recording->bigLayout = layout == 1;
	recording->playMode = in.I16();
	recording->totalLevels = in.I16();
	recording->topScore = in.I32();
	recording->rulesSeed = in.U32();
	recording->levelsSeed = in.U32();
	recording->entryTime = in.I32();
	recording->finalScore = in.I32();
	recording->levelsCompleted = in.I16();
	recording->frames = in.U32();
	recording->tickCount = in.U32();
	recording->finalDigest = in.U32();
	// Asked before the values are judged: a short body reads as zeros, and play mode 0 would
	// otherwise be reported as a bad value.
	if (in.Failed())
		return "The replay file is cut short.";
	if (layout > 1 || (recording->playMode != 1 && recording->playMode != 2)
		|| recording->totalLevels < 1 || recording->finalScore < 0
		|| recording->levelsCompleted < 0
		|| recording->levelsCompleted > recording->totalLevels
		|| recording->frames > recording->tickCount || recording->tickCount > kMostTurns)
		return "The replay file holds values no game has.";
	return nullptr;
}

// Needs levelsCompleted from ReadHeaderFields(). With 3 completed, 3 or 4 levels are accepted;
// with 0, exactly 1.
const char* ReadLevels(Reader& in, GameRecording* recording)
{
	uint32 count = in.U16();
	// Checked before the resize, so a false count cannot claim memory the file has no bytes for.
	// It also guarantees that Take() below does not return nullptr to memcpy.
	if (!in.Holds(count, 4 + kMazeCells))
		return "The replay file is cut short.";
	// Every completed level was started, and so was the one the game ended in
	// unless completing it ended the game.
	if (count < 1 || count > uint32(recording->levelsCompleted) + 1
		|| count < uint32(recording->levelsCompleted))
		return "The replay file holds values no game has.";
	recording->levels.resize(count);
	for (RecordedLevel& level : recording->levels) {
		level.file = in.I16();
		level.level = in.I16();
		memcpy(level.maze, in.Take(kMazeCells), kMazeCells);
		if (level.file < 0 || level.level < 0)
			return "The replay file holds values no game has.";
	}
	return nullptr;
}

const char* ReadPeriods(Reader& in, GameRecording* recording)
{
	uint32 count = in.U32();
	if (!in.Holds(count, 8))
		return "The replay file is cut short.";
	if (count < 1)
		return "The replay file holds values no game has.";
	recording->periods.resize(count);
	for (uint32 i = 0; i < count; i++) {
		PeriodChange& change = recording->periods[i];
		change.tick = in.U32();
		change.period = in.U32();
		// The first change must be at turn 0, so a period is in force from the start, and the rest
		// must strictly rise: 0, 50, 50 fails at the third.
		bool inOrder = i == 0 ? change.tick == 0
							  : change.tick > recording->periods[i - 1].tick;
		if (!inOrder || change.tick > recording->tickCount || change.period < kShortestPeriod
			|| change.period > kLongestPeriod)
			return "The replay file holds values no game has.";
	}
	return nullptr;
}

const char* ReadTicks(Reader& in, GameRecording* recording)
{
	uint32 count = in.U32();
	if (!in.Holds(count, 5))
		return "The replay file is cut short.";
	recording->ticks.resize(count);
	// 64 bits wide, since two runs of 0x80000000 turns would add up to 0 in 32 bits and could
	// match a false total.
	uint64 turns = 0;
	uint64 frames = 0;
	for (TickRun& run : recording->ticks) {
		uint32 code = in.U8();
		run.kind = uint8(code >> 4);
		run.direction = uint8(code & 0x0F);
		run.count = in.U32();
		// Only frames carry a direction; other kinds must have 0 there. Empty runs are refused as
		// well.
		if (run.kind > kTickFrame || run.direction > kLongestDirection
			|| (run.kind != kTickFrame && run.direction != 0) || run.count == 0)
			return "The replay file holds values no game has.";
		turns += run.count;
		if (run.kind == kTickFrame)
			frames += run.count;
	}
	if (turns != recording->tickCount || frames != recording->frames)
		return "The replay file's turns do not add up.";
	return nullptr;
}

}  // namespace

std::vector<uint8> ReplayFile::Write(const GameRecording& recording)
{
	Writer body;
	WriteBody(body, recording);
	const std::vector<uint8>& bytes = body.Result();

	Writer file;
	file.Bytes(reinterpret_cast<const uint8*>(kMagic), sizeof(kMagic));
	file.U16(kVersion);
	file.U16(0);
	file.U32(uint32(bytes.size()));
	file.U32(ReplayChecksum(bytes.data(), bytes.size()));
	file.Bytes(bytes.data(), bytes.size());
	// Result() returns a reference, so without the move the whole file would be copied.
	return std::move(file.Result());
}

const char* ReplayFile::Read(const uint8* data, size_t size, GameRecording* recording)
{
	// The size comes first: it keeps memcmp within the data and size - kHeaderSize below from
	// wrapping.
	if (size < kHeaderSize || memcmp(data, kMagic, sizeof(kMagic)) != 0)
		return "This is not a replay file.";
	Reader header(data + sizeof(kMagic), kHeaderSize - sizeof(kMagic));
	uint32 version = header.U16();
	header.U16();
	uint32 length = header.U32();
	uint32 checksum = header.U32();
	// Judged before length and checksum, so a file of another version is named as such and not as
	// damaged.
	if (version != kVersion)
		return "The replay file is of another version of the game.";
	if (length != size - kHeaderSize || length > kLargestBody)
		return "The replay file is not of the length it gives.";
	const uint8* body = data + kHeaderSize;
	if (ReplayChecksum(body, length) != checksum)
		return "The replay file is damaged: its checksum does not match.";

	// Filled in place of the caller's recording, since the section readers store values before
	// they check them.
	GameRecording read;
	Reader in(body, length);
	const char* error = ReadHeaderFields(in, &read);
	if (error == nullptr)
		error = ReadLevels(in, &read);
	if (error == nullptr)
		error = ReadPeriods(in, &read);
	if (error == nullptr)
		error = ReadTicks(in, &read);
	if (error == nullptr && in.Left() != 0)
		error = "The replay file holds more than a game.";
	if (error != nullptr)
		return error;
	*recording = std::move(read);
	return nullptr;
}

status_t ReplayFile::Save(const char* path, const GameRecording& recording)
{
	std::vector<uint8> bytes = Write(recording);
	return replace_file(path, bytes.data(), bytes.size());
}

const char* ReplayFile::Load(const char* path, GameRecording* recording)
{
	BFile file(path, B_READ_ONLY);
	if (file.InitCheck() != B_OK)
		return "The replay file cannot be opened.";
	off_t size = 0;
	if (file.GetSize(&size) != B_OK)
		return "The replay file cannot be read.";
	if (size > off_t(kHeaderSize + kLargestBody))
		return "The replay file is not of the length it gives.";
	std::vector<uint8> bytes(static_cast<size_t>(size));
	if (file.Read(bytes.data(), bytes.size()) != ssize_t(bytes.size()))
		return "The replay file cannot be read.";
	return Read(bytes.data(), bytes.size(), recording);
}
