/*
 * Shows one folder as rows of fixed height and tells the window about clicks; a click does not
 * change the folder itself, it only posts the path to go to. SetFolder refills fRows and resets
 * fTop, the index of the first row shown. Drawing, hit testing and paging all count from fTop, so
 * code that changes either one must also call Invalidate. The rightmost kPagerWidth pixels belong
 * to the pager, the rest to the rows.
 */
#include <tracker/FolderListView.h>

#include <app/Message.h>
#include <interface/Window.h>
#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/StorageDefs.h>

#include <algorithm>
#include <cmath>

namespace {

const rgb_color kListBackground = {255, 255, 255, 255};
const rgb_color kText = {0, 0, 0, 255};
const rgb_color kFolderText = {0, 0, 160, 255};
const rgb_color kPager = {216, 216, 216, 255};
const rgb_color kPagerMark = {96, 96, 96, 255};
const char* kParentRow = "..";

// The folder above path; path itself at the root.
std::string ParentOf(const std::string& path)
{
	// "/boot/home" has its last slash at 5 and gives "/boot"; "/boot" has it at 0 and gives "/",
	// not an empty string.
	size_t slash = path.find_last_of('/');
	if (slash == std::string::npos || slash == 0)
		return "/";
	return path.substr(0, slash);
}

}  // namespace

FolderListView::FolderListView(BRect frame)
	: BView(frame, "folder list", B_FOLLOW_ALL, B_WILL_DRAW)
{
	SetViewColor(kListBackground);
	SetLowColor(kListBackground);
}

bool FolderListView::SetFolder(const std::string& path)
{
	fFolder = path;
	fRows.clear();
	// The old offset could lie past the end of a shorter new list.
	fTop = 0;
	BDirectory directory(path.c_str());
	bool readable = directory.InitCheck() == B_OK;
	// Added whether or not the directory could be opened, so an unreadable folder still offers the
	// way up.
	if (path != "/")
		fRows.push_back({kParentRow, true});
	BEntry entry;
	while (readable && directory.GetNextEntry(&entry) == B_OK) {
		char name[B_FILE_NAME_LENGTH];
		if (entry.GetName(name) != B_OK || name[0] == '.')
			continue;
		fRows.push_back({name, entry.IsDirectory()});
	}
	Invalidate();
	return readable;
}

const std::string& FolderListView::Folder() const
{
	return fFolder;
}

const std::vector<FolderListView::Row>& FolderListView::Rows() const
{
	return fRows;
}

int32 FolderListView::TopRow() const
{
	return fTop;
}

int32 FolderListView::VisibleRows() const
{
	// Height() is one less than the number of pixels, hence the + 1. A height of 99 gives 100 /
	// 16, so 6 rows; a partly visible seventh is not counted. The minimum of 1 keeps paging moving
	// in a very low view.
	return std::max(1, int32((Bounds().Height() + 1) / kRowHeight));
}

BRect FolderListView::RowFrame(int32 index) const
{
	int32 shown = index - fTop;
	// The default BRect is invalid, and Draw relies on that to stop at the first row below the
	// visible ones.
	if (index < 0 || index >= int32(fRows.size()) || shown < 0 || shown >= VisibleRows())
		return BRect();
	BRect bounds = Bounds();
	float top = bounds.top + shown * kRowHeight;
	return BRect(bounds.left, top, bounds.right - kPagerWidth, top + kRowHeight - 1);
}

void FolderListView::Draw(BRect)
{
	BRect bounds = Bounds();
	font_height height;
	GetFontHeight(&height);
	for (int32 i = fTop; i < int32(fRows.size()); i++) {
		BRect row = RowFrame(i);
		if (!row.IsValid())
			break;
		const Row& entry = fRows[i];
		SetHighColor(entry.folder ? kFolderText : kText);
		std::string label = entry.folder && entry.name != kParentRow
			? entry.name + "/"
			: entry.name;
		// The baseline is set up from the row's bottom by the descent, so that letters such as "g"
		// stay inside the row.
		DrawString(label.c_str(), BPoint(row.left + 4, row.bottom - std::ceil(height.descent) - 1));
	}
	BRect pager(bounds.right - kPagerWidth + 1, bounds.top, bounds.right, bounds.bottom);
	SetHighColor(kPager);
	FillRect(pager);
	SetHighColor(kPagerMark);
	float middle = std::floor((pager.left + pager.right) / 2);
	FillTriangle(BPoint(middle, pager.top + 3), BPoint(pager.left + 2, pager.top + 10),
		BPoint(pager.right - 2, pager.top + 10));
	FillTriangle(BPoint(middle, pager.bottom - 3), BPoint(pager.left + 2, pager.bottom - 10),
		BPoint(pager.right - 2, pager.bottom - 10));
}

void FolderListView::ScrollRows(int32 delta)
{
	// The last top row that still fills the view: 20 rows with 6 visible give 14, so paging down
	// from 12 stops at 14, not 18. It is 0 when all rows fit.
	int32 last = std::max(0, int32(fRows.size()) - VisibleRows());
	int32 top = std::clamp(fTop + delta, int32(0), last);
	if (top != fTop) {
		fTop = top;
		Invalidate();
	}
}

std::string FolderListView::PathOf(const Row& row) const
{
	if (row.name == kParentRow)
		return ParentOf(fFolder);
	return fFolder == "/" ? "/" + row.name : fFolder + "/" + row.name;
}

void FolderListView::MouseDown(BPoint where)
{
	BRect bounds = Bounds();
	// The same edge as in RowFrame and Draw: with a right bound of 199, rows end at 185 and the
	// pager starts at 186.
	if (where.x > bounds.right - kPagerWidth) {
		int32 page = VisibleRows();
		ScrollRows(where.y < (bounds.top + bounds.bottom) / 2 ? -page : page);
		return;
	}
	int32 index = fTop + int32((where.y - bounds.top) / kRowHeight);
	if (index < fTop || index >= int32(fRows.size()) || Window() == nullptr)
		return;
	const Row& row = fRows[index];
	BMessage message(row.folder ? kFolderOpened : kFileClicked);
	if (row.folder)
		message.AddString("path", PathOf(row).c_str());
	else
		message.AddString("name", row.name.c_str());
	Window()->PostMessage(&message);
}
