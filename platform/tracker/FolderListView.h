#ifndef PLATFORM_TRACKER_FOLDERLISTVIEW_H
#define PLATFORM_TRACKER_FOLDERLISTVIEW_H

// The file panel's list of one folder: ".." first (unless at the root),
// then the folder's entries in name order, hidden ones left out. A click on
// a row posts to the window: kFolderOpened ("path") for a folder or "..",
// kFileClicked ("name") for a file. A strip along the right edge pages the
// list up (its upper half) and down (its lower half).

#include <interface/View.h>

#include <string>
#include <vector>

class FolderListView : public BView {
public:
	enum : uint32 {
		kFolderOpened = 'fpFO',
		kFileClicked = 'fpFC'
	};

	struct Row {
		std::string name;
		bool folder;
	};

	explicit FolderListView(BRect frame);

	// Lists path; false (and an empty list) when it cannot be read.
	bool SetFolder(const std::string& path);
	const std::string& Folder() const;
	const std::vector<Row>& Rows() const;
	// Where row index is drawn now (invalid when scrolled out of sight).
	BRect RowFrame(int32 index) const;
	int32 TopRow() const;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;

	static constexpr float kRowHeight = 16;
	static constexpr float kPagerWidth = 14;

private:
	int32 VisibleRows() const;
	void ScrollRows(int32 delta);
	std::string PathOf(const Row& row) const;

	std::string fFolder;
	std::vector<Row> fRows;
	int32 fTop = 0;
};

#endif
