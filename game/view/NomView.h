#ifndef GAME_VIEW_NOMVIEW_H
#define GAME_VIEW_NOMVIEW_H

#include <functional>
#include <memory>

#include <interface/View.h>

#include "engine/SpriteArt.h"
#include "view/NomViewHost.h"

class BBitmap;
class BMusicBar;
class BStringView;
class GameEngine;
class ReplayDeck;
class StringControl;
struct SpriteRecord;

// View states.
enum : uint32 {
	NOM_VIEW_MAIN_SCREEN = 'none',
	NOM_VIEW_GAME_SCREEN = 'uScr'
};

// Status-line numbers drawn into the world but not yet on the screen.
enum : uint32 {
	DIRTY_FOOD = 1 << 0,
	DIRTY_LIVES = 1 << 1,
	DIRTY_SCORE = 1 << 2,
	DIRTY_HIGH_SCORE = 1 << 3
};

// The game window's one view: the main screen with its buttons, and the game
// screen, whose every picture is composed in the background world and copied
// to the screen a changed rectangle at a time. It also runs the frames of the
// game thread and turns keys into the Nom's directions.
class NomView : public BView {
public:
	NomView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
	~NomView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	// The music bar's clock and the music's cycle: the view takes pulses only
	// while music plays, so a silent main screen does not wake at all.
	void Pulse() override;
	// Music has started: the pulses run again. Locks the window itself.
	void MusicStarted();
	// The window has taken the sound set, or none: the music bar shows the
	// titles of the musics chosen from now on, or hides when there is no
	// music to show.
	void TakeSounds();

	// Screens.
	void ShowMainScreenControls(bool show);
	void EnableMainScreenControls(bool enable);
	uint32 State() const { return fState; }
	// A game is in progress while its screen is shown, running or ended: the
	// music follows the game's rules until the main screen comes back.
	bool IsGameShown() const { return fState == NOM_VIEW_GAME_SCREEN; }
	void SetState(uint32 state) { fState = state; }
	void ResetFlags();
	bool IsGetReady() const { return fGetReady; }
	// Clears the "Get Ready" banner, as the first key of the wait does.
	void LeaveGetReady();
	// Sets the paused flag and shows or removes the "Game Paused" banner.
	void ShowPaused(bool paused);

	// A replay plays in the view while deck is set: its levels come from the
	// recording, no keys are polled, any key ends it. Window thread, locked.
	void SetReplay(const ReplayDeck* deck) { fReplay = deck; }
	const ReplayDeck* Replay() const { return fReplay; }

	// Levels: loads the level into the game state, draws it, places the sprites.
	void StartLevel(int16 file, int16 level);
	void ResetSprites();
	// Stops the game thread's loop and leaves the banner over the last picture.
	void EndGame(BBitmap* banner);
	// Runs in the game thread's frame after the sprites have been drawn: the
	// window's checks for a finished level and a finished game.
	void SetFrameEndCheck(std::function<void()> check) { fFrameEndCheck = std::move(check); }

	BBitmap* GetReadyBanner() const { return fBanners[0]; }
	BBitmap* GameOverBanner() const { return fBanners[1]; }
	BBitmap* LastLevelBanner() const { return fBanners[2]; }
	int16 LastHallOfFameRow() const { return fLastHallOfFameRow; }
	void SetLastHallOfFameRow(int16 row) { fLastHallOfFameRow = row; }

	// The world and the screen.
	void DrawBanner(const char* text);
	void ClearArea(BRect rect);
	void DrawMaze();
	bool DrawSprite(const SpriteRecord* sprite, BRect* rect = nullptr);
	void UpdateFoodAndLives(uint32 mask, bool showNow);
	void AddScore(int32 points);
	void StartLevelDisplay();
	BRect DrawTitle(BBitmap* banner);
	// The wait before a level: the banner shows, the sprites animate under
	// it once a frame (the game thread), and the first key clears it.
	void EnterGetReady();
	void ShowGetReadyBanner();
	void AnimateUnderBanner();
	void ClearGetReadyBanner();
	void FlushRect(int16 x, int16 y, int16 width, int16 height);
	// One frame of play; the game thread calls it once a frame period.
	void RunFrame();

	// Keys, and the game controllers' buttons and directions with them.
	void PollKeys();
	// A controller's button went down: A starts a game from the main screen,
	// Start is the pause key, Back goes to the main screen, the directions
	// are the direction keys.
	void ControllerPressed(uint32 button);

	GameEngine& Engine() { return *fEngine; }
	BRect Playfield() const;

private:
	void BuildMusicBar();
	void BuildMainScreen();
	void BuildStatusLine();
	void LoadBanners();
	void RefreshArt();
	void CopyToScreen(BRect rect);
	void FlushSprite(const SpriteRecord* sprite);
	void FlushStatus();
	void TogglePause();
	// Acts as the key bound to binding (a NOM_KEY_ value) does.
	void PressBinding(int16 binding);

	StringControl* fButtons[5];
	BMusicBar* fMusicBar;
	BRect fMusicBarHome;
	BRect fSpriteBox;
	BRect fFoodDigits;
	BRect fLivesDigits;
	BRect fHighScoreDigits;
	BRect fScoreDigits;
	BStringView* fFoodLabel;
	BStringView* fLivesLabel;
	BStringView* fHighScoreLabel;
	BStringView* fScoreLabel;
	BStringView* fTitleLine;
	BStringView* fMakerLine;
	BStringView* fRightsLine;
	BStringView* fVersionLine;
	BBitmap* fBanners[3];
	uint32 fState;
	bool fGetReady;
	int16 fLastHallOfFameRow;
	uint32 fDirtyMask;
	char fVersionText[256];

	SpriteArt fArt;
	NomViewHost fHost;
	std::unique_ptr<GameEngine> fEngine;
	std::function<void()> fFrameEndCheck;
	const ReplayDeck* fReplay = nullptr;
};

// Whether key `key` is down in a 16-byte key-state array; keys outside the
// array's 128 are never down.
bool IsKeyDown(const uint8* states, int32 key);
// The controller_button of each direction, in the order of NOM_KEY_LEFT on.
extern const uint32 kControllerDirections[4];

#endif
