#ifndef GAME_DIALOGS_NOMHOFWINDOW_H
#define GAME_DIALOGS_NOMHOFWINDOW_H

#include <app/Messenger.h>
#include <interface/Window.h>

class BStringView;

// The hall of fame: the ten rows of the settings' high-score table, the
// marked row (the latest entry of this run) in red. Tells owner 'rmHf'
// when it closes.
class NomHOFWindow : public BWindow {
public:
	NomHOFWindow(BPoint topLeft, int16 markedRow, BMessenger owner);

	bool QuitRequested() override;

	// Rewrites the fifty texts from the table; call with the window locked.
	void Refresh();
	void SetMarkedRow(int16 row) { fMarkedRow = row; }
	int16 MarkedRow() const { return fMarkedRow; }

private:
	enum { kColumnCount = 5 };

	int16 fMarkedRow;
	BMessenger fOwner;
	BStringView* fCells[10][kColumnCount];
};

#endif
