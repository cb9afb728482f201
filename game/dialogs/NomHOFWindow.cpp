/*
 * Builds a fixed grid of string views once and from then on changes only their texts and colours.
 * The constructor lays out the title, headings and cells, then Refresh fills them from the table
 * in gPrefs under PrefsLock. Mouse and key presses are picked up in DispatchMessage, before normal
 * dispatch, and end in SelectRow or PlaySelectedRow. The selection lives in the cells' background
 * and the marked row in their text colour, so setting one leaves the other alone.
 */
#include "dialogs/NomHOFWindow.h"

#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "dialogs/DialogLook.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <interface/StringView.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Shared by a heading and the cells below it, which keeps them aligned. headerName and rowName are
// view names; headerText is what the heading shows.
struct Column {
	const char* headerName;
	const char* headerText;
	const char* rowName;
	float x;
	float width;  // 0: to the window's right edge - 16
	alignment align;
};

// The order must match the texts array in Refresh, and the length must equal kColumnCount:
// headings are made by walking this array, cells by counting to kColumnCount.
const Column kColumns[] = {
	{"HName", "Name", "Name", 16, 200, B_ALIGN_LEFT},
	{"HScore", "Score", "Score", 220, 80, B_ALIGN_RIGHT},
	{"HLevels", "Lvls", "Levels", 304, 30, B_ALIGN_LEFT},
	{"HMode", "Mode", "PlayMode", 338, 60, B_ALIGN_RIGHT},
	{"HDate", "Time & Date", "Date", 402, 0, B_ALIGN_RIGHT}};

float LineHeight(const BFont& font)
{
	font_height height;
	font.GetHeight(&height);
	return height.ascent + height.descent + height.leading;
}

BStringView* AddText(BView* parent, const Column& column, const char* name, const char* text,
	float top, float height, const BFont& font, rgb_color color)
{
	// BRect edges are inclusive, hence the - 1: Score, at 220 with width 80, ends at 299.
	float right = column.width > 0 ? column.x + column.width - 1
								   : parent->Bounds().right - 16;
	BStringView* view = new BStringView(BRect(column.x, top, right, top + height - 1), name,
		text);
	view->SetFont(&font);
	view->SetAlignment(column.align);
	view->SetViewColor(kDialogBlack);
	// Text is smoothed against the low colour, so it has to equal the view colour.
	view->SetLowColor(kDialogBlack);
	view->SetHighColor(color);
	parent->AddChild(view);
	return view;
}

}  // namespace

NomHOFWindow::NomHOFWindow(BPoint topLeft, int16 markedRow, BMessenger owner)
	: BWindow(DialogFrame(topLeft, 550, 320), "Nomly Deluxe Hall Of Fame", B_TITLED_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fMarkedRow(markedRow),
	  fSelectedRow(-1),
	  fOwner(owner),
	  fCells{}
{
	BView* main = new BView(Bounds(), "HOF_MainView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	main->SetViewColor(kDialogBlack);
	main->SetLowColor(kDialogBlack);
	main->SetHighColor(kDialogWhite);
	AddChild(main);

	BFont titleFont(BoldFont);
	titleFont.SetSize(36);
	float titleHeight = LineHeight(titleFont);
	BStringView* title = new BStringView(BRect(0, 0, Bounds().right, titleHeight - 1),
		"Title", "Hall Of Fame");
	title->SetFont(&titleFont);
	title->SetAlignment(B_ALIGN_CENTER);
	title->SetViewColor(kDialogBlack);
	title->SetLowColor(kDialogBlack);
	title->SetHighColor(kDialogWhite);
	main->AddChild(title);

	BFont lineFont(BoldFont);
	lineFont.SetSize(15);
	float lineHeight = LineHeight(lineFont);
	float top = titleHeight + 16;
	for (const Column& column : kColumns) {
		AddText(main, column, column.headerName, column.headerText, top, lineHeight, lineFont,
			kDialogRed);
	}
	top += lineHeight + 16;
	// fCells has ten rows, so kHighScoreCount must not exceed 10.
	for (int32 row = 0; row < kHighScoreCount; row++) {
		for (int32 c = 0; c < kColumnCount; c++) {
			fCells[row][c] = AddText(main, kColumns[c], kColumns[c].rowName, "", top,
				lineHeight, lineFont, kDialogWhite);
		}
		top += lineHeight + 4;
	}
	Refresh();
}

void NomHOFWindow::Refresh()
{
	// Taken while the window is already locked; code holding PrefsLock must not wait for this
	// window's lock, or the two can deadlock.
	BAutolock lock(PrefsLock());
	for (int32 row = 0; row < kHighScoreCount; row++) {
		const HighScoreEntry& entry = gPrefs->highScores[row];
		// The stored name may fill its array without a terminator. The precision stops the read at
		// the array's end, and the extra byte makes room for the terminator.
		char name[sizeof(entry.name) + 1];
		snprintf(name, sizeof(name), "%.*s", int(sizeof(entry.name)), entry.name);
		char score[16];
		snprintf(score, sizeof(score), "%7ld", long(entry.score));
		char levels[16];
		snprintf(levels, sizeof(levels), "%3d", int(entry.levels));
		char date[256];
		time_t when = entry.when;
		struct tm local;
		// After a failed conversion or an overlong result the buffer has no usable text, so the
		// cell is left blank.
		if (localtime_r(&when, &local) == nullptr || strftime(date, sizeof(date), "%X %x", &local) == 0)
			date[0] = '\0';
		const char* texts[kColumnCount] = {name, score, levels,
			entry.playMode == PLAY_MODE_LINEAR ? "Linear" : "Random", date};

		rgb_color color = row == fMarkedRow ? kDialogRed : kDialogWhite;
		for (int32 c = 0; c < kColumnCount; c++) {
			fCells[row][c]->SetHighColor(color);
			fCells[row][c]->SetText(texts[c]);
			fCells[row][c]->Invalidate();
		}
	}
}

void NomHOFWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	// A mouse press is still dispatched normally afterwards; a key that the list used is not.
	if (message->what == B_MOUSE_DOWN)
		MouseDown(message);
	else if (message->what == B_KEY_DOWN && KeyDown(message))
		return;
	BWindow::DispatchMessage(message, handler);
}

int16 NomHOFWindow::RowAt(BPoint where) const
{
	// Looks only at y. The + 4 takes in the gap under a line: with a line height of 20, a row at
	// 100 ends at 119, answers up to 123, and the next starts at 124.
	for (int16 row = 0; row < kHighScoreCount; row++) {
		BRect line = fCells[row][0]->Frame();
		if (where.y >= line.top && where.y <= line.bottom + 4)
			return row;
	}
	return -1;
}

void NomHOFWindow::MouseDown(BMessage* message)
{
	const void* data = nullptr;
	ssize_t size = 0;
	BPoint where;
	if (message->FindData("where", B_POINT_TYPE, &data, &size) != B_OK
		|| size != sizeof(BPoint))
		return;
	memcpy(&where, data, sizeof(where));
	int16 row = RowAt(where);
	if (row < 0)
		return;
	SelectRow(row);
	// A message without a click count is treated as a single click.
	int32 clicks = 1;
	message->FindInt32("clicks", &clicks);
	if (clicks >= 2)
		PlaySelectedRow();
}

bool NomHOFWindow::KeyDown(BMessage* message)
{
	int8 byte = 0;
	if (message->FindInt8("byte", &byte) != B_OK)
		return false;
	switch (byte) {
		case B_ENTER:
			PlaySelectedRow();
			return true;
		case B_UP_ARROW:
			// The selection stops at both ends instead of wrapping. With nothing selected (-1),
			// either arrow picks row 0.
			SelectRow(int16(fSelectedRow > 0 ? fSelectedRow - 1 : 0));
			return true;
		case B_DOWN_ARROW:
			SelectRow(int16(fSelectedRow < kHighScoreCount - 1 ? fSelectedRow + 1
															   : kHighScoreCount - 1));
			return true;
	}
	return false;
}

void NomHOFWindow::SelectRow(int16 row)
{
	// A row outside the table clears the selection: -1 equals no r, so the loop paints all rows
	// black.
	fSelectedRow = row >= 0 && row < kHighScoreCount ? row : -1;
	for (int32 r = 0; r < kHighScoreCount; r++) {
		rgb_color back = r == fSelectedRow ? kDialogSelection : kDialogBlack;
		for (BStringView* cell : fCells[r]) {
			cell->SetViewColor(back);
			cell->SetLowColor(back);
			cell->Invalidate();
		}
	}
}

void NomHOFWindow::PlaySelectedRow()
{
	if (fSelectedRow < 0)
		return;
	BMessage play(MSG_PLAY_ROW_REPLAY);
	play.AddInt16("row", fSelectedRow);
	fOwner.SendMessage(&play);
}

bool NomHOFWindow::QuitRequested()
{
	fOwner.SendMessage(MSG_HALL_OF_FAME_CLOSED);
	return true;
}
