/*
 * Holds the settings record to its layout in the file: 1632 bytes, with little-endian numbers and
 * zero-terminated texts at fixed offsets. The tests make or inspect raw bytes with the small
 * helpers below and send them through ReadPrefsFile and WritePrefsFile, so a field that moves
 * shows up even if reading and writing still agree with each other. Others cover the repair of
 * unusable values, files of the wrong length and writes that fail. Records from DefaultPrefs and
 * ReadPrefsFile belong to the caller, who deletes them.
 */
#include "base/NomPrefs.h"

#include "tests/data/TestFiles.h"

#include <testing/FileSizeLimit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

using namespace testfiles;

namespace {

// Little-endian fields of a settings file, by offset, as the file is defined.
void Put(std::vector<uint8_t>& bytes, size_t offset, uint64_t value, size_t size)
{
	// Lowest byte first: 0x1234 with size 2 becomes 34 12. Higher bytes are dropped, so a negative
	// number cast to uint64_t keeps its two's complement form at any size. The vector must already
	// reach offset + size.
	for (size_t i = 0; i < size; i++)
		bytes[offset + i] = uint8_t(value >> (8 * i));
}

uint64_t Get(const std::vector<uint8_t>& bytes, size_t offset, size_t size)
{
	uint64_t value = 0;
	// The byte is widened before the shift, since a shift by 32 or more would be undefined on an
	// int.
	for (size_t i = 0; i < size; i++)
		value |= uint64_t(bytes[offset + i]) << (8 * i);
	return value;
}

void PutText(std::vector<uint8_t>& bytes, size_t offset, const char* text)
{
	// The terminator is copied too; bytes of the field behind it stay as they were.
	memcpy(bytes.data() + offset, text, strlen(text) + 1);
}

std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset)
{
	// Reads up to the first zero byte, so a field without a terminator would run on into the next
	// one.
	return std::string(reinterpret_cast<const char*>(bytes.data() + offset));
}

// Values are compared as unsigned raw bytes, which is why the float in the table is given by its
// bit pattern.
struct Field {
	const char* name;
	size_t offset;
	size_t size;
	uint64_t value;
};

// Every number of the record at its offset, with the defaults.
const Field kDefaultFields[] = {
	{"key Left", 0, 2, 28},
	{"key Right", 2, 2, 29},
	{"key Down", 4, 2, 31},
	{"key Up", 6, 2, 30},
	{"key Pause", 8, 2, 32},
	{"padding", 10, 2, 0},
	{"raw Left", 12, 4, 97},
	{"raw Right", 16, 4, 99},
	{"raw Down", 20, 4, 98},
	{"raw Up", 24, 4, 87},
	{"raw Pause", 28, 4, 94},
	{"spare 1.0f", 32, 4, 0x3F800000},
	{"frame period", 36, 8, 33333},
	{"music mode", 44, 2, 2},
	{"play mode", 46, 2, 1},
	{"waka waka", 48, 1, 1},
	{"sounds in game", 49, 1, 1},
	{"music in game", 50, 1, 0},
	{"padding", 51, 1, 0},
	{"music cycle", 52, 2, 1},
	{"start level", 54, 2, 0},
	{"flags", 1588, 4, 0},
};

}  // namespace


TEST(NomPrefsTest, DefaultsLieAtTheirOffsetsWhenWritten)
{
	TempFolder folder;
	NomPrefs* prefs = DefaultPrefs();
	ASSERT_NE(prefs, nullptr);
	ASSERT_EQ(WritePrefsFile((folder / "Nomly Data").c_str(), *prefs), B_OK);
	delete prefs;

	const std::vector<uint8_t> bytes = ReadAll(folder / "Nomly Data");
	ASSERT_EQ(bytes.size(), 1632u);
	for (const Field& field : kDefaultFields)
		EXPECT_EQ(Get(bytes, field.offset, field.size), field.value) << field.name;
	EXPECT_EQ(TextAt(bytes, 56), "Nom Levels");
	EXPECT_EQ(TextAt(bytes, 312), "Maze Parade.xm");
	EXPECT_EQ(TextAt(bytes, 568), "Corridor Chase.s3m");
	EXPECT_EQ(TextAt(bytes, 824), "Hall Of Fame.mod");
	// The two runs that stay zero: 68 bytes from 1520, where the ten score rows end (1080 + 440),
	// up to the flags at 1588, and 40 bytes from 1592 to the end at 1632.
	for (size_t offset : {1520, 1592}) {
		for (size_t i = 0; i < (offset == 1520 ? 68u : 40u); i++)
			ASSERT_EQ(bytes[offset + i], 0) << offset + i;
	}

	// Ten rows of 44 bytes from 1080, best first.
	const int32 now = int32(time(nullptr));
	for (size_t row = 0; row < 10; row++) {
		SCOPED_TRACE(row);
		const size_t at = 1080 + 44 * row;
		EXPECT_EQ(TextAt(bytes, at), "Zentrova\xE2\x80\xA6");
		// Row 0 holds 10000 and row 9 holds 1000.
		EXPECT_EQ(Get(bytes, at + 32, 4), (10 - row) * 1000);
		EXPECT_EQ(Get(bytes, at + 36, 2), 1u);
		EXPECT_EQ(Get(bytes, at + 38, 2), 1u);
		// The default rows carry the time they were made, which was slightly before now was taken,
		// so a few seconds of difference are allowed.
		EXPECT_LE(std::abs(int32(Get(bytes, at + 40, 4)) - now), 5);
	}
}


TEST(NomPrefsTest, FieldsWrittenAtTheirOffsetsAreReadBack)
{
	// Fields not set below stay zero. Every value put in must be one the reader accepts, or it
	// would be replaced and the comparison byte for byte at the end would fail.
	std::vector<uint8_t> bytes(1632, 0);
	// Key characters are 2 bytes each from 0 and raw codes 4 bytes each from 12. Key 3 therefore
	// gets 'd' at 6 and 0x3F at 24. The pause key, number 4, is overwritten just below at 8 and
	// 28.
	for (size_t key = 0; key < 5; key++) {
		Put(bytes, 2 * key, 'a' + key, 2);
		Put(bytes, 12 + 4 * key, 0x3C + key, 4);
	}
	Put(bytes, 8, 'p', 2);
	Put(bytes, 28, 0x26, 4);
	Put(bytes, 36, 987654, 8);
	Put(bytes, 44, 1, 2);
	Put(bytes, 46, 2, 2);
	Put(bytes, 50, 1, 1);
	Put(bytes, 52, 3, 2);
	Put(bytes, 54, 4, 2);
	PutText(bytes, 56, "My Levels");
	PutText(bytes, 824, "Scores.xm");
	// The last of the ten rows starts at 1080 + 396 = 1476, so a wrong row size would show here
	// most clearly.
	PutText(bytes, 1080 + 44 * 9, "Last");
	Put(bytes, 1080 + 44 * 9 + 32, 77, 4);
	Put(bytes, 1080 + 44 * 9 + 36, 12, 2);
	Put(bytes, 1080 + 44 * 9 + 38, 2, 2);
	Put(bytes, 1080 + 44 * 9 + 40, 0x5F000000, 4);
	Put(bytes, 1588, 1, 4);
	TempFolder folder;
	const std::string path = folder.Write("Nomly Data", bytes);

	NomPrefs* prefs = ReadPrefsFile(path.c_str());
	ASSERT_NE(prefs, nullptr);
	EXPECT_EQ(prefs->keyChars[NOM_KEY_LEFT], 'a');
	EXPECT_EQ(prefs->keyChars[NOM_KEY_PAUSE], 'p');
	EXPECT_EQ(prefs->keyCodes[NOM_KEY_PAUSE], 0x26);
	EXPECT_EQ(prefs->keyCodes[NOM_KEY_UP], 0x3F);
	EXPECT_EQ(bigtime_t(prefs->framePeriod), 987654);
	EXPECT_EQ(prefs->musicMode, MUSIC_MODE_RANDOM);
	EXPECT_EQ(prefs->playMode, PLAY_MODE_RANDOM);
	EXPECT_EQ(prefs->wakaWaka, 0);
	EXPECT_EQ(prefs->musicInGame, 1);
	// The stored 3 has both bits set.
	EXPECT_EQ(prefs->musicCycle, MUSIC_CYCLE_IN_MENUS | MUSIC_CYCLE_IN_GAME);
	EXPECT_EQ(prefs->startLevel, 4);
	EXPECT_STREQ(prefs->startFile, "My Levels");
	EXPECT_STREQ(prefs->scoresMusic, "Scores.xm");
	const HighScoreEntry& last = prefs->highScores[9];
	EXPECT_STREQ(last.name, "Last");
	EXPECT_EQ(last.score, 77);
	EXPECT_EQ(last.levels, 12);
	EXPECT_EQ(last.playMode, PLAY_MODE_RANDOM);
	EXPECT_EQ(last.when, 0x5F000000);
	EXPECT_EQ(prefs->flags, uint32(PREFS_FLAG_NO_SCREEN_ADVICE));

	// And written back byte for byte.
	ASSERT_EQ(WritePrefsFile(path.c_str(), *prefs), B_OK);
	EXPECT_EQ(ReadAll(path), bytes);
	delete prefs;
}


TEST(NomPrefsTest, FileLengthDecidesWhetherTheRecordIsRead)
{
	struct Case {
		size_t length;
		bool read;
	} cases[] = {{0, false}, {1631, false}, {1632, true}, {1700, true}};
	// One byte too few refuses the whole record, while extra bytes are ignored and are gone after
	// the record is written back: 1700 becomes 1632.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.length);
		TempFolder folder;
		std::vector<uint8_t> bytes(c.length, 0);
		// The period needs bytes 36 to 43, which the empty case does not have. It must also be a
		// usable value, since a zero would be read as the default.
		if (c.length >= 1632)
			Put(bytes, 36, 50000, 8);
		const std::string path = folder.Write("Nomly Data", bytes);
		NomPrefs* prefs = ReadPrefsFile(path.c_str());
		EXPECT_EQ(prefs != nullptr, c.read);
		if (prefs != nullptr) {
			EXPECT_EQ(bigtime_t(prefs->framePeriod), 50000);
			ASSERT_EQ(WritePrefsFile(path.c_str(), *prefs), B_OK);
			EXPECT_EQ(ReadAll(path).size(), 1632u);
		}
		delete prefs;
	}
	EXPECT_EQ(ReadPrefsFile("/nonexistent/Nomly Data"), nullptr);
}


TEST(NomPrefsTest, TextFieldsEndInsideTheirBytes)
{
	// No zero byte anywhere, so the reader itself has to end each text. A 256-byte field keeps 255
	// characters and a 32-byte name keeps 31; without that, strlen would run on into the following
	// fields.
	std::vector<uint8_t> bytes(1632, 'x');
	TempFolder folder;
	NomPrefs* prefs = ReadPrefsFile(folder.Write("Nomly Data", bytes).c_str());
	ASSERT_NE(prefs, nullptr);
	EXPECT_EQ(strlen(prefs->startFile), 255u);
	EXPECT_EQ(strlen(prefs->menuMusic), 255u);
	EXPECT_EQ(strlen(prefs->gameMusic), 255u);
	EXPECT_EQ(strlen(prefs->scoresMusic), 255u);
	for (const HighScoreEntry& row : prefs->highScores)
		EXPECT_EQ(strlen(row.name), 31u);
	delete prefs;
}


TEST(NomPrefsTest, ValuesTheProgramCannotUseTakeTheirDefaults)
{
	// Unusable values are not all treated alike. A period of 0 or less becomes the default 33333,
	// while a positive one is brought into 10000 to 1000000, so 9999 gives 10000. Unknown modes
	// fall back to their default, and unknown cycling bits are masked off: 0x7FF1 leaves 1.
	struct Case {
		const char* what;
		size_t offset;
		size_t size;
		int64_t stored;
		int64_t read;
		// Zero can mean none only because the left key's character, which lies at offset 0, is
		// never the partner in a case.
		size_t alsoOffset = 0;	// a field that changes with it, 0: none
		int64_t alsoRead = 0;
	} cases[] = {
		{"period 0", 36, 8, 0, 33333},
		{"negative period", 36, 8, -5, 33333},
		{"a million frames a second", 36, 8, 1, 10000},
		{"just over 100 frames a second", 36, 8, 9999, 10000},
		{"100 frames a second", 36, 8, 10000, 10000},
		{"1 frame a second", 36, 8, 1000000, 1000000},
		{"frozen play", 36, 8, 1000000000000000ll, 1000000},
		{"music mode None", 44, 2, 0, 0},
		{"music mode Random", 44, 2, 1, 1},
		{"music mode 3", 44, 2, 3, 2},
		{"music mode -1", 44, 2, -1, 2},
		{"play mode Random", 46, 2, 2, 2},
		{"play mode 0", 46, 2, 0, 1},
		{"play mode 7", 46, 2, 7, 1},
		{"cycling both", 52, 2, 3, 3},
		{"cycling with unknown bits", 52, 2, 0x7FF1, 1},
		{"start level 7", 54, 2, 7, 7},
		{"negative start level", 54, 2, -3, 0},
		{"key 'z'", 0, 2, 'z', 'z'},
		{"key byte 0xFF", 4, 2, 0xFF, 0xFF},
		// A binding is a pair: an unusable half resets both.
		{"key byte 0", 0, 2, 0, 28, 12, 97},
		{"key byte 256", 2, 2, 256, 29, 16, 99},
		{"negative key byte", 8, 2, -32, 32, 28, 94},
		{"raw key 0x7F", 12, 4, 0x7F, 0x7F},
		{"raw key 0", 24, 4, 0, 87, 6, 30},
		{"raw key 128", 16, 4, 128, 99, 2, 29},
		{"negative raw key", 20, 4, -1, 98, 4, 31},
	};
	NomPrefs* defaults = DefaultPrefs();
	ASSERT_NE(defaults, nullptr);
	// File offsets are used on the record in memory, so this test relies on the struct having the
	// same layout as the file.
	const uint8_t* record = reinterpret_cast<const uint8_t*>(defaults);
	const std::vector<uint8_t> defaultBytes(record, record + sizeof(NomPrefs));
	delete defaults;

	// Get returns unsigned values, so the sign is restored by shifting the field to the top and
	// back: two bytes FF FF move up by 48 and come back as -1. Eight-byte fields need no shift.
	auto signedAt = [](const uint8_t* bytes, size_t offset, size_t size) {
		std::vector<uint8_t> copy(bytes + offset, bytes + offset + size);
		const int64_t value = int64_t(Get(copy, 0, size));
		const int shift = int(64 - 8 * size);
		return shift == 0 ? value : (value << shift) >> shift;
	};
	// For a key character changed alone, the raw code beside it is set to 0x41. Offset 4 has its
	// partner at 12 + 2 * 4 = 20, where the default is 98, so a wrong reset of the pair would be
	// seen.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::vector<uint8_t> bytes = defaultBytes;
		// A key changed alone keeps its partner from the defaults.
		if (c.offset < 10 && c.alsoOffset == 0)
			Put(bytes, 12 + 2 * c.offset, 0x41, 4);
		Put(bytes, c.offset, uint64_t(c.stored), c.size);
		TempFolder folder;
		NomPrefs* prefs = ReadPrefsFile(folder.Write("Nomly Data", bytes).c_str());
		ASSERT_NE(prefs, nullptr);
		const uint8_t* read = reinterpret_cast<const uint8_t*>(prefs);
		EXPECT_EQ(signedAt(read, c.offset, c.size), c.read);
		if (c.alsoOffset != 0) {
			// Below 12 lie the two-byte characters, from 12 on the four-byte raw codes.
			const size_t size = c.alsoOffset < 12 ? 2 : 4;
			EXPECT_EQ(signedAt(read, c.alsoOffset, size), c.alsoRead);
		}
		// Nothing else moved: the record keeps its size and other fields.
		std::vector<uint8_t> rest(read, read + sizeof(NomPrefs));
		// The fields that were allowed to change get their stored bytes back, so the comparison
		// below is about all the others.
		for (size_t i = 0; i < c.size; i++)
			rest[c.offset + i] = bytes[c.offset + i];
		if (c.alsoOffset != 0) {
			const size_t size = c.alsoOffset < 12 ? 2 : 4;
			for (size_t i = 0; i < size; i++)
				rest[c.alsoOffset + i] = bytes[c.alsoOffset + i];
		}
		EXPECT_EQ(rest, bytes);
		delete prefs;
	}
}


TEST(NomPrefsTest, AWriteCutShortKeepsTheRecordThatWasThere)
{
	TempFolder folder;
	const std::string path = folder / "Nomly Data";
	NomPrefs* prefs = DefaultPrefs();
	strcpy(prefs->highScores[0].name, "Ada");
	ASSERT_EQ(WritePrefsFile(path.c_str(), *prefs), B_OK);

	strcpy(prefs->highScores[0].name, "Bo");
	{
		// As on a full disk: the file may not grow past 1000 bytes.
		automation::FileSizeLimit limit(1000);
		// The record needs 1632 bytes, so this write breaks off partway. The old file must not
		// have been emptied or overwritten by then.
		EXPECT_NE(WritePrefsFile(path.c_str(), *prefs), B_OK);
	}
	delete prefs;
	prefs = ReadPrefsFile(path.c_str());
	ASSERT_NE(prefs, nullptr);
	EXPECT_STREQ(prefs->highScores[0].name, "Ada");
	delete prefs;
	// The one entry left is the record itself.
	EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
				  std::filesystem::directory_iterator()),
		1)
		<< "no temporary is left";
}


TEST(NomPrefsTest, WriteFailureIsAnError)
{
	TempFolder folder;
	NomPrefs* prefs = DefaultPrefs();
	// A folder in the file's place cannot be written, not even by root.
	std::filesystem::create_directory(folder / "Nomly Data");
	EXPECT_NE(WritePrefsFile((folder / "Nomly Data").c_str(), *prefs), B_OK);
	EXPECT_NE(WritePrefsFile("", *prefs), B_OK);
	delete prefs;
}


TEST(NomPrefsTest, FramePeriodIsReadUnderTheLock)
{
	// The record an application of an earlier test left is put back.
	NomPrefs* const before = gPrefs;
	NomPrefs* prefs = DefaultPrefs();
	prefs->framePeriod = 20000;
	gPrefs = prefs;
	// EXPECT lets the test go on after a failure; leaving here would keep gPrefs pointing at this
	// test's record.
	EXPECT_EQ(PrefsFramePeriod(), 20000);
	// Without a record the answer is the default period.
	gPrefs = nullptr;
	EXPECT_EQ(PrefsFramePeriod(), 33333);
	gPrefs = before;
	delete prefs;
}
