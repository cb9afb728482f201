/*
 * Draws a vertical column of items and turns clicks and keys into selection changes and messages.
 * The selected state lives in the items themselves, so selection queries walk fItems from the top,
 * and row positions are likewise summed from the item heights on demand. Mouse and key handling
 * goes through Select and Deselect, which repaint the changed rows and then report once through
 * _SelectionChanged. Whatever changes the number or height of the rows must also call
 * _FixScrollBar, or the scroll bar keeps its old range. Items are borrowed: no path here deletes
 * one.
 */
#include <interface/ListView.h>

#include <app/Message.h>
#include <interface/ControlLook.h>
#include <interface/ListItem.h>
#include <interface/ScrollBar.h>
#include <interface/Window.h>
#include <kernel/OS.h>

#include <algorithm>
#include <cmath>

BListView::BListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
	uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  BInvoker(nullptr, nullptr),
	  fType(type)
{
}

// Items still in the list are left alone; whoever added them has to delete them.
BListView::~BListView()
{
	delete fSelectionMessage;
}

// A target set before attaching is kept; otherwise messages go to the window. The items are
// measured again here with the font the view has now that it is attached.
void BListView::AttachedToWindow()
{
	if (!Messenger().IsValid())
		SetTarget(Window());
	_UpdateItems();
}

void BListView::_UpdateItems()
{
	BFont font;
	GetFont(&font);
	for (BListItem* item : fItems)
		item->Update(this, &font);
	_FixScrollBar();
}

// Row heights come from the font, so the items are measured again before the redraw.
void BListView::SetFont(const BFont* font, uint32 mask)
{
	BView::SetFont(font, mask);
	_UpdateItems();
	Invalidate();
}

// Heights are one less than the pixels a row covers, hence the + 1 on rows and view. Three rows of
// height 19 make total 60; in a view 40 pixels high the range is 0 to 20 and the proportion 2/3.
// An empty list gets proportion 1 and a line step of 10.
void BListView::_FixScrollBar()
{
	BScrollBar* bar = ScrollBar(B_VERTICAL);
	if (bar == nullptr)
		return;
	float total = 0;
	for (BListItem* item : fItems)
		total += item->Height() + 1;
	const float visible = Bounds().Height() + 1;
	bar->SetRange(0, std::max(0.0f, total - visible));
	bar->SetProportion(total > 0 ? std::min(1.0f, visible / total) : 1);
	const float line = fItems.empty() ? 10 : fItems[0]->Height() + 1;
	bar->SetSteps(line, std::max(line, visible - line));
}

// Rows follow each other with inclusive edges: two items of height 19 get 0 to 19 and 20 to 39. A
// bad index, such as the -1 of an empty selection, gives a default BRect, which callers detect
// with IsValid.
BRect BListView::ItemFrame(int32 index) const
{
	if (index < 0 || index >= CountItems())
		return BRect();
	float top = 0;
	for (int32 i = 0; i < index; i++)
		top += fItems[i]->Height() + 1;
	return BRect(0, top, Bounds().Width(), top + fItems[index]->Height());
}

void BListView::Draw(BRect update)
{
	for (int32 i = 0; i < CountItems(); i++) {
		BRect frame = ItemFrame(i);
		if (frame.Intersects(update))
			fItems[i]->DrawItem(this, frame, true);
	}
	// The keys are the list's: a frame round what it shows says so, in the
	// colour a field with the keys is framed in.
	if (IsFocus() && Window() != nullptr && Window()->IsActive()) {
		SetHighColor(control_look::kFocusFieldFrame);
		StrokeRect(Bounds());
	}
}

// Only the height of the point counts; below the last row the answer is -1.
int32 BListView::IndexOf(BPoint point) const
{
	float top = 0;
	for (int32 i = 0; i < CountItems(); i++) {
		float bottom = top + fItems[i]->Height();
		if (point.y >= top && point.y <= bottom)
			return i;
		top = bottom + 1;
	}
	return -1;
}

// A press below the rows takes the focus but leaves the selection as it was. The click count stays
// 1 when the message carries none.
void BListView::MouseDown(BPoint where)
{
	if (!IsFocus() && (Flags() & B_NAVIGABLE) != 0)
		MakeFocus(true);
	const int32 index = IndexOf(where);
	if (index < 0)
		return;
	int32 clicks = 1;
	if (BMessage* message = Window()->CurrentMessage())
		message->FindInt32("clicks", &clicks);
	// Shift or Command adds a row to the selection, or takes a selected one out, in multiple
	// selection lists only.
	const bool extend = fType == B_MULTIPLE_SELECTION_LIST
		&& (_MessageModifiers() & (B_SHIFT_KEY | B_COMMAND_KEY)) != 0;
	if (extend && IsItemSelected(index))
		Deselect(index);
	else
		Select(index, extend);
	// The selection is settled first, so the message sent here carries the new "index".
	if (clicks >= 2 && Message() != nullptr)
		Invoke();
}

void BListView::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes != 1) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	// With several rows selected, this is the topmost one, and the arrows move from there,
	// collapsing the selection to a single row.
	const int32 current = CurrentSelection();
	switch (bytes[0]) {
		case B_UP_ARROW:
			if (CountItems() > 0)
				Select(current <= 0 ? 0 : current - 1);
			ScrollToSelection();
			break;
		case B_DOWN_ARROW:
			if (CountItems() > 0)
				Select(current < 0 ? 0 : std::min(current + 1, CountItems() - 1));
			ScrollToSelection();
			break;
		case B_HOME:
			if (CountItems() > 0)
				Select(0);
			ScrollToSelection();
			break;
		case B_END:
			if (CountItems() > 0)
				Select(CountItems() - 1);
			ScrollToSelection();
			break;
		case B_ENTER:
		case B_SPACE:
			if (current >= 0 && Message() != nullptr)
				Invoke();
			break;
		default:
			BView::KeyDown(bytes, numBytes);
	}
}

void BListView::MakeFocus(bool focus)
{
	if (focus == IsFocus())
		return;
	BView::MakeFocus(focus);
	Invalidate();
}

void BListView::WindowActivated(bool active)
{
	BView::WindowActivated(active);
	if (IsFocus())
		Invalidate();
}

void BListView::FrameResized(float, float)
{
	_FixScrollBar();
	Invalidate();
}

bool BListView::AddItem(BListItem* item)
{
	return AddItem(item, CountItems());
}

// An index equal to CountItems() appends. The item is measured before the scroll bar is fixed,
// because the range is summed from the heights.
bool BListView::AddItem(BListItem* item, int32 index)
{
	if (item == nullptr || index < 0 || index > CountItems())
		return false;
	fItems.insert(fItems.begin() + index, item);
	if (fAnchor >= index)
		fAnchor++;
	BFont font;
	GetFont(&font);
	item->Update(this, &font);
	_FixScrollBar();
	Invalidate();
	return true;
}

bool BListView::RemoveItem(BListItem* item)
{
	return RemoveItem(IndexOf(item)) != nullptr;
}

// The caller gets the item back and owns it. The selection is reported last, when CurrentSelection
// no longer sees the removed row.
BListItem* BListView::RemoveItem(int32 index)
{
	if (index < 0 || index >= CountItems())
		return nullptr;
	BListItem* item = fItems[index];
	const bool wasSelected = item->IsSelected();
	fItems.erase(fItems.begin() + index);
	if (fAnchor == index)
		fAnchor = -1;
	else if (fAnchor > index)
		fAnchor--;
	_FixScrollBar();
	Invalidate();
	if (wasSelected)
		_SelectionChanged();
	return item;
}

int32 BListView::CountItems() const
{
	return int32(fItems.size());
}

BListItem* BListView::ItemAt(int32 index) const
{
	return index >= 0 && index < CountItems() ? fItems[index] : nullptr;
}

BListItem* BListView::FirstItem() const
{
	return ItemAt(0);
}

BListItem* BListView::LastItem() const
{
	return ItemAt(CountItems() - 1);
}

int32 BListView::IndexOf(const BListItem* item) const
{
	auto at = std::find(fItems.begin(), fItems.end(), item);
	return at != fItems.end() ? int32(at - fItems.begin()) : -1;
}

bool BListView::HasItem(const BListItem* item) const
{
	return IndexOf(item) >= 0;
}

bool BListView::IsEmpty() const
{
	return fItems.empty();
}

void BListView::MakeEmpty()
{
	// Has to be read before the clear, since the selected state is found through the items.
	const bool hadSelection = CurrentSelection() >= 0;
	fItems.clear();
	fAnchor = -1;
	_FixScrollBar();
	Invalidate();
	if (hadSelection)
		_SelectionChanged();
}

// Without extend, the other rows are deselected first; a single selection list does this even when
// extend is set. However many rows change, one report goes out, and selecting the sole selected
// row again sends nothing.
void BListView::Select(int32 index, bool extend)
{
	if (index < 0 || index >= CountItems())
		return;
	bool changed = false;
	if (!extend || fType == B_SINGLE_SELECTION_LIST) {
		for (int32 i = 0; i < CountItems(); i++) {
			if (i != index && fItems[i]->IsSelected()) {
				fItems[i]->Deselect();
				InvalidateItem(i);
				changed = true;
			}
		}
	}
	if (!fItems[index]->IsSelected()) {
		fItems[index]->Select();
		InvalidateItem(index);
		changed = true;
	}
	fAnchor = index;
	if (changed)
		_SelectionChanged();
}

void BListView::Deselect(int32 index)
{
	if (index < 0 || index >= CountItems() || !fItems[index]->IsSelected())
		return;
	fItems[index]->Deselect();
	InvalidateItem(index);
	_SelectionChanged();
}

void BListView::DeselectAll()
{
	bool changed = false;
	for (int32 i = 0; i < CountItems(); i++) {
		if (fItems[i]->IsSelected()) {
			fItems[i]->Deselect();
			InvalidateItem(i);
			changed = true;
		}
	}
	if (changed)
		_SelectionChanged();
}

// Returns the row of the index-th selected item, counting from 0, or -1. The count drops only at
// selected rows: with rows 2 and 5 selected, index 1 becomes 0 at row 2 and matches at row 5.
int32 BListView::CurrentSelection(int32 index) const
{
	for (int32 i = 0; i < CountItems(); i++) {
		if (fItems[i]->IsSelected() && index-- == 0)
			return i;
	}
	return -1;
}

bool BListView::IsItemSelected(int32 index) const
{
	return index >= 0 && index < CountItems() && fItems[index]->IsSelected();
}

void BListView::SelectionChanged() {}

void BListView::_SelectionChanged()
{
	SelectionChanged();
	// The check matters: Invoke takes null to mean the invocation message, which would then go out
	// on a mere change of selection.
	if (fSelectionMessage != nullptr)
		Invoke(fSelectionMessage);
}

// Scrolls just far enough to show the topmost selected row. With a view height of 99 and a row
// ending at 139, the new top is 40.
void BListView::ScrollToSelection()
{
	BRect frame = ItemFrame(CurrentSelection());
	if (!frame.IsValid())
		return;
	BRect b = Bounds();
	if (frame.top < b.top)
		ScrollTo(BPoint(b.left, frame.top));
	else if (frame.bottom > b.bottom)
		ScrollTo(BPoint(b.left, frame.bottom - b.Height()));
}

void BListView::InvalidateItem(int32 index)
{
	BRect frame = ItemFrame(index);
	if (frame.IsValid())
		Invalidate(frame);
}

// The list takes ownership of the message and deletes the previous one.
void BListView::SetSelectionMessage(BMessage* message)
{
	delete fSelectionMessage;
	fSelectionMessage = message;
}

BMessage* BListView::SelectionMessage() const
{
	return fSelectionMessage;
}

void BListView::SetInvocationMessage(BMessage* message)
{
	SetMessage(message);
}

BMessage* BListView::InvocationMessage() const
{
	return Message();
}

// Null stands for the invocation message. The fields are added to a copy, so the stored message
// does not gather old indices from one call to the next. With nothing selected, the copy has no
// "index".
status_t BListView::Invoke(BMessage* message)
{
	if (message == nullptr)
		message = Message();
	if (message == nullptr)
		return B_BAD_VALUE;
	BMessage copy(*message);
	copy.AddInt64("when", system_time());
	copy.AddPointer("source", this);
	for (int32 i = 0; CurrentSelection(i) >= 0; i++)
		copy.AddInt32("index", CurrentSelection(i));
	return BInvoker::Invoke(&copy);
}

list_view_type BListView::ListType() const
{
	return fType;
}
