#ifndef GAME_DIALOGS_NOMABOUTWINDOW_H
#define GAME_DIALOGS_NOMABOUTWINDOW_H

#include <app/Messenger.h>
#include <interface/Window.h>
#include <storage/Path.h>

class BStringView;
class BTextView;

enum {
	MSG_NEXT_HELP_PAGE = 'nexH',
	MSG_PREVIOUS_HELP_PAGE = 'preH'
};

// The help pages, one at a time, leafed through with "Next" and "Previous"
// (both wrap). Page i is the 'TEXT' resource 128 + i of resourceFile, the
// program's own file: its name is the title, its data the text. Tells owner
// 'rmAw' when it closes.
class NomAboutWindow : public BWindow {
public:
	NomAboutWindow(BPoint topLeft, int16 firstPage, int16 pageCount, const char* resourceFile,
		BMessenger owner);

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

	int16 CurrentPage() const { return fPage; }

	static int16 NextPage(int16 page, int16 count);
	static int16 PreviousPage(int16 page, int16 count);

private:
	void ShowPage();

	int16 fPage;
	int16 fPageCount;
	BPath fResourceFile;
	BMessenger fOwner;
	BStringView* fTitle;
	BTextView* fText;
};

#endif
