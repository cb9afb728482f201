/*
 * Shows the document's current maze and turns the mouse and keys into painting. A press opens a
 * stroke in the document, moves extend it from the cursor's cell, and the release closes it, so a
 * drag is undone as a whole, while each cell painted by key is a step of its own. A cell that
 * really changes has the canvas composed again and the window told, which then updates its fault
 * list.
 */
#include "editor/MazeGridView.h"

#include "data/NomBitmap.h"
#include "editor/MazeDocument.h"
#include "editor/MazeEditorMessages.h"
#include "editor/MazeTiles.h"
#include "maze/MazeLegend.h"

#include <app/Message.h>
#include <graphics/InputDefs.h>
#include <interface/Window.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const rgb_color kFaultColour = {255, 40, 40, 255};
const rgb_color kCursorColour = {255, 255, 255, 255};

}  // namespace

MazeGridView::MazeGridView(BPoint leftTop, MazeDocument* document, const MazeTiles* tiles)
	: BView(BRect(leftTop.x, leftTop.y, leftTop.x + maze::kMazeColumns * kCellSide - 1,
				leftTop.y + maze::kMazeRows * kCellSide - 1),
		"MazeGrid", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE),
	  fDocument(document),
	  fTiles(tiles),
	  fBrush('#'),
	  fStrokeCharacter('#'),
	  fPainting(false),
	  fCursorColumn(7),
	  fCursorRow(8)
{
	// The canvas has the tiles' own size; Draw scales it to the view.
	const float side = float(tiles->CellSize());
	fCanvas = std::make_unique<NomBitmap>(BRect(0, 0, maze::kMazeColumns * side - 1,
											  maze::kMazeRows * side - 1),
		B_CMAP8);
	fTiles->Compose(fDocument->Cells(), fCanvas.get());
}

MazeGridView::~MazeGridView() = default;

void MazeGridView::AttachedToWindow()
{
	// Draw covers the whole view with the canvas, so clearing the background first would only
	// cause flicker.
	SetViewColor(B_TRANSPARENT_COLOR);
}

BRect MazeGridView::CellFrame(int column, int row)
{
	// Right and bottom are inclusive, hence the - 1: with a side of 20, cell (2, 1) spans x 40 to
	// 59 and y 20 to 39.
	return BRect(column * kCellSide, row * kCellSide, (column + 1) * kCellSide - 1,
		(row + 1) * kCellSide - 1);
}

bool MazeGridView::CellOf(BPoint where, int* column, int* row)
{
	// Tested before the division, since int() cuts towards zero and a point at -0.5 would land in
	// cell 0.
	if (where.x < 0 || where.y < 0)
		return false;
	*column = int(where.x / kCellSide);
	*row = int(where.y / kCellSide);
	return *column < maze::kMazeColumns && *row < maze::kMazeRows;
}

void MazeGridView::StrokeCell(int column, int row, rgb_color color, float inset)
{
	SetHighColor(color);
	StrokeRect(CellFrame(column, row).InsetByCopy(inset, inset));
}

void MazeGridView::Draw(BRect)
{
	DrawBitmap(fCanvas.get(), fCanvas->Bounds(), Bounds());
	// The inset of 1 keeps the thicker frame inside its own cell.
	SetPenSize(2);
	for (const maze::MazeFault& fault : fDocument->Faults()) {
		if (fault.column >= 0)
			StrokeCell(fault.column, fault.row, kFaultColour, 1);
	}
	SetPenSize(1);
	if (IsFocus())
		StrokeCell(fCursorColumn, fCursorRow, kCursorColour, 0);
}

void MazeGridView::Refresh()
{
	fTiles->Compose(fDocument->Cells(), fCanvas.get());
	Invalidate();
}

void MazeGridView::PaintCell(int column, int row, char character)
{
	// A cell that already holds the character costs no redraw and no message, as when a drag
	// crosses its own path.
	if (!fDocument->Paint(column, row, character))
		return;
	Refresh();
	if (Window() != nullptr)
		Window()->PostMessage(MSG_MAZE_EDITED);
}

void MazeGridView::MouseDown(BPoint where)
{
	MakeFocus(true);
	int column;
	int row;
	if (!CellOf(where, &column, &row))
		return;
	// Taken as the primary button if the message does not say.
	int32 buttons = B_PRIMARY_MOUSE_BUTTON;
	if (BMessage* message = Window()->CurrentMessage())
		message->FindInt32("buttons", &buttons);
	// Fixed for the whole stroke, so choosing another brush during a drag affects only the next
	// one.
	fStrokeCharacter = (buttons & B_SECONDARY_MOUSE_BUTTON) != 0 ? ' ' : fBrush;
	fPainting = true;
	fDocument->BeginStroke();
	// The cursor marks where the stroke has got to; PaintLine starts from it.
	SetCursor(column, row);
	PaintCell(column, row, fStrokeCharacter);
}

void MazeGridView::MouseMoved(BPoint where, uint32, const BMessage*)
{
	int column;
	int row;
	if (fPainting && CellOf(where, &column, &row))
		PaintLine(column, row);
}

// The pointer may skip cells between two moves: the stroke paints every
// cell on the straight way from the last one.
void MazeGridView::PaintLine(int column, int row)
{
	const int fromColumn = fCursorColumn;
	const int fromRow = fCursorRow;
	// One step per cell along the longer side. From (2, 3) to (6, 5) there are 4 steps: (3, 4),
	// (4, 4), (5, 5), (6, 5). Within the same cell there are none, and the loop never divides by
	// zero.
	const int steps = std::max(std::abs(column - fromColumn), std::abs(row - fromRow));
	for (int step = 1; step <= steps; step++) {
		const int c = fromColumn
			+ int(std::lround(float((column - fromColumn) * step) / steps));
		const int r = fromRow + int(std::lround(float((row - fromRow) * step) / steps));
		PaintCell(c, r, fStrokeCharacter);
	}
	SetCursor(column, row);
}

void MazeGridView::MouseUp(BPoint)
{
	if (!fPainting)
		return;
	fPainting = false;
	fDocument->EndStroke();
}

void MazeGridView::SetCursor(int column, int row)
{
	if (column == fCursorColumn && row == fCursorRow)
		return;
	// Both the cell left and the cell entered need redrawing, so one call stands on each side of
	// the assignment.
	Invalidate(CellFrame(fCursorColumn, fCursorRow));
	fCursorColumn = column;
	fCursorRow = row;
	Invalidate(CellFrame(fCursorColumn, fCursorRow));
}

bool MazeGridView::MoveCursor(char arrow)
{
	int column = fCursorColumn;
	int row = fCursorRow;
	switch (arrow) {
		case B_LEFT_ARROW:
			column--;
			break;
		case B_RIGHT_ARROW:
			column++;
			break;
		case B_UP_ARROW:
			row--;
			break;
		case B_DOWN_ARROW:
			row++;
			break;
		default:
			return false;
	}
	// At the edge the cursor stays, but the arrow still counts as handled.
	if (column >= 0 && column < maze::kMazeColumns && row >= 0 && row < maze::kMazeRows)
		SetCursor(column, row);
	return true;
}

void MazeGridView::KeyDown(const char* bytes, int32 numBytes)
{
	// Keys of several bytes become 0, which matches nothing below and goes on to BView.
	const char key = numBytes == 1 ? bytes[0] : 0;
	if (MoveCursor(key))
		return;
	if (key == B_SPACE || key == B_ENTER) {
		PaintCell(fCursorColumn, fCursorRow, fBrush);
		return;
	}
	if (key == B_BACKSPACE || key == B_DELETE) {
		PaintCell(fCursorColumn, fCursorRow, ' ');
		return;
	}
	if (key != 0 && key != ' ' && maze::FindLegendEntry(key) != nullptr) {
		BMessage chosen(MSG_BRUSH_CHOSEN);
		chosen.AddInt8("character", int8(key));
		Window()->PostMessage(&chosen);
		// Set at once, without waiting for the posted message to come round, so that a Space typed
		// next paints the new character.
		fBrush = key;
		PaintCell(fCursorColumn, fCursorRow, key);
		return;
	}
	BView::KeyDown(bytes, numBytes);
}
