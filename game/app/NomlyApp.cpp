#include "app/NomlyApp.h"

#include "audio/NomSounds.h"
#include "base/AppFolder.h"
#include "base/FullScreenSetting.h"
#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "base/PlayerFolder.h"
#include "base/ReportFatal.h"
#include "base/ScreenLayout.h"
#include "base/WarnAboutFile.h"
#include "data/BitmapGrabber.h"
#include "data/GameGraphics.h"
#include "dialogs/DialogLook.h"
#include "dialogs/NomAboutWindow.h"
#include "engine/GameState.h"
#include "window/NomWindow.h"

#include <app/AppInfo.h>
#include <app/Message.h>

#include <interface/Alert.h>
#include <interface/Screen.h>
#include <storage/Entry.h>
#include <storage/FindDirectory.h>
#include <storage/MimeType.h>
#include <storage/Resources.h>
#include <support/Autolock.h>

#include <cstdio>
#include <cstring>
#include <new>

const char* const kNomlySignature = "application/x-vnd.Zentrova-Nomly_Deluxe";
static const char* const kClassName = "NomlyApp";
static const char* const kFontFamily = "Swis721 BT";
// The game's own folder in the user's settings and data folders.
static const char* const kPrefsFileName = "Nomly Data";
// The small sheet marks a folder of the game's data.
static const char* const kGraphicsFileName = "Nom Graphics";


static void
ReportThroughApplication(const char* message)
{
	NomlyApp* app = dynamic_cast<NomlyApp*>(be_app);
	if (app != nullptr)
		app->ReportFatal(message);
	else
		fprintf(stderr, "%s\n", message);
}


NomlyApp::NomlyApp(const char* appFolder)
	: BApplication(kNomlySignature),
	  fGraphicsSource(nullptr),
	  fGameWindow(nullptr),
	  fSounds(nullptr),
	  fSoundsLoader(-1),
	  fWindowThread(-1),
	  fAppFolder(),
	  fFatalMessage(),
	  fFatalLock("Nomly_Fatal"),
	  fFirstHelpPage(0),
	  fHelpPageCount(0),
	  fQuitting(false),
	  fVerifyReplay(false),
	  fReplayFailed(false)
{
	set_app_folder_name(kGameFolderName);
	if (appFolder != nullptr) {
		SetAppFolder(appFolder);
		snprintf(fAppFolder, sizeof(fAppFolder), "%s", AppFolder());
	}
	SetFatalReporter(&ReportThroughApplication);
}


NomlyApp::~NomlyApp()
{
	// The game window's view and music bar use the sound set until the
	// window's thread has ended; only then does the sound set go.
	if (fWindowThread > 0)
		wait_for_thread(fWindowThread, nullptr);
	if (fSoundsLoader > 0)
		wait_for_thread(fSoundsLoader, nullptr);
	gSounds = nullptr;
	delete fSounds;
	SetFatalReporter(nullptr);
}


void NomlyApp::ReadyToRun()
{
	StartUp();
}


bool NomlyApp::StartUp()
{
	app_info info;
	if (GetAppInfo(&info) == B_OK)
		fExecutable.SetTo(&info.ref, B_READ_ONLY);
	CountHelpPages();
	if (fAppFolder[0] == '\0')
		LocateAppFolder();

	NomPrefs* prefs = ReadPrefs();
	if (prefs == nullptr)
		prefs = DefaultPrefs();
	if (prefs == nullptr) {
		ReportFatal("Not enough memory for the preferences.");
		return false;
	}
	{
		// A record left by an earlier application object of this process
		// (tests run several) is replaced, not lost.
		BAutolock lock(PrefsLock());
		delete gPrefs;
		gPrefs = prefs;
	}
	gGameState.topScore = prefs->highScores[0].score;

	// The sound set loads on a thread of its own while the display opens and
	// the window is made; the window takes it when it is made (see
	// SoundsLoaded), and the launch music starts then.
	fSoundsLoader = spawn_thread(LoadSounds, "Nomly_SoundsLoader", B_NORMAL_PRIORITY, this);
	if (fSoundsLoader < B_OK || resume_thread(fSoundsLoader) != B_OK) {
		fSoundsLoader = -1;
		LoadSounds(this);
	}
	CheckScreen();
	if (!FindFonts())
		return false;
	RemoveStaleTypes();
	if (HasFatalError())
		return false;

	if (!LoadGraphics())
		return false;

	fGameWindow = new (std::nothrow) NomWindow();
	if (fGameWindow == nullptr) {
		ReportFatalFormat("%s $ Cannot create game window.", kClassName);
		return false;
	}
	if (HasFatalError()) {
		CloseUnshownWindow();
		return false;
	}
	fGameWindowMessenger = BMessenger(fGameWindow);

	PostMessage(MSG_READY);
	return true;
}


int32 NomlyApp::LoadSounds(void* app)
{
	NomlyApp* self = static_cast<NomlyApp*>(app);
	self->fSounds = new (std::nothrow) NomSounds(AppFolder());
	self->PostMessage(MSG_SOUNDS_LOADED);
	return 0;
}


void NomlyApp::SoundsLoaded()
{
	if (fSoundsLoader > 0)
		wait_for_thread(fSoundsLoader, nullptr);
	fSoundsLoader = -1;
	// The set reports its own load errors, which stop the program; a window
	// that never showed, or has gone, takes nothing. Without memory for a
	// set the window plays silent.
	if (HasFatalError())
		return;
	BMessage sounds(MSG_SOUNDS_READY);
	sounds.AddPointer("sounds", fSounds);
	fGameWindowMessenger.SendMessage(&sounds);
}


void NomlyApp::CountHelpPages()
{
	fHelpPageCount = 0;
	if (fExecutable.InitCheck() != B_OK)
		return;
	BResources resources;
	if (resources.SetTo(&fExecutable) != B_OK)
		return;
	while (resources.HasResource('TEXT', 128 + fHelpPageCount))
		fHelpPageCount++;
}


void NomlyApp::LocateAppFolder()
{
	app_info info;
	BEntry executable;
	BEntry folder;
	BPath path;
	if (GetAppInfo(&info) == B_OK && executable.SetTo(&info.ref) == B_OK
		&& executable.GetParent(&folder) == B_OK && folder.GetPath(&path) == B_OK)
		SetAppFolder(DataFolderFor(path).Path());
	else
		SetAppFolder(".");
	snprintf(fAppFolder, sizeof(fAppFolder), "%s", AppFolder());
}


BPath NomlyApp::DataFolderFor(const BPath& programFolder)
{
	// As built, the data folders lie beside the executable; installed, in
	// the data folder for games, at the same place from the executable.
	BPath beside(programFolder.Path(), kGraphicsFileName);
	if (BEntry(beside.Path()).Exists())
		return programFolder;
	BPath installed(programFolder.Path(), NOMLY_INSTALLED_DATA, true);
	BPath installedGraphics(installed.Path(), kGraphicsFileName);
	if (installed.InitCheck() == B_OK && BEntry(installedGraphics.Path()).Exists())
		return installed;
	// Neither: the loaders name what is missing beside the executable.
	return programFolder;
}


NomPrefs*
NomlyApp::ReadPrefs()
{
	// Earlier versions kept the settings loose in the user's settings folder.
	const char* const settingsFiles[] = {kPrefsFileName, kFullScreenSettingName};
	move_loose_settings(settingsFiles, 2);
	BPath folder;
	if (find_directory(B_APP_SETTINGS_DIRECTORY, &folder, true) != B_OK)
		return nullptr;
	fSettingsPath = folder;
	fSettingsPath.Append(kPrefsFileName);
	status_t refusal;
	NomPrefs* prefs = ReadPrefsFile(fSettingsPath.Path(), &refusal);
	if (refusal != B_OK)
		WarnAboutFile(fSettingsPath.Path(), refusal);
	return prefs;
}


void NomlyApp::WritePrefs()
{
	BAutolock lock(PrefsLock());
	const char* path = fSettingsPath.Path();
	if (gPrefs == nullptr)
		return;
	if (path == nullptr || WritePrefsFile(path, *gPrefs) != B_OK)
		ReportFatal("Could not write preferences.");
}


void NomlyApp::CheckScreen()
{
	BScreen screen(B_MAIN_SCREEN_ID);
	const color_space space = screen.ColorSpace();
	const BRect frame = screen.Frame();
	const int32 width = int32(frame.right - frame.left + 1);
	const int32 height = int32(frame.bottom - frame.top + 1);

	bool adviceWanted;
	{
		BAutolock lock(PrefsLock());
		adviceWanted = (gPrefs->flags & PREFS_FLAG_NO_SCREEN_ADVICE) == 0;
	}
	if (adviceWanted && (space != B_CMAP8 || width < 800 || height < 600)) {
		BAlert* alert = new BAlert("",
			"Nomly Deluxe runs best in an 8-bits "
			"(256 colors), 800x600 or bigger workspace.",
			"Got It",
			"Don't Tell Me Again", nullptr, B_WIDTH_FROM_LABEL, B_INFO_ALERT);
		if (alert->Go() == 1) {
			BAutolock lock(PrefsLock());
			gPrefs->flags |= PREFS_FLAG_NO_SCREEN_ADVICE;
		}
	}
	gLayout = ScreenLayout::ForScreenWidth(width);
}


bool FindFont(const char* family, const char* style, font_family familyName,
	font_style styleName)
{
	const int32 familyCount = count_font_families();
	for (int32 i = 0; i < familyCount; i++) {
		font_family candidate;
		if (get_font_family(i, &candidate) != B_OK
			|| strcmp(candidate, family) != 0)
			continue;
		const int32 styleCount = count_font_styles(candidate);
		for (int32 j = 0; j < styleCount; j++) {
			font_style candidateStyle;
			if (get_font_style(candidate, j, &candidateStyle) == B_OK
				&& strcmp(candidateStyle, style) == 0) {
				memcpy(familyName, candidate, sizeof(font_family));
				memcpy(styleName, candidateStyle, sizeof(font_style));
				return true;
			}
		}
	}
	return false;
}


bool NomlyApp::FindFonts()
{
	font_family family;
	font_style style;
	if (!FindFont(kFontFamily, "Bold", family, style)) {
		ReportFatalFormat("%s $ Cannot access required font '%s %s'.", kClassName,
			kFontFamily, "Bold");
		return false;
	}
	BoldFont.SetFamilyAndStyle(family, style);

	if (!FindFont(kFontFamily, "Roman", family, style)) {
		ReportFatalFormat("%s $ Cannot access required font '%s' in Roman style.",
			kClassName, kFontFamily);
		return false;
	}
	RomanFont.SetFamilyAndStyle(family, style);
	return true;
}


void NomlyApp::RemoveStaleTypes()
{
	const char* const staleTypes[] = {"data/x-Nomly_Deluxe", "audio/x-STrk",
		"data"};
	for (const char* name : staleTypes) {
		BMimeType type(name);
		if (type.IsInstalled())
			type.Delete();
	}
}


bool NomlyApp::LoadGraphics()
{
	fGraphicsSource = new (std::nothrow) BitmapGrabber(gLayout.bigGraphics
			? "Nom Graphics Big"
			: kGraphicsFileName,
		true);
	// The grabber reports why it holds nothing, except for a header whose
	// bounds hold no picture: that file is no sheet either, and the start
	// must not stop in silence.
	if (fGraphicsSource == nullptr || !fGraphicsSource->HasData()) {
		if (!HasFatalError())
			ReportFatalFormat("%s $ Cannot read file data.", "BitmapGrabber");
		return false;
	}
	gGraphicsSource = fGraphicsSource;
	if (fGraphicsSource->MakeBitmap(true) == nullptr) {
		ReportFatalFormat("%s $ Cannot create main bitmap.", kClassName);
		return false;
	}
	return true;
}


void NomlyApp::DispatchMessage(BMessage* message, BHandler* handler)
{
	switch (message->what) {
		case MSG_READY:
			if (fGameWindow == nullptr)
				break;
			if (fGameWindow->ScanLevels()) {
				if (ReadFullScreenSetting())
					fGameWindow->SetFullScreen(true);
				fGameWindow->Show();
				fWindowThread = fGameWindow->Thread();
				if (fReplayPath.Path() != nullptr) {
					BMessage play(MSG_PLAY_REPLAY_FILE);
					play.AddString("path", fReplayPath.Path());
					play.AddBool("verify", fVerifyReplay);
					fGameWindow->PostMessage(&play);
				}
			} else
				CloseUnshownWindow();
			break;
		case MSG_SOUNDS_LOADED:
			SoundsLoaded();
			break;
		case MSG_ABOUT_CLOSED:
			fAboutWindow.Clear();
			break;
		case MSG_REPLAY_CHECKED:
			ReplayChecked(message);
			break;
		default:
			BApplication::DispatchMessage(message, handler);
			break;
	}
}


void NomlyApp::Quit()
{
	if (!fQuitting) {
		fQuitting = true;
		// The windows may be gone already: stop the game thread directly.
		gGameState.gameRunning = false;
		snooze(1000);
		fGameWindow = nullptr;
		WritePrefs();
		delete fGraphicsSource;
		fGraphicsSource = nullptr;
		gGraphicsSource = nullptr;
	}
	BApplication::Quit();
}


void NomlyApp::CloseUnshownWindow()
{
	// A window that never showed has no thread to answer the quit request:
	// it is closed here instead.
	if (fGameWindow->Lock())
		fGameWindow->Quit();
	fGameWindow = nullptr;
}


void NomlyApp::ReportFatal(const char* message)
{
	fprintf(stderr, "%s\n", message);
	BAlert* alert = new BAlert("", message, "Quit", nullptr, nullptr,
		B_WIDTH_AS_USUAL, B_STOP_ALERT);
	alert->Go();
	{
		BAutolock lock(fFatalLock);
		snprintf(fFatalMessage, sizeof(fFatalMessage), "%s", message);
	}
	PostMessage(B_QUIT_REQUESTED);
}


bool NomlyApp::HasFatalError()
{
	BAutolock lock(fFatalLock);
	return fFatalMessage[0] != '\0';
}


int NomlyApp::ExitStatus()
{
	return HasFatalError() || fReplayFailed ? 1 : 0;
}


void NomlyApp::PlayAtStart(const char* replayPath, bool verify)
{
	fReplayPath.SetTo(replayPath);
	fVerifyReplay = verify;
}


void NomlyApp::ReplayChecked(BMessage* message)
{
	int32 score = 0;
	int16 levels = 0;
	int32 frames = 0;
	int32 recordedScore = 0;
	int16 recordedLevels = 0;
	int32 recordedFrames = 0;
	bool recorded = false;
	message->FindInt32("score", &score);
	message->FindInt16("levels", &levels);
	message->FindInt32("frames", &frames);
	message->FindInt32("recorded score", &recordedScore);
	message->FindInt16("recorded levels", &recordedLevels);
	message->FindInt32("recorded frames", &recordedFrames);
	message->FindBool("recorded", &recorded);
	printf("score %ld, levels %d, frames %ld\n", long(score), int(levels), long(frames));
	fflush(stdout);
	if (!recorded) {
		fprintf(stderr,
			"The replay did not play as it was recorded: it recorded score %ld, "
			"levels %d, frames %ld.\n",
			long(recordedScore), int(recordedLevels),
			long(recordedFrames));
		fReplayFailed = true;
	}
	PostMessage(B_QUIT_REQUESTED);
}


// The help pages, at the game window's corner; only one About window.
void NomlyApp::AboutRequested()
{
	if (fAboutWindow.Activate())
		return;
	app_info info;
	if (GetAppInfo(&info) != B_OK)
		return;
	BPoint where(kDialogOffset, kDialogOffset);
	if (fGameWindow != nullptr && fGameWindow->Lock()) {
		BPoint origin = fGameWindow->Frame().LeftTop();
		where = BPoint(origin.x + kDialogOffset, origin.y + kDialogOffset);
		fGameWindow->Unlock();
	}
	NomAboutWindow* about = new NomAboutWindow(where, fFirstHelpPage, fHelpPageCount,
		info.ref.Path().c_str(), be_app_messenger);
	fAboutWindow.Set(about);
	about->Show();
}
