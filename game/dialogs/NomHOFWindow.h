#ifndef GAME_DIALOGS_NOMHOFWINDOW_H
#define GAME_DIALOGS_NOMHOFWINDOW_H

#include <app/Messenger.h>
#include <interface/Window.h>

class BStringView;

// The hall of fame: the ten rows of the settings' high-score table, the
// marked row (the latest entry of this run) in red. A click selects a row,
// the arrow keys move the selection; a double click or Return asks owner to
// show the row's replay ('plRw'), which it does when the row has one and no
// game runs. Tells owner 'rmHf' when it closes.
class NomHOFWindow : public BWindow {
public:
	NomHOFWindow(BPoint topLeft, int16 markedRow, BMessenger owner);

	void DispatchMessage(BMessage* message, BHandler* handler) override;
	bool QuitRequested() override;

	// -1 for none; with the window locked.
	void SelectRow(int16 row);
	int16 SelectedRow() const { return fSelectedRow; }

	// Rewrites the fifty texts from the table; call with the window locked.
	void Refresh();
	void SetMarkedRow(int16 row) { fMarkedRow = row; }
	int16 MarkedRow() const { return fMarkedRow; }

private:
	enum {
		kColumnCount = 5
	};

	// The row whose line holds the point, in window coordinates, or -1.
	int16 RowAt(BPoint where) const;
	void MouseDown(BMessage* message);
	// True when the key was the list's.
	bool KeyDown(BMessage* message);
	void PlaySelectedRow();

	int16 fMarkedRow;
	int16 fSelectedRow;
	BMessenger fOwner;
	BStringView* fCells[10][kColumnCount];
};

#endif
