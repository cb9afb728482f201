#ifndef GAME_APP_NOMLYAPP_H
#define GAME_APP_NOMLYAPP_H

#include "dialogs/DialogSlot.h"

#include <app/Application.h>
#include <app/Messenger.h>
#include <interface/Font.h>
#include <storage/File.h>
#include <storage/Path.h>
#include <kernel/OS.h>
#include <support/Locker.h>

class BitmapGrabber;
struct NomPrefs;
class BWindow;
class NomSounds;
class NomWindow;

extern const char* const kNomlySignature;

enum {
	MSG_READY = 'rmRe',			// start-up done: scan the levels, show the window
	MSG_SOUNDS_LOADED = 'rmSo'	// the sound set's thread has made it
};

// The game's application: start-up checks and loading, the fatal-error
// reporter, and the shutdown that stops the game and saves the settings.
class NomlyApp : public BApplication {
public:
	// appFolder overrides the place of the data folders, which is otherwise
	// found from the executable's folder (tests run the application from
	// their own executable).
	explicit NomlyApp(const char* appFolder = nullptr);
	virtual ~NomlyApp();

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	virtual void Quit();
	virtual void ReadyToRun();
	virtual void AboutRequested();

	// Standard error, a stop alert with "Quit", then a quit request. Any thread.
	void ReportFatal(const char* message);
	bool HasFatalError();
	// What the process ends with: 0, or 1 once a fatal error was reported.
	int ExitStatus();

	// Shows the replay in the file once the window is up; verify plays it at
	// full speed, prints the result and quits, with status 1 unless the
	// game came out as recorded.
	void PlayAtStart(const char* replayPath, bool verify);

	int16 HelpPageCount() const { return fHelpPageCount; }
	const char* SettingsPath() const { return fSettingsPath.Path(); }

private:
	bool StartUp();
	// A thread's function: makes the sound set of the application it is
	// given, then tells the application.
	static int32 LoadSounds(void* app);
	// The set made: joins its thread and hands the set to the game window.
	void SoundsLoaded();
	void CountHelpPages();
	void LocateAppFolder();
	static BPath DataFolderFor(const BPath& programFolder);
	NomPrefs* ReadPrefs();
	void WritePrefs();
	void CheckScreen();
	bool FindFonts();
	void RemoveStaleTypes();
	bool LoadGraphics();
	void CloseUnshownWindow();
	void ReplayChecked(BMessage* message);

	BitmapGrabber* fGraphicsSource;
	NomWindow* fGameWindow;
	// The game window's address, which outlives it.
	BMessenger fGameWindowMessenger;
	NomSounds* fSounds;
	thread_id fSoundsLoader;
	thread_id fWindowThread;
	char fAppFolder[1024];
	char fFatalMessage[2048];
	BLocker fFatalLock;
	BFile fExecutable;
	BPath fSettingsPath;
	int16 fFirstHelpPage;
	int16 fHelpPageCount;
	DialogSlot<BWindow> fAboutWindow;
	bool fQuitting;
	BPath fReplayPath;	// a replay to show at start, or none
	bool fVerifyReplay;
	bool fReplayFailed;	 // a verified replay did not come out as recorded
};

// Looks a font up by its exact family and style names; copies the names out.
bool FindFont(const char* family, const char* style, font_family familyName,
	font_style styleName);

#endif
