#ifndef GAME_EDITOR_MAZEGRIDVIEW_H
#define GAME_EDITOR_MAZEGRIDVIEW_H

#include <interface/View.h>

#include <memory>

class MazeDocument;
class MazeTiles;
class NomBitmap;

// The maze being edited, drawn with the game's tiles at kCellSide pixels a
// cell, the faulty cells framed in red and the keyboard's cell in white.
// Painting: a click or a drag paints the brush (the secondary button paints
// empty cells), each drag one stroke; the arrow keys move the keyboard's
// cell, space or Return paints it with the brush, a character of the legend
// chooses that brush and paints it, Backspace and Delete empty it. Tells its
// window MSG_MAZE_EDITED after each change.
class MazeGridView : public BView {
public:
	MazeGridView(BPoint leftTop, MazeDocument* document, const MazeTiles* tiles);
	~MazeGridView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;

	void SetBrush(char character) { fBrush = character; }
	char Brush() const { return fBrush; }
	void SetCursor(int column, int row);
	int CursorColumn() const { return fCursorColumn; }
	int CursorRow() const { return fCursorRow; }

	// The document changed under the view: draws it anew.
	void Refresh();

	// Where a cell is drawn, in the view's coordinates.
	static BRect CellFrame(int column, int row);

	static constexpr float kCellSide = 28;

private:
	static bool CellOf(BPoint where, int* column, int* row);
	void PaintCell(int column, int row, char character);
	void PaintLine(int column, int row);
	bool MoveCursor(char arrow);
	void StrokeCell(int column, int row, rgb_color color, float inset);

	MazeDocument* fDocument;
	const MazeTiles* fTiles;
	std::unique_ptr<NomBitmap> fCanvas;	 // the cells at the tiles' size
	char fBrush;
	char fStrokeCharacter;	// what the drag under way paints
	bool fPainting;
	int fCursorColumn;
	int fCursorRow;
};

#endif
