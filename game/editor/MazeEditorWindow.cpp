/*
 * Runs the maze editor from its message loop: the menus and views send commands, MessageReceived
 * applies them to the document, and ShowMaze or ShowFaults then brings the views back in step.
 * New, Open and closing first pass MayDiscard, which holds the command back while an alert asks
 * about unsaved changes and has it posted again if the player lets them go. Saving writes the text
 * first and the level file only if the whole file of mazes compiles. The owner hears of saved
 * files, play requests and closing through messages.
 */
#include "editor/MazeEditorWindow.h"

#include "base/GameFonts.h"
#include "base/GameMessages.h"
#include "base/PlayerFolder.h"
#include "data/PlayerLevelFiles.h"
#include "dialogs/DialogLook.h"
#include "editor/MazeEditorMessages.h"
#include "editor/MazeGridView.h"
#include "editor/MazeHelpWindow.h"
#include "editor/MazePaletteView.h"
#include "maze/LevelSource.h"

#include <app/Application.h>
#include <app/Invoker.h>
#include <app/Message.h>
#include <interface/Alert.h>
#include <interface/InterfaceDefs.h>
#include <interface/ListView.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/Screen.h>
#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>
#include <interface/StringItem.h>
#include <interface/StringView.h>
#include <interface/TextControl.h>
#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/ReplaceFile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

const float kMargin = 8;
const float kFieldHeight = 20;
const float kPaletteWidth = 184;
const float kFaultListHeight = 52;
const float kStatusHeight = 16;
const char kMazeExtension[] = ".maze";
const char kWindowTitle[] = "Maze Editor";

// The item gets no target here, so its message goes to the window that holds the menu. The menu
// owns the item; the returned pointer serves callers that enable or disable it later.
BMenuItem* AddCommand(BMenu* menu, const char* label, uint32 what, char shortcut = 0)
{
	BMenuItem* item = new BMenuItem(label, new BMessage(what), shortcut,
		shortcut != 0 ? B_COMMAND_KEY : 0);
	menu->AddItem(item);
	return item;
}

std::string FaultText(const maze::MazeFault& fault)
{
	// A negative column marks a fault that belongs to no cell, so it is shown without a place. A
	// fault at column 3, row 4 starts with "(3, 4): ".
	if (fault.column < 0)
		return fault.what;
	return "(" + std::to_string(fault.column) + ", " + std::to_string(fault.row)
		+ "): " + fault.what;
}

// The names of the player's maze texts, without ".maze", in byte order.
std::vector<std::string> MazeFileNames()
{
	std::vector<std::string> names;
	BDirectory folder(PlayerMazesFolder().c_str());
	BEntry entry;
	const size_t extension = strlen(kMazeExtension);
	// If the folder does not exist, InitCheck fails at once and the list stays empty.
	while (folder.InitCheck() == B_OK && folder.GetNextEntry(&entry) == B_OK) {
		char name[B_FILE_NAME_LENGTH];
		if (entry.GetName(name) != B_OK)
			continue;
		const std::string text = name;
		// The name must be longer than the extension, so a file called just ".maze" is passed over
		// instead of giving an empty name. "Castle.maze" has 11 characters, matches from position
		// 6 and is listed as "Castle".
		if (text.size() > extension
			&& text.compare(text.size() - extension, extension, kMazeExtension) == 0)
			names.push_back(text.substr(0, text.size() - extension));
	}
	std::sort(names.begin(), names.end());
	return names;
}

BMessage LevelFileMessage(uint32 what, const std::string& name,
	const maze::LevelFileBytes& bytes)
{
	// AddData copies the bytes, so the message does not depend on the caller's buffer.
	BMessage message(what);
	message.AddString("name", name.c_str());
	message.AddData("data", B_RAW_TYPE, bytes.data(), ssize_t(bytes.size()));
	return message;
}

}  // namespace

// The width is final, and the controls are laid out from it. The height of 400 holds only until
// BuildControls knows where the last row ends and resizes the window.
MazeEditorWindow::MazeEditorWindow(BPoint topLeft, BMessenger owner)
	: BWindow(DialogFrame(topLeft,
				  2 * kMargin + maze::kMazeColumns * MazeGridView::kCellSide + kPaletteWidth
					  + kMargin,
				  400),
		kWindowTitle, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fOwner(owner),
	  fGrid(nullptr),
	  fPalette(nullptr),
	  fFaultList(nullptr),
	  fFileField(nullptr),
	  fNameField(nullptr),
	  fPlace(nullptr),
	  fStatus(nullptr),
	  fOpenMenu(nullptr),
	  fUndoItem(nullptr)
{
	// The order matters: the menu bar's bottom edge places the controls, KeepOnScreen needs the
	// final size, and ShowMaze uses both the views and the Undo item.
	BuildMenus();
	BuildControls(KeyMenuBar()->Frame().bottom + 1);
	KeepOnScreen();
	FillOpenMenu();
	ShowMaze();
	SetStatus("Choose a kind of cell on the right, then click or drag on the maze.");
	fGrid->MakeFocus(true);
}

// A list does not own its items.
MazeEditorWindow::~MazeEditorWindow()
{
	ClearFaults();
}

void MazeEditorWindow::ClearFaults()
{
	// RemoveItem hands back the item, now ours to delete, and null once the list is empty. The
	// int32 cast picks the overload that takes an index, as a plain 0 can also be read as a null
	// item pointer.
	while (BListItem* item = fFaultList->RemoveItem(int32(0)))
		delete item;
}

void MazeEditorWindow::BuildMenus()
{
	BMenuBar* bar = new BMenuBar(Bounds(), "MazeEditor_Menu");
	BMenu* file = new BMenu("File");
	AddCommand(file, "New", MSG_MAZE_FILE_NEW, 'N');
	fOpenMenu = new BMenu("Open");
	file->AddItem(fOpenMenu);
	AddCommand(file, "Save", MSG_MAZE_FILE_SAVE, 'S');
	file->AddSeparatorItem();
	// Close sends the window's own quit request, so it reaches QuitRequested and the question
	// about unsaved changes just as the close button does.
	AddCommand(file, "Close", B_QUIT_REQUESTED, 'W');
	bar->AddItem(file);

	BMenu* edit = new BMenu("Edit");
	fUndoItem = AddCommand(edit, "Undo", MSG_MAZE_UNDO, 'Z');
	bar->AddItem(edit);

	BMenu* mazes = new BMenu("Maze");
	AddCommand(mazes, "Previous Maze", MSG_MAZE_PREVIOUS, 'B');
	AddCommand(mazes, "Next Maze", MSG_MAZE_NEXT, 'F');
	mazes->AddSeparatorItem();
	AddCommand(mazes, "Add Maze", MSG_MAZE_ADD, 'D');
	AddCommand(mazes, "Remove Maze", MSG_MAZE_REMOVE);
	mazes->AddSeparatorItem();
	AddCommand(mazes, "Play This Maze", MSG_MAZE_PLAY, 'P');
	bar->AddItem(mazes);

	BMenu* help = new BMenu("Help");
	AddCommand(help, "Maze Editor Help", MSG_MAZE_HELP, 'H');
	bar->AddItem(help);
	AddChild(bar);
}

void MazeEditorWindow::BuildControls(float top)
{
	// Width() is the distance between the edge coordinates, one less than the number of pixels;
	// hence the + 1 here and the width - 1 where a right edge is meant.
	const float width = Bounds().Width() + 1;
	BView* main = new BView(BRect(0, top, width - 1, Bounds().bottom),
		"MazeEditor_MainView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	main->SetViewColor(kDialogGrey);
	AddChild(main);

	// Three equal columns with four margins. A width of 632 gives fields of 200, starting at 8,
	// 216 and 424.
	const float fieldWidth = (width - 4 * kMargin) / 3;
	fFileField = new BTextControl(BRect(kMargin, kMargin, kMargin + fieldWidth,
									  kMargin + kFieldHeight),
		"MazeFileName", "File", "My Mazes", nullptr);
	fNameField = new BTextControl(BRect(2 * kMargin + fieldWidth, kMargin,
									  2 * kMargin + 2 * fieldWidth, kMargin + kFieldHeight),
		"MazeName", "Maze", "", nullptr);
	// Edits to the name come back as MSG_MAZE_NAMED, which copies the field's text into the
	// document.
	fNameField->SetModificationMessage(new BMessage(MSG_MAZE_NAMED));
	fPlace = new BStringView(BRect(3 * kMargin + 2 * fieldWidth, kMargin, width - kMargin,
								 kMargin + kFieldHeight),
		"MazePlace", "");
	for (BView* view : {static_cast<BView*>(fFileField), static_cast<BView*>(fNameField),
			 static_cast<BView*>(fPlace)}) {
		view->SetFont(&RomanFont);
		view->SetFontSize(12);
		main->AddChild(view);
	}
	// The label is measured in the field's current font, so the dividers are set after the loop
	// has changed it.
	fFileField->SetDivider(fFileField->StringWidth("File") + 8);
	fNameField->SetDivider(fNameField->StringWidth("Maze") + 8);

	const float gridTop = 2 * kMargin + kFieldHeight;
	// The grid keeps pointers to members of this window. Those members are destroyed before
	// ~BWindow deletes the views, so the grid's destructor must not reach through them.
	fGrid = new MazeGridView(BPoint(kMargin, gridTop), &fDocument, &fTiles);
	main->AddChild(fGrid);
	const float gridRight = fGrid->Frame().right;
	fPalette = new MazePaletteView(BRect(gridRight + kMargin, gridTop, width - kMargin,
									   fGrid->Frame().bottom),
		&fTiles);
	main->AddChild(fPalette);

	const float listTop = fGrid->Frame().bottom + kMargin;
	// The scroll view puts its bar beside the list, so the list stops short by the bar's width.
	fFaultList = new BListView(BRect(kMargin, listTop,
								   width - kMargin - B_V_SCROLL_BAR_WIDTH - 1,
								   listTop + kFaultListHeight),
		"MazeFaults");
	fFaultList->SetFont(&RomanFont);
	fFaultList->SetFontSize(12);
	fFaultList->SetSelectionMessage(new BMessage(MSG_FAULT_CHOSEN));
	main->AddChild(new BScrollView("MazeFaultsScroll", fFaultList,
		B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true));

	const float statusTop = listTop + kFaultListHeight + kMargin;
	fStatus = new BStringView(BRect(kMargin, statusTop, width - kMargin,
								  statusTop + kStatusHeight),
		"MazeStatus", "");
	fStatus->SetFont(&RomanFont);
	fStatus->SetFontSize(12);
	main->AddChild(fStatus);
	// statusTop counts from the main view's top, so the menu bar's share is added. The main view
	// follows all sides and grows with the window.
	ResizeTo(width - 1, top + statusTop + kStatusHeight + kMargin);
}

// On a small screen the editor moves up and left rather than hang off it.
void MazeEditorWindow::KeepOnScreen()
{
	const BRect screen = BScreen(this).Frame();
	const BRect frame = Frame();
	// The right edge is fitted first and the left edge wins after it. On a screen ending at 799, a
	// window 700 wide at 200 moves to 99; one wider than the screen starts at the screen's left,
	// with its menus in sight.
	const float left = std::max(screen.left,
		std::min(frame.left, screen.right - frame.Width()));
	const float top = std::max(screen.top,
		std::min(frame.top, screen.bottom - frame.Height()));
	if (left != frame.left || top != frame.top)
		MoveTo(left, top);
}

std::string MazeEditorWindow::FileName() const
{
	return fFileField->Text();
}

int32 MazeEditorWindow::CountFaultsListed() const
{
	return fFaultList->CountItems();
}

void MazeEditorWindow::FillOpenMenu()
{
	// Rebuilt from the folder each time, so a file saved under a new name appears. Items taken out
	// of a menu are no longer owned by it and are deleted here.
	while (BMenuItem* item = fOpenMenu->RemoveItem(int32(0)))
		delete item;
	const std::vector<std::string> names = MazeFileNames();
	for (const std::string& name : names) {
		BMessage* open = new BMessage(MSG_MAZE_FILE_OPEN);
		open->AddString("name", name.c_str());
		fOpenMenu->AddItem(new BMenuItem(name.c_str(), open));
	}
	// A disabled line without a message keeps the submenu from being empty.
	if (names.empty()) {
		BMenuItem* none = new BMenuItem("No Saved Mazes", nullptr);
		none->SetEnabled(false);
		fOpenMenu->AddItem(none);
	}
}

void MazeEditorWindow::ShowMaze()
{
	fGrid->Refresh();
	if (fDocument.MazeName() != fNameField->Text())
		fNameField->SetText(fDocument.MazeName().c_str());
	// The document counts mazes from 0 and the player from 1: index 0 of three reads "Maze 1 of
	// 3".
	const std::string place = "Maze " + std::to_string(fDocument.Current() + 1) + " of "
		+ std::to_string(fDocument.CountMazes());
	fPlace->SetText(place.c_str());
	ShowFaults();
}

void MazeEditorWindow::ShowFaults()
{
	ClearFaults();
	// The rows stand in the order of Faults(), and GoToFault relies on this to turn a selected row
	// into its fault.
	for (const maze::MazeFault& fault : fDocument.Faults())
		fFaultList->AddItem(new BStringItem(FaultText(fault).c_str()));
	// The Undo item and the title are updated here as well, because edits that leave the shown
	// maze in place come only through this method.
	fUndoItem->SetEnabled(fDocument.CanUndo());
	const std::string title = std::string(kWindowTitle) + ": " + FileName()
		+ (fDocument.IsChanged() ? " (changed)" : "");
	SetTitle(title.c_str());
}

void MazeEditorWindow::SetStatus(const std::string& text)
{
	fStatus->SetText(text.c_str());
}

bool MazeEditorWindow::MayDiscard(BMessage* command)
{
	if (!fDocument.IsChanged())
		return true;
	// The command is copied into the answer, so the caller's message may go away while the alert
	// is open.
	BMessage* answer = new BMessage(MSG_DISCARD_ANSWERED);
	answer->AddMessage("then", command);
	// Enter keeps the changes.
	BAlert* alert = new BAlert(kWindowTitle,
		"The mazes have changes that are not saved. Discard them?", "Discard", "Cancel",
		nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT);
	// With an invoker, Go returns at once. The player's choice arrives later as
	// MSG_DISCARD_ANSWERED, with the button's index in "which".
	alert->Go(new BInvoker(answer, this));
	return false;
}

void MazeEditorWindow::New()
{
	// Replaces the document without asking; MessageReceived has been through MayDiscard by then.
	fDocument.New();
	fFileField->SetText("My Mazes");
	ShowMaze();
	SetStatus("A new file of mazes.");
}

void MazeEditorWindow::Open(const char* name)
{
	const std::string path = PlayerMazesFolder() + name + kMazeExtension;
	std::ifstream file(path, std::ios::binary);
	if (!file) {
		SetStatus("Cannot read " + path + ".");
		return;
	}
	// The braces keep this from being parsed as a function declaration.
	const std::string text{std::istreambuf_iterator<char>(file),
		std::istreambuf_iterator<char>()};
	std::vector<maze::SourceFault> faults;
	// After a failed load the old mazes and file name stay in place, and the status line shows
	// just the first fault.
	if (!fDocument.Load(text, &faults)) {
		SetStatus(maze::DescribeFault(std::string(name) + kMazeExtension, faults.front()));
		beep();
		return;
	}
	// Set before ShowMaze, which builds the window title from this field.
	fFileField->SetText(name);
	ShowMaze();
	SetStatus("Opened " + path + ".");
}

bool MazeEditorWindow::Save()
{
	const std::string name = FileName();
	// The name becomes part of both paths, so it is checked before anything is written.
	if (const char* fault = LevelFileNameFault(name.c_str())) {
		SetStatus(std::string("Not saved: ") + fault + ".");
		beep();
		return false;
	}
	const std::string folder = PlayerMazesFolder();
	const std::string textPath = folder + name + kMazeExtension;
	const std::string text = fDocument.Text();
	// create_directory also succeeds when the folder is already there. If it fails, the text is
	// not written.
	if (create_directory(folder.c_str(), 0755) != B_OK
		|| replace_file(textPath.c_str(), text.data(), text.size()) != B_OK) {
		SetStatus("Cannot write " + textPath + ".");
		beep();
		return false;
	}
	// The text is what the editor reads back, so the changes count as saved from here on, even if
	// no level file follows and Save returns false.
	fDocument.MarkSaved();
	FillOpenMenu();
	ShowFaults();

	maze::LevelFileBytes bytes;
	std::vector<maze::SourceFault> faults;
	if (!fDocument.Compile(&bytes, &faults)) {
		SetStatus("Saved the text; no level file while a maze breaks a rule: "
			+ maze::DescribeFault(name + kMazeExtension, faults.front()));
		return false;
	}
	std::string levelPath;
	if (WritePlayerLevelFile(name.c_str(), bytes, &levelPath) != B_OK) {
		SetStatus("Saved the text; cannot write " + levelPath + ".");
		beep();
		return false;
	}
	BMessage saved = LevelFileMessage(MSG_LEVEL_FILE_SAVED, name, bytes);
	fOwner.SendMessage(&saved);
	SetStatus("Saved " + textPath + " and " + levelPath + ".");
	return true;
}

void MazeEditorWindow::Play()
{
	// This looks at the maze shown only. A fault in another maze of the file is caught by Save,
	// whose level file holds them all.
	if (!fDocument.Faults().empty()) {
		SetStatus("This maze cannot be played while it breaks a rule: "
			+ FaultText(fDocument.Faults().front()));
		beep();
		return;
	}
	if (!Save())
		return;
	maze::LevelFileBytes bytes;
	std::vector<maze::SourceFault> faults;
	// Save has just compiled this same document without a fault but does not hand out the bytes,
	// so they are made again.
	fDocument.Compile(&bytes, &faults);
	BMessage play = LevelFileMessage(MSG_PLAY_MAZE, FileName(), bytes);
	// The place of the maze in the file, counted from 0.
	play.AddInt16("level", int16(fDocument.Current()));
	fOwner.SendMessage(&play);
}

void MazeEditorWindow::ChooseBrush(char character)
{
	// The choice may come from the palette or from a key typed on the grid; telling both keeps
	// them in step.
	fPalette->Choose(character);
	fGrid->SetBrush(character);
}

void MazeEditorWindow::GoToFault(int32 index)
{
	const std::vector<maze::MazeFault>& faults = fDocument.Faults();
	// The index is -1 when no row is selected, and a fault without a cell has nowhere to put the
	// cursor.
	if (index < 0 || index >= int32(faults.size()) || faults[size_t(index)].column < 0)
		return;
	fGrid->SetCursor(faults[size_t(index)].column, faults[size_t(index)].row);
	fGrid->MakeFocus(true);
}

void MazeEditorWindow::OpenHelp()
{
	BPoint corner = Frame().LeftTop();
	(new MazeHelpWindow(BPoint(corner.x + kDialogOffset, corner.y + kDialogOffset)))->Show();
}

void MazeEditorWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		// The grid has already redrawn itself, so only the fault list, the Undo item and the title
		// are left to update.
		case MSG_MAZE_EDITED:
			ShowFaults();
			break;
		case MSG_BRUSH_CHOSEN: {
			int8 character;
			if (message->FindInt8("character", &character) == B_OK)
				ChooseBrush(char(character));
			break;
		}
		case MSG_MAZE_NAMED:
			fDocument.SetMazeName(fNameField->Text());
			ShowFaults();
			break;
		case MSG_MAZE_UNDO:
			if (fDocument.Undo())
				ShowMaze();
			break;
		case MSG_MAZE_PREVIOUS:
			// At the first maze Select ignores the step, and the same maze is simply shown again.
			fDocument.Select(fDocument.Current() - 1);
			ShowMaze();
			break;
		case MSG_MAZE_NEXT:
			fDocument.Select(fDocument.Current() + 1);
			ShowMaze();
			break;
		case MSG_MAZE_ADD:
			fDocument.AddMaze();
			ShowMaze();
			break;
		case MSG_MAZE_REMOVE:
			if (fDocument.RemoveMaze())
				ShowMaze();
			else
				SetStatus("A file keeps at least one maze.");
			break;
		case MSG_MAZE_FILE_NEW:
			if (MayDiscard(message))
				New();
			break;
		case MSG_MAZE_FILE_OPEN: {
			const char* name;
			// The name is looked up first, so a command without one never raises the question.
			if (message->FindString("name", &name) == B_OK && MayDiscard(message))
				Open(name);
			break;
		}
		case MSG_MAZE_FILE_SAVE:
			Save();
			break;
		case MSG_MAZE_PLAY:
			Play();
			break;
		case MSG_MAZE_HELP:
			OpenHelp();
			break;
		case MSG_FAULT_CHOSEN:
			GoToFault(fFaultList->CurrentSelection());
			break;
		case MSG_DISCARD_ANSWERED: {
			int32 which;
			BMessage then;
			if (message->FindInt32("which", &which) == B_OK && which == 0
				&& message->FindMessage("then", &then) == B_OK) {
				// Marking the document as saved is what lets the changes go: the command posted
				// next meets MayDiscard again and now passes.
				fDocument.MarkSaved();
				PostMessage(&then);
			}
			break;
		}
		default:
			BWindow::MessageReceived(message);
			break;
	}
}

bool MazeEditorWindow::QuitRequested()
{
	// If the changes hold the window open, this request is what gets posted again after the
	// player's answer, and it leads back here.
	BMessage close(B_QUIT_REQUESTED);
	if (!MayDiscard(&close))
		return false;
	// Without the game window the program was quitting when the changes
	// held it: it goes on quitting now.
	if (fOwner.IsValid())
		fOwner.SendMessage(MSG_MAZE_EDITOR_CLOSED);
	else
		be_app->PostMessage(B_QUIT_REQUESTED);
	return true;
}
