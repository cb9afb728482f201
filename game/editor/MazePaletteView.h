#ifndef GAME_EDITOR_MAZEPALETTEVIEW_H
#define GAME_EDITOR_MAZEPALETTEVIEW_H

#include <interface/View.h>

#include <memory>

class MazeTiles;
class NomBitmap;

// The kinds of cell a maze is painted with, one row each in the legend's
// order, each with its tile and name; the chosen one lit. A click chooses a
// kind and tells the window MSG_BRUSH_CHOSEN with its "character".
class MazePaletteView : public BView {
public:
	MazePaletteView(BRect frame, const MazeTiles* tiles);
	~MazePaletteView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;

	void Choose(char character);
	char Chosen() const { return fChosen; }

	// The row of an entry of the legend, in the view's coordinates.
	BRect RowFrame(int32 index) const;

private:
	void DrawEntry(int32 index);

	const MazeTiles* fTiles;
	std::unique_ptr<NomBitmap> fSamples;  // a column of one tile each, on black
	char fChosen;
};

#endif
