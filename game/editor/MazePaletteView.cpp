/*
 * Paints a column of rows, one per legend entry, and turns clicks into brush choices. The
 * constructor blits each tile once into a tall bitmap at the game's cell size, and DrawEntry
 * scales one square of it into each row. fChosen decides which row is lit; a click changes it
 * through Choose and then posts the character to the window, while a call to Choose from elsewhere
 * changes only the highlight.
 */
#include "editor/MazePaletteView.h"

#include "base/GameFonts.h"
#include "data/NomBitmap.h"
#include "editor/MazeEditorMessages.h"
#include "editor/MazeTiles.h"
#include "maze/CellCodes.h"
#include "maze/MazeLegend.h"

#include <app/Message.h>
#include <interface/Bitmap.h>
#include <interface/Font.h>
#include <interface/Window.h>

#include <cstdio>

namespace {

const float kRowHeight = 28;
const float kTileSide = 24;
const rgb_color kBackground = {222, 222, 222, 255};
const rgb_color kChosenBackground = {255, 214, 92, 255};
const rgb_color kText = {0, 0, 0, 255};

// The tile that shows a kind: walls as a straight piece of their style.
uint8 SampleCode(const maze::MazeLegendEntry& entry)
{
	// A negative wallStyle marks an entry that isn't a wall, whose code can be used as it is.
	if (entry.wallStyle < 0)
		return entry.code;
	return maze::WallCode(entry.wallStyle, maze::kJoinLeft | maze::kJoinRight);
}

}  // namespace

MazePaletteView::MazePaletteView(BRect frame, const MazeTiles* tiles)
	: BView(frame, "MazePalette", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW),
	  fTiles(tiles),
	  fChosen('#')
{
	const int16 side = int16(tiles->CellSize());
	fSamples = std::make_unique<NomBitmap>(BRect(0, 0, side - 1,
											   side * maze::kMazeLegendSize - 1),
		B_CMAP8);
	for (int32 i = 0; i < maze::kMazeLegendSize; i++) {
		const int16 top = int16(i * side);
		fSamples->ClearSquare(0, top, side);
		// An entry without a tile keeps its cleared square, so later squares stay at index times
		// side.
		if (const BBitmap* tile = fTiles->Tile(SampleCode(maze::kMazeLegend[i])))
			fSamples->BlitMasked(tile, tile->Bounds(), BPoint(0, top));
	}
}

MazePaletteView::~MazePaletteView() = default;

void MazePaletteView::AttachedToWindow()
{
	SetViewColor(kBackground);
	SetFont(&RomanFont);
	SetFontSize(12);
}

BRect MazePaletteView::RowFrame(int32 index) const
{
	return BRect(0, index * kRowHeight, Bounds().right, (index + 1) * kRowHeight - 1);
}

void MazePaletteView::DrawEntry(int32 index)
{
	const maze::MazeLegendEntry& entry = maze::kMazeLegend[index];
	const BRect row = RowFrame(index);
	SetHighColor(entry.character == fChosen ? kChosenBackground : kBackground);
	FillRect(row);
	const float top = row.top + (kRowHeight - kTileSide) / 2;
	const BRect tileFrame(4, top, 4 + kTileSide - 1, top + kTileSide - 1);
	const float side = float(fTiles->CellSize());
	DrawBitmap(fSamples.get(), BRect(0, index * side, side - 1, (index + 1) * side - 1),
		tileFrame);
	char label[64];
	snprintf(label, sizeof(label), "%c   %s", entry.character, entry.name);
	SetHighColor(kText);
	SetLowColor(entry.character == fChosen ? kChosenBackground : kBackground);
	DrawString(label, BPoint(tileFrame.right + 8, row.bottom - 9));
}

void MazePaletteView::Draw(BRect)
{
	for (int32 i = 0; i < maze::kMazeLegendSize; i++)
		DrawEntry(i);
}

void MazePaletteView::Choose(char character)
{
	// Unknown characters are ignored and the old choice stays lit; an unchanged choice costs no
	// redraw.
	if (maze::FindLegendEntry(character) == nullptr || character == fChosen)
		return;
	fChosen = character;
	Invalidate();
}

void MazePaletteView::MouseDown(BPoint where)
{
	// Rows are 28 high, so y = 60 gives 60 / 28 = 2. The cast rounds towards zero, so y = -5 would
	// give row 0 too, which is why a negative y is tested apart.
	const int32 index = int32(where.y / kRowHeight);
	if (where.y < 0 || index >= maze::kMazeLegendSize)
		return;
	const char character = maze::kMazeLegend[index].character;
	Choose(character);
	BMessage chosen(MSG_BRUSH_CHOSEN);
	chosen.AddInt8("character", int8(character));
	Window()->PostMessage(&chosen);
}
