/*
 * Checks the list of musics and the rules for which one plays, from the scan of the folder to game
 * start, the hall of fame, cycling and the menu commands. A test writes its modules, calls Start
 * to build the sound set, changes gPrefs and then looks at CurrentMusic, IsMusicPlaying and the
 * pulled samples. The list is in name order, so a.mod, b.mod and c.mod have the indices 0, 1 and
 * 2. Music advances only as buffers are pulled, which lets a test reach the end of a module
 * without waiting.
 */
#include "AudioTestFolder.h"

#include "audio/MusicEntry.h"
#include "audio/MusicTitleTarget.h"
#include "audio/NomMusicPlayer.h"
#include "audio/NomSounds.h"
#include "base/GameMessages.h"

#include <app/Message.h>
#include <modkit/MADDriver.h>

#include <cstring>
#include <functional>
#include <fstream>
#include <sstream>

namespace {

// Keeps each description it is given, so a test can tell how often the target was called as well
// as with what.
struct TitleRecorder : MusicTitleTarget {
	void SetMusicTitle(const char* description) override { titles.push_back(description); }
	std::vector<std::string> titles;
};

class MusicListTest : public AudioTestFolder {
protected:
	void SetUp() override
	{
		AudioTestFolder::SetUp();
		WriteEffects();
	}

	void TearDown() override
	{
		// Frees the sound set before the base class puts back the server and settings it uses.
		sounds.reset();
		AudioTestFolder::TearDown();
	}

	// Kept out of SetUp because the constructor scans the music folder: modules written later
	// would not be in the list.
	void Start()
	{
		testing::internal::CaptureStderr();
		sounds = std::make_unique<NomSounds>(AppFolder().c_str());
		startErrors = testing::internal::GetCapturedStderr();
		ASSERT_TRUE(sounds->IsReady());
		sounds->SetTitleTarget(&recorder);
	}

	std::string Read(const std::filesystem::path& path)
	{
		std::ifstream in(path);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}

	// Pulls buffers until the playing music has wrapped to its start.
	void PlayToTheEnd()
	{
		// 200 buffers are about 4.6 seconds of sound, well beyond a module of one order. A music
		// that never ends fails the check below instead of looping forever.
		for (int i = 0; i < 200 && !sounds->MusicPlayer()->MusicEnded(); i++)
			Pull();
		ASSERT_TRUE(sounds->MusicPlayer()->MusicEnded());
	}

	// The loudest sample of the next buffer: the music's volume as heard.
	int32 Peak()
	{
		// This uses up a buffer, so the music moves on with every measurement.
		std::vector<int16> buffer = Pull();
		int32 peak = 0;
		for (int16 s : buffer)
			peak = std::max(peak, int32(std::abs(s)));
		return peak;
	}

	std::unique_ptr<NomSounds> sounds;
	TitleRecorder recorder;
	std::string startErrors;  // what start-up wrote to standard error
};

TEST_F(MusicListTest, TheScanKeepsModulesInNameOrderAndListsTheRest)
{
	WriteModule("b.mod");
	WriteModule("a.mod");
	WriteFile(root / "Nom Musics" / "notes.txt", {'h', 'i'});
	WriteFile(root / "Nom Musics" / "empty", {});
	std::vector<uint8_t> cut = tinymod::Make();
	// Half a module still begins like a good one, so the scan must look further than the start of
	// the file.
	cut.resize(cut.size() / 2);
	WriteFile(root / "Nom Musics" / "cut.mod", soundbytes::Bytes(cut.begin(), cut.end()));
	Start();
	ASSERT_EQ(sounds->Musics().Count(), 2);
	EXPECT_STREQ(sounds->Musics().At(0)->ref.name, "a.mod");
	EXPECT_STREQ(sounds->Musics().At(1)->ref.name, "b.mod");
	EXPECT_EQ(sounds->Musics().At(0)->format, kMusicFormatMOD);
	EXPECT_EQ(sounds->Musics().At(0)->size, int64(tinymod::Make().size()));
	// Rejected files are written one to a line in name order, whatever the reason for rejecting
	// them.
	EXPECT_EQ(Read(root / "Unrecognized Musics"), "cut.mod\nempty\nnotes.txt\n");
	for (const char* name : {"cut.mod", "empty", "notes.txt"}) {
		EXPECT_NE(startErrors.find(std::string("NomSounds $ Unrecognized music file '") + name
					  + "' in directory '" + AppFolder() + "Nom Musics'.\n"),
			std::string::npos)
			<< name;
	}
	EXPECT_EQ(sounds->Musics().Find("b.mod"), 1);
	EXPECT_EQ(sounds->Musics().Find("B.mod"), -1) << "names match exactly";
	// The scan alone selects nothing; -1 means no current music.
	EXPECT_EQ(sounds->CurrentMusic(), -1);
}

TEST_F(MusicListTest, AnOlderListOfUnrecognisedFilesStaysWhenNoneAreFound)
{
	WriteModule("a.mod");
	// The list is written only when the scan rejects something, so a clean scan leaves this text
	// as it is.
	WriteFile(root / "Unrecognized Musics", {'o', 'l', 'd', '\n'});
	Start();
	EXPECT_EQ(Read(root / "Unrecognized Musics"), "old\n");
}

TEST_F(MusicListTest, AnEmptyFolderGivesAnEmptyListAndQuietFailures)
{
	Start();
	EXPECT_EQ(sounds->Musics().Count(), 0);
	// With nothing to choose from, these calls must return without a selection, a title or a fatal
	// message.
	sounds->PlayNextMusic(true);
	sounds->PlayRandomMusic(true);
	sounds->StartLaunchMusic();
	EXPECT_EQ(sounds->CurrentMusic(), -1);
	EXPECT_TRUE(sFatal.empty());
	EXPECT_TRUE(recorder.titles.empty());
}

TEST_F(MusicListTest, AMissingFolderIsFatal)
{
	std::filesystem::remove_all(root / "Nom Musics");
	testing::internal::CaptureStderr();
	// Built directly because Start insists on a set that is ready.
	NomSounds broken(AppFolder().c_str());
	testing::internal::GetCapturedStderr();
	ASSERT_EQ(sFatal.size(), 1u);
	EXPECT_EQ(sFatal[0], "NomSounds $ Cannot access musics directory '" + AppFolder() + "Nom Musics'.");
	EXPECT_FALSE(broken.IsReady());
}

TEST_F(MusicListTest, SelectingPlaysTheMusicAndDescribesIt)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	Start();
	// With two musics the valid indices are 0 and 1. A refused selection returns false and does
	// not reach the title target, which is why one title is expected below.
	EXPECT_FALSE(sounds->SelectMusic(2, true));
	EXPECT_FALSE(sounds->SelectMusic(-1, true));
	ASSERT_TRUE(sounds->SelectMusic(1, true));
	EXPECT_EQ(sounds->CurrentMusic(), 1);
	EXPECT_TRUE(sounds->IsMusicPlaying());
	ASSERT_EQ(recorder.titles.size(), 1u);
	EXPECT_EQ(recorder.titles[0], "b.mod, 2K MOD ");
	std::vector<int16> buffer = Pull();
	EXPECT_NE(buffer, std::vector<int16>(2048, 0)) << "the music is in the output";

	// A made-up entry that tests the text alone. 10239 / 1024 is cut down to 9, and the format
	// name is padded to four characters, so "XM" is followed by two spaces.
	MusicEntry entry{sounds->Musics().At(0)->ref, kMusicFormatXM, 10239};
	char text[300];
	MusicList::Describe(entry, text, sizeof(text));
	EXPECT_STREQ(text, "a.mod, 9K XM  ") << "one byte short of 10 KiB";
}

TEST_F(MusicListTest, NextWrapsAndRandomAvoidsTheCurrentMusic)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	WriteModule("c.mod");
	Start();
	// Next counts from the current index: -1 leads to 0, and 2, the last, wraps to 0.
	const int16 expected[] = {0, 1, 2, 0};
	for (int16 index : expected) {
		// With false the music becomes current but stays silent.
		sounds->PlayNextMusic(false);
		EXPECT_EQ(sounds->CurrentMusic(), index);
	}
	EXPECT_FALSE(sounds->IsMusicPlaying());
	// Repeated because a single draw proves little: with three musics, a choice that ignored the
	// current one would pass ten draws in under 2 percent of runs.
	for (int i = 0; i < 10; i++) {
		int16 before = sounds->CurrentMusic();
		sounds->PlayRandomMusic(true);
		EXPECT_NE(sounds->CurrentMusic(), before);
	}
}

TEST_F(MusicListTest, RandomWithOneMusicChoosesItAgain)
{
	WriteModule("a.mod");
	Start();
	// Avoiding the current music would leave nothing to choose here, so the rule gives way and
	// index 0 is taken again.
	sounds->PlayRandomMusic(true);
	EXPECT_EQ(sounds->CurrentMusic(), 0);
	sounds->PlayRandomMusic(true);
	EXPECT_EQ(sounds->CurrentMusic(), 0);
}

TEST_F(MusicListTest, TheLaunchMusicFollowsTheMode)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	// Where the choice is random or falls back from a missing name, the index is left open and
	// only a valid selection is required.
	const struct {
		const char* what;
		int16 mode;
		const char* menuMusic;
		int16 index;  // -1: either
		bool playing;
	} cases[] = {
		{"Selected, name found", MUSIC_MODE_SELECTED, "b.mod", 1, true},
		{"Selected, name missing", MUSIC_MODE_SELECTED, "gone.xm", -1, true},
		{"Random", MUSIC_MODE_RANDOM, "b.mod", -1, true},
		{"None: loaded and silent", MUSIC_MODE_NONE, "b.mod", -1, false},
	};
	for (const auto& c : cases) {
		// The old set is freed first, so each case starts with no current music.
		sounds.reset();
		gPrefs->musicMode = c.mode;
		strcpy(gPrefs->menuMusic, c.menuMusic);
		Start();
		sounds->StartLaunchMusic();
		EXPECT_GE(sounds->CurrentMusic(), 0) << c.what;
		if (c.index >= 0) {
			EXPECT_EQ(sounds->CurrentMusic(), c.index) << c.what;
		}
		EXPECT_EQ(sounds->IsMusicPlaying(), c.playing) << c.what;
	}
	// The last case left a music loaded but silent, which is what the switch needs to start one.
	sounds->SwitchMusicOnOff();
	EXPECT_TRUE(sounds->IsMusicPlaying()) << "Music On/Off starts the silent music";
	sounds->SwitchMusicOnOff();
	EXPECT_FALSE(sounds->IsMusicPlaying());
}

TEST_F(MusicListTest, CyclingActsAtTheEndOnlyWhereItIsSwitchedOn)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	// Each flag covers one situation: the menus flag counts without a game in progress, the other
	// one with a game. A flag for the other situation does not make the music change.
	const struct {
		int16 cycle;
		bool gameInProgress;
		bool cycles;
	} cases[] = {
		{0, false, false},
		{0, true, false},
		{MUSIC_CYCLE_IN_MENUS, false, true},
		{MUSIC_CYCLE_IN_MENUS, true, false},
		{MUSIC_CYCLE_IN_GAME, false, false},
		{MUSIC_CYCLE_IN_GAME, true, true},
		{MUSIC_CYCLE_IN_MENUS | MUSIC_CYCLE_IN_GAME, true, true},
	};
	Start();
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	sounds->CheckMusicCycle(false);
	EXPECT_EQ(sounds->CurrentMusic(), 0) << "nothing happens before the end";
	for (const auto& c : cases) {
		gPrefs->musicCycle = c.cycle;
		// Brings every case back to index 0, so a change to 1 can only come from the cycle check.
		ASSERT_TRUE(sounds->SelectMusic(0, true));
		PlayToTheEnd();
		sounds->CheckMusicCycle(c.gameInProgress);
		EXPECT_EQ(sounds->CurrentMusic(), c.cycles ? 1 : 0) << c.cycle << " " << c.gameInProgress;
		// Without cycling the end stays marked; a newly selected music starts with the mark
		// cleared.
		EXPECT_EQ(sounds->MusicPlayer()->MusicEnded(), !c.cycles);
	}
}

TEST_F(MusicListTest, GameStartAndEndSetTheMusicAsTheSettingsSay)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	strcpy(gPrefs->menuMusic, "a.mod");
	strcpy(gPrefs->gameMusic, "b.mod");
	Start();

	// First part: music is off during games. The game music is still selected at game start, so it
	// is ready to play when the game ends.
	gPrefs->musicInGame = 0;
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	sounds->GameStarting();
	EXPECT_EQ(sounds->CurrentMusic(), 1) << "the game music in mode Selected";
	EXPECT_FALSE(sounds->IsMusicPlaying()) << "no music in game";
	sounds->GameEnded();
	EXPECT_TRUE(sounds->IsMusicPlaying()) << "back in the menus it plays again";
	EXPECT_EQ(sounds->CurrentMusic(), 1) << "not playing at the end: no switch";

	gPrefs->musicInGame = 1;
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	// The peak at full volume is the yardstick for the rest of the test.
	int32 full = Peak();
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	sounds->GameStarting();
	EXPECT_EQ(sounds->CurrentMusic(), 1);
	// The lowered volume is measured on the same music as the full one, so only the volume can
	// explain a difference.
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	int32 half = Peak();
	// The volume goes from 64 to 32, so half the peak is expected, with a tenth of the full peak
	// allowed for differences in the samples.
	EXPECT_NEAR(half, full / 2, full / 10) << "music at 32 under the effects";
	sounds->GameEnded();
	EXPECT_EQ(sounds->CurrentMusic(), 0) << "the menus music";
	EXPECT_NEAR(Peak(), full, full / 10) << "back to 64";

	// Lowering makes room for the effects, so with effects off there is no reason for it.
	gPrefs->soundsInGame = 0;
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	sounds->GameStarting();
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	EXPECT_NEAR(Peak(), full, full / 10) << "without effects the music stays loud";
}

// The game lowers the music under the effects; whatever music comes next
// during that game is heard at the same lowered volume.
TEST_F(MusicListTest, EveryChangeOfMusicDuringAGameKeepsItLowered)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	WriteModule("c.mod");
	strcpy(gPrefs->menuMusic, "a.mod");
	strcpy(gPrefs->gameMusic, "b.mod");
	strcpy(gPrefs->scoresMusic, "c.mod");
	gPrefs->musicInGame = 1;
	gPrefs->soundsInGame = 1;
	gPrefs->musicCycle = MUSIC_CYCLE_IN_GAME;
	Start();
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	const int32 full = Peak();
	// With a peak near zero, full and half volume would both lie within the tolerance and the
	// checks would prove nothing.
	ASSERT_GT(full, 1000);
	sounds->SelectMusic(0, true);
	sounds->GameStarting();
	ASSERT_EQ(sounds->CurrentMusic(), 1);
	ASSERT_NEAR(Peak(), full / 2, full / 10) << "the game's music";

	// The cases build on each other, each starting from the music the one before left: from 1,
	// next gives 2, the pick gives 0, cycling moves on to 1, the hall of fame brings 2, and
	// closing it during a game returns to 1.
	const struct {
		const char* what;
		std::function<void()> change;
		int16 music;
	} cases[] = {
		{"Play Next Music", [&] { sounds->PlayNextMusicByMode(); }, 2},
		{"a pick from Musics", [&] { sounds->SelectMusic(0, true); }, 0},
		{"cycling at the end", [&] {
			 // The cycle check does nothing before the end, so the music is played out first.
			 PlayToTheEnd();
			 sounds->CheckMusicCycle(true);
		 },
			1},
		{"the hall of fame opening", [&] { sounds->HallOfFameOpened(); }, 2},
		{"the hall of fame closing", [&] { sounds->HallOfFameClosed(true); }, 1},
	};
	for (const auto& c : cases) {
		c.change();
		// Stops the test at a wrong music, because the later cases would start from the wrong
		// place.
		ASSERT_EQ(sounds->CurrentMusic(), c.music) << c.what;
		EXPECT_NEAR(Peak(), full / 2, full / 10) << c.what;
	}
	// The end of the game lifts the lowering, and a music selected afterwards is heard at full
	// volume too.
	sounds->GameEnded();
	sounds->SelectMusic(2, true);
	EXPECT_NEAR(Peak(), full, full / 10) << "back to full in the menus";
}

TEST_F(MusicListTest, TheHallOfFameBringsItsOwnMusic)
{
	WriteModule("a.mod");
	WriteModule("b.mod");
	WriteModule("c.mod");
	strcpy(gPrefs->menuMusic, "a.mod");
	strcpy(gPrefs->gameMusic, "b.mod");
	strcpy(gPrefs->scoresMusic, "c.mod");
	Start();
	ASSERT_TRUE(sounds->SelectMusic(0, true));
	sounds->HallOfFameOpened();
	EXPECT_EQ(sounds->CurrentMusic(), 2);
	// The argument tells whether a game is in progress: true brings the game music, index 1, and
	// false the menu music, index 0.
	sounds->HallOfFameClosed(true);
	EXPECT_EQ(sounds->CurrentMusic(), 1);
	sounds->HallOfFameOpened();
	sounds->HallOfFameClosed(false);
	EXPECT_EQ(sounds->CurrentMusic(), 0);
	// The menu music is current at this point, so index 0 below means that nothing was selected.
	strcpy(gPrefs->scoresMusic, "missing.mod");
	sounds->HallOfFameOpened();
	EXPECT_EQ(sounds->CurrentMusic(), 0) << "a name not in the list changes nothing";
	// The name is valid again, so the mode alone must keep the hall of fame from changing the
	// music.
	gPrefs->musicMode = MUSIC_MODE_RANDOM;
	strcpy(gPrefs->scoresMusic, "c.mod");
	sounds->HallOfFameOpened();
	EXPECT_EQ(sounds->CurrentMusic(), 0) << "only in mode Selected";
}

// The commands of the Music menu and the sound options: what they do to the
// music and the settings, and the selections the window is told about.
class MusicCommandTest : public MusicListTest {
protected:
	void SetUp() override
	{
		MusicListTest::SetUp();
		WriteModule("a.mod");
		WriteModule("b.mod");
		Start();
		// Set after Start because it belongs to the sound set. It refers to this fixture, and
		// TearDown frees the set before selected is destroyed.
		sounds->SetMusicSelectedHook([this](int16 index) { selected.push_back(index); });
	}

	std::vector<int16> selected;  // what the hook was told, in order
};

TEST_F(MusicCommandTest, EverySelectionIsReportedWithItsIndex)
{
	sounds->SelectMusic(1, true);
	EXPECT_EQ(sounds->CurrentMusic(), 1);
	sounds->PlayNextMusicByMode();
	EXPECT_EQ(sounds->CurrentMusic(), 0) << "next after the last wraps to the first";
	sounds->SelectMusic(5, true);
	EXPECT_EQ(sounds->CurrentMusic(), 0) << "an index past the list selects nothing";
	strcpy(gPrefs->scoresMusic, "b.mod");
	// Selects b.mod by name, which is reported like a pick from the menu. Cycling at its end then
	// wraps to index 0.
	sounds->HallOfFameOpened();
	PlayToTheEnd();
	gPrefs->musicCycle = MUSIC_CYCLE_IN_MENUS;
	sounds->CheckMusicCycle(false);
	// Four selections went through, and the refused index 5 left no entry.
	EXPECT_EQ(selected, (std::vector<int16>{1, 0, 1, 0}))
		<< "the menu commands, a context change and the cycle all report";

	sounds->SetMusicSelectedHook(nullptr);
	sounds->SelectMusic(1, true);
	EXPECT_EQ(selected.size(), 4u) << "an emptied hook is not called";
}

TEST_F(MusicCommandTest, CycleChoicesKeepNeverExclusive)
{
	// A command flips its own flag and leaves the other alone, so giving it twice switches it off
	// again. "Never" is not a flag of its own but the value 0, reached by clearing both, and the
	// next switch ends it.
	const struct {
		uint8 command;	// the cycle switched, or 0 for "Never"
		int16 cycle;	// the setting afterwards
	} steps[] = {
		{MUSIC_CYCLE_IN_MENUS, MUSIC_CYCLE_IN_MENUS},
		{MUSIC_CYCLE_IN_GAME, MUSIC_CYCLE_IN_MENUS | MUSIC_CYCLE_IN_GAME},
		{0, 0},
		{MUSIC_CYCLE_IN_MENUS, MUSIC_CYCLE_IN_MENUS},
		{MUSIC_CYCLE_IN_MENUS, 0},
	};
	gPrefs->musicCycle = 0;
	int step = 0;
	for (const auto& s : steps) {
		if (s.command == 0)
			sounds->SetMusicCycleNever();
		else
			sounds->SwitchMusicCycle(s.command);
		EXPECT_EQ(gPrefs->musicCycle, s.cycle) << "step " << step++;
	}
}

TEST_F(MusicCommandTest, SwitchesFlipTheirSetting)
{
	sounds->SwitchSoundsInGame();
	EXPECT_EQ(gPrefs->soundsInGame, 0);
	sounds->SwitchSoundsInGame();
	EXPECT_EQ(gPrefs->soundsInGame, 1);
	sounds->SwitchWakaWaka();
	EXPECT_EQ(gPrefs->wakaWaka, 0);

	// Loaded but silent, so that the music heard afterwards was started by the switch.
	ASSERT_TRUE(sounds->SelectMusic(0, false));
	sounds->SwitchMusicInGame(true);
	EXPECT_EQ(gPrefs->musicInGame, 1);
	EXPECT_TRUE(sounds->IsMusicPlaying()) << "switched on during a game it starts";
	// The setting goes back to 0, but the switch does not stop a music that is already playing.
	sounds->SwitchMusicInGame(true);
	EXPECT_EQ(gPrefs->musicInGame, 0);
	EXPECT_TRUE(sounds->IsMusicPlaying()) << "switched off it plays on";
}

}  // namespace
