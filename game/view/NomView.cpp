/*
 * Builds the main screen, the status line and the music bar as child views, and switches between
 * the two screens by hiding one group and showing the other. On the game screen Draw copies
 * rectangles from gBackgroundWorld, so a change to the picture goes into that bitmap first and is
 * then copied. KeyDown turns keys into messages to the window or into a requested direction in
 * gGameState, which the game thread shares. The engine works on that same state and gets its art
 * from fArt, which is refilled before each level start and sprite reset.
 */
#include "view/NomView.h"

#include <cmath>
#include <cstdio>

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Bitmap.h>
#include <interface/StringView.h>
#include <interface/Window.h>
#include <kernel/OS.h>
#include <support/Autolock.h>

#include "audio/NomSounds.h"
#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "data/XSheet.h"
#include "dialogs/StringControl.h"
#include "engine/Directions.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SpriteRecord.h"
#include "view/MusicBar.h"

namespace {

const char* const kVersion = "1.1";

constexpr rgb_color kBlack = {0, 0, 0, 255};
constexpr rgb_color kWhite = {255, 255, 255, 255};
constexpr rgb_color kRed = {255, 0, 0, 255};

// With toApplication set, the button's message goes to be_app, otherwise to the window;
// AttachedToWindow makes the choice.
struct ButtonSpec {
	const char* label;
	uint32 what;
	bool toApplication;
};

constexpr ButtonSpec kButtons[5] = {
	{"Play The Game", MSG_NEW_GAME, false},
	{"Set Preferences", MSG_PREFERENCES, false},
	{"Hall Of Fame", MSG_HALL_OF_FAME, false},
	{"About Nomly Deluxe", B_ABOUT_REQUESTED, true},
	{"Quit", B_QUIT_REQUESTED, false},
};

BFont FontOfSize(const BFont& base, float size)
{
	BFont font(base);
	font.SetSize(size);
	return font;
}

// A white line of text centred across the view.
BStringView* CenteredLine(float width, float top, float bottom, const char* text,
	const BFont& font)
{
	// Whole pixels, so that neighbours' edges never share a pixel.
	float textWidth = ceilf(font.StringWidth(text));
	float left = floorf((width - textWidth) / 2);
	BStringView* line = new BStringView(BRect(left, top, left + textWidth, bottom), text, text,
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW);
	line->SetFont(&font);
	line->SetViewColor(kBlack);
	line->SetLowColor(kBlack);
	line->SetHighColor(kWhite);
	return line;
}

}

// gLayout must be filled in before a view is made, because the engine's geometry and the status
// line are computed from it here. fArt and fHost are declared before fEngine, so they are
// destroyed after it.
NomView::NomView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  fButtons{},
	  fMusicBar(nullptr),
	  fMusicBarHome(0, 0, -1, -1),
	  fSpriteBox(0, 0, -1, -1),
	  fFoodDigits(0, 0, -1, -1),
	  fLivesDigits(0, 0, -1, -1),
	  fHighScoreDigits(0, 0, -1, -1),
	  fScoreDigits(0, 0, -1, -1),
	  fFoodLabel(nullptr),
	  fLivesLabel(nullptr),
	  fHighScoreLabel(nullptr),
	  fScoreLabel(nullptr),
	  fTitleLine(nullptr),
	  fMakerLine(nullptr),
	  fRightsLine(nullptr),
	  fVersionLine(nullptr),
	  fBanners{},
	  fState(NOM_VIEW_MAIN_SCREEN),
	  fGetReady(false),
	  fLastHallOfFameRow(-1),
	  fDirtyMask(0),
	  fVersionText{},
	  fArt{},
	  fHost(this)
{
	SetViewColor(kBlack);
	SetLowColor(kBlack);
	SetHighColor(kWhite);

	// The sprite records live as long as the process.
	for (SpriteRecord*& sprite : gGameState.sprites) {
		// Just the missing records are made, so a second view would take over those of the first.
		if (sprite == nullptr)
			sprite = new SpriteRecord();
	}
	MazeGeometry geometry = {gLayout.cellSize, gLayout.step, int16(gLayout.playfield.left),
		int16(gLayout.playfield.top)};
	fEngine = std::make_unique<GameEngine>(gGameState, fHost, fArt, geometry);

	BuildMusicBar();
	BuildMainScreen();
	BuildStatusLine();
	LoadBanners();
}

void NomView::BuildMusicBar()
{
	// The bar takes half the view's width, centred: with a width of 639 it is 319 wide and runs
	// from 160 to 479.
	int32 width = int32(Frame().Width());
	float height = Frame().Height();
	float left = float((width - width / 2) / 2);
	BRect frame(left, height - 32, left + float(width / 2), height - 8);
	fMusicBar = new BMusicBar(frame, "MusicStatus", "Music:", "00:00");
	BFont font = FontOfSize(RomanFont, 10);
	fMusicBar->SetFont(&font, B_FONT_ALL);
	fMusicBar->SetHighColor(kWhite);
	fMusicBar->SetBarHeight(10);
	AddChild(fMusicBar);
	fMusicBarHome = fMusicBar->Frame();
}

void NomView::TakeSounds()
{
	// A sound set that is not ready still gets the bar as its target; SetMusicTitle tests for
	// readiness itself on each call.
	if (gSounds == nullptr || !gSounds->IsReady())
		fMusicBar->Hide();
	// Every music chosen from now on shows its title in the bar.
	if (gSounds != nullptr)
		gSounds->SetTitleTarget(fMusicBar);
}

// The sound set, which knows the music bar, is deleted by the application's
// shutdown; the view never touches it from the window's thread on the way out.
NomView::~NomView() = default;

void NomView::BuildMainScreen()
{
	float width = Frame().Width();
	float height = Frame().Height();
	BFont title = FontOfSize(BoldFont, 60);
	BFont notice = FontOfSize(BoldFont, 24);
	fTitleLine = CenteredLine(width, 0, 60, "Nomly Deluxe", title);
	fMakerLine = CenteredLine(width, 60, 84, "A maze game by Zentrova", notice);
	fRightsLine = CenteredLine(width, 84, 108, "All rights reserved", notice);
	AddChild(fTitleLine);
	AddChild(fMakerLine);
	AddChild(fRightsLine);

	BFont buttonFont = FontOfSize(BoldFont, 40);
	// The view's own font is set as well as the buttons'; DrawBanner measures and draws with the
	// view's font.
	SetFont(&buttonFont);
	// Five buttons of 50 make the 250. With a height of 479 the first starts at 114 + 52 = 166,
	// right where the version line ends.
	float top = floorf((height - 250) / 2) + 20 + 32;
	for (int32 i = 0; i < 5; i++, top += 50) {
		const ButtonSpec& button = kButtons[i];
		float textWidth = ceilf(buttonFont.StringWidth(button.label));
		float left = floorf((width - textWidth) / 2);
		fButtons[i] = new StringControl(BRect(left, top, left + textWidth, top + 50), button.label,
			button.label, new BMessage(button.what), &kRed, &kWhite, &buttonFont,
			B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
		fButtons[i]->SetViewColor(kBlack);
		fButtons[i]->SetLowColor(kBlack);
		AddChild(fButtons[i]);
		fButtons[i]->ResizeToPreferred();
	}

	snprintf(fVersionText, sizeof(fVersionText), "Version: %s", kVersion);
	fVersionLine = CenteredLine(width, 150, 166, fVersionText, FontOfSize(RomanFont, 10));
	AddChild(fVersionLine);
}

// Food and lives are laid out from the left edge of the playfield, score and high score from the
// right edge inwards, so each position depends on the one before it. The digit areas are plain
// rectangles and not views: the numbers are drawn into the world, while the labels are child
// views.
void NomView::BuildStatusLine()
{
	BFont font = FontOfSize(BoldFont, 16);
	font_height heights;
	font.GetHeight(&heights);
	BRect field = Playfield();
	float top = field.bottom + 1;
	float labelBottom = top + int32(heights.ascent + heights.descent);
	float digitsBottom = top + 19;
	float left = field.left;
	float right = field.right;

	auto label = [&](BRect frame, const char* name, const char* text, alignment align) {
		BStringView* view = new BStringView(frame, name, text, B_FOLLOW_LEFT | B_FOLLOW_TOP,
			B_WILL_DRAW);
		view->SetFont(&font);
		view->SetViewColor(kBlack);
		view->SetLowColor(kBlack);
		view->SetHighColor(kWhite);
		view->SetAlignment(align);
		// The main screen comes first, so the labels start hidden until
		// ShowMainScreenControls(false) shows them.
		view->Hide();
		AddChild(view);
		return view;
	};

	auto sw = [&font](const char* text) { return ceilf(font.StringWidth(text)); };
	float foodRight = left + sw("Food %: ") + 8;
	fFoodLabel = label(BRect(left, top, foodRight, labelBottom), "Food", "Food %: ",
		B_ALIGN_LEFT);
	fFoodDigits = BRect(foodRight, top, foodRight + 36, digitsBottom);

	float livesLeft = fFoodDigits.right + 8;
	float livesRight = livesLeft + sw("Lives: ") + 8;
	fLivesLabel = label(BRect(livesLeft, top, livesRight, labelBottom), "Lives", "Lives: ",
		B_ALIGN_LEFT);
	fLivesDigits = BRect(livesRight, top, livesRight + 24, digitsBottom);

	fScoreDigits = BRect(right - 84, top, right, digitsBottom);
	float scoreLeft = right - 84 - (sw("Score: ") + 8);
	fScoreLabel = label(BRect(scoreLeft, top, right - 84, labelBottom), "Score", "Score: ",
		B_ALIGN_RIGHT);
	fHighScoreDigits = BRect(scoreLeft - 84, top, scoreLeft, digitsBottom);
	float highLeft = fHighScoreDigits.left - (sw("High: ") + 8);
	fHighScoreLabel = label(BRect(highLeft, top, fHighScoreDigits.left, labelBottom),
		"HighScore", "High: ", B_ALIGN_RIGHT);
}

void NomView::LoadBanners()
{
	const char* const names[3] = {"Get Ready", "Game Over", "Last Level Reached!"};
	for (int32 i = 0; i < 3; i++) {
		fBanners[i] = NomBitmap::LoadTitle(names[i]);
		// The first banner that fails to load ends the loop, and the ones after it stay null as
		// well.
		if (fBanners[i] == nullptr)
			return;
	}
}

void NomView::AttachedToWindow()
{
	BView::AttachedToWindow();
	// The targets are set here because Window() is null until the view is attached.
	for (int32 i = 0; i < 5; i++) {
		if (kButtons[i].toApplication)
			fButtons[i]->SetTarget(be_app);
		else
			fButtons[i]->SetTarget(Window());
	}
}

BRect NomView::Playfield() const
{
	return gLayout.playfield;
}

void NomView::Draw(BRect updateRect)
{
	if (fState != NOM_VIEW_GAME_SCREEN || gBackgroundWorld == nullptr) {
		BView::Draw(updateRect);
		return;
	}
	// The world and the view share one coordinate system, so the same rectangle serves as source
	// and destination. Sync waits until the copy is done, as the world may be drawn into again
	// right after.
	DrawBitmapAsync(gBackgroundWorld, updateRect, updateRect);
	Sync();
	// The pause banner is drawn on the screen alone and not into the world, so the next copy of
	// the playfield without the flag wipes it out.
	if (gGameState.paused)
		DrawBanner("Game Paused");
}

void NomView::DrawBanner(const char* text)
{
	BRect field = Playfield();
	float x = field.left + (field.Width() - StringWidth(text)) / 2;
	float y = field.top + field.Height() / 2;
	DrawString(text, BPoint(x, y));
	Sync();
}

// The order of the tests matters. During a replay any key just asks for the main screen; with no
// game running, Return and Space ask for a new one. Past those tests any key ends the "Get Ready"
// wait, and the same key then still acts as a direction or pause.
void NomView::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes < 1) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	if (fReplay != nullptr) {
		if (Window() != nullptr)
			Window()->PostMessage(MSG_MAIN_SCREEN);
		return;
	}
	// The byte is read as signed, so 0xE9 becomes -23, and the bindings are compared with that
	// value.
	int16 key = int16(int8(bytes[0]));
	if (!gGameState.gameRunning && (key == 0x0A || key == 0x20)) {
		if (Window() != nullptr)
			Window()->PostMessage(MSG_NEW_GAME);
		return;
	}
	LeaveGetReady();
	int16 binding = -1;
	if (gPrefs != nullptr) {
		// The loop stops at the first match, so a key bound twice acts as the earlier binding.
		// Without preferences binding stays -1 and the key goes to BView.
		for (int16 i = NOM_KEY_LEFT; i < NOM_KEY_COUNT && binding < 0; i++) {
			if (gPrefs->keyChars[i] == key)
				binding = i;
		}
	}
	switch (binding) {
		case NOM_KEY_LEFT: gGameState.requestedDirection = kDirLeft; break;
		case NOM_KEY_RIGHT: gGameState.requestedDirection = kDirRight; break;
		case NOM_KEY_DOWN: gGameState.requestedDirection = kDirDown; break;
		case NOM_KEY_UP: gGameState.requestedDirection = kDirUp; break;
		case NOM_KEY_PAUSE: TogglePause(); break;
		default: BView::KeyDown(bytes, numBytes); break;
	}
}

void NomView::TogglePause()
{
	ShowPaused(!gGameState.paused);
	// This holds the calling thread for 10 milliseconds.
	snooze(10000);
}

void NomView::ShowPaused(bool paused)
{
	// The flag must be set before Draw, which reads it to decide whether the banner appears.
	gGameState.paused = paused;
	Draw(Playfield());
}

void NomView::LeaveGetReady()
{
	if (!fGetReady)
		return;
	// Once the flag is down, later keys return above and do not redraw the maze again.
	fGetReady = false;
	ClearGetReadyBanner();
}

void NomView::Pulse()
{
	fMusicBar->UpdateMusicTime();
	// The cycle check comes before the test below, so that the test sees whatever state the check
	// leaves. Once the pulses are off, this method no longer runs, and MusicStarted has to turn
	// them on again.
	if (gSounds != nullptr)
		gSounds->CheckMusicCycle(IsGameShown());
	if (gSounds == nullptr || !gSounds->IsMusicPlaying())
		SetFlags(Flags() & ~B_PULSE_NEEDED);
}

void NomView::MusicStarted()
{
	// Changing the flags is a read followed by a write, so without the lock a change made by Pulse
	// at the same moment could be lost.
	BAutolock lock(Window());
	SetFlags(Flags() | B_PULSE_NEEDED);
}

// Hide and Show calls nest in the Interface Kit: a view hidden twice needs two Shows. The IsHidden
// tests keep repeated calls with the same argument from piling up.
void NomView::ShowMainScreenControls(bool show)
{
	BView* mainScreen[] = {fButtons[0], fButtons[1], fButtons[2], fButtons[3], fButtons[4],
		fTitleLine, fMakerLine, fRightsLine, fVersionLine};
	BView* gameScreen[] = {fFoodLabel, fLivesLabel, fHighScoreLabel, fScoreLabel};
	for (BView* view : mainScreen) {
		if (show && view->IsHidden())
			view->Show();
		else if (!show && !view->IsHidden())
			view->Hide();
	}
	for (BView* view : gameScreen) {
		if (!show && view->IsHidden())
			view->Show();
		else if (show && !view->IsHidden())
			view->Hide();
	}
	// In the game the bar sits at the top edge; fMusicBarHome keeps the place it returns to on the
	// main screen.
	if (fMusicBar != nullptr)
		fMusicBar->MoveTo(fMusicBarHome.left, show ? fMusicBarHome.top : 0);
}

void NomView::EnableMainScreenControls(bool enable)
{
	for (StringControl* button : fButtons)
		button->SetEnabled(enable);
}

void NomView::ResetFlags()
{
	// Unlike LeaveGetReady, this drops the flag without redrawing anything.
	fGetReady = false;
}

// Copies the current global sheets and frame sets into fArt, so art replaced since the last level
// is picked up. Ghost sets are numbered 100 apart and fruit sets 1000 apart: ghost type 2 is
// FRAMES_GHOST_0 + 200.
void NomView::RefreshArt()
{
	for (int32 i = 0; i < kSheetCount; i++)
		fArt.sheets[i] = gXSheets[i];
	for (int32 type = 0; type < 4; type++) {
		fArt.ghosts[type] = FindFrameSet(FRAMES_GHOST_0 + 100 * type);
		fArt.fruits[type] = FindFrameSet(FRAMES_FRUIT_0 + 1000 * type);
	}
	fArt.points = FindFrameSet(FRAMES_POINTS);
	fArt.eyes = FindFrameSet(FRAMES_EYES);
	fArt.nom = FindFrameSet(FRAMES_NOM);
}

void NomView::StartLevel(int16 file, int16 level)
{
	RefreshArt();
	fEngine->StartLevel(file, level);
}

void NomView::ResetSprites()
{
	RefreshArt();
	fEngine->ResetSprites();
}

void NomView::EndGame(BBitmap* banner)
{
	// The flag falls first, so RunFrame does nothing from its next call on; the last picture then
	// stands for a second before the banner covers it.
	gGameState.gameRunning = false;
	snooze(1000);
	DrawTitle(banner);
}
