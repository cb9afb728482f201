/*
 * Lays the bar's items out in a row, draws them, and turns a press on one into an open submenu or
 * an invoked command. Layout runs again before each draw and each press, so drawing and hit
 * testing read frames that match the current labels. A press on an item with a submenu resets the
 * tracking state, hands the bar to the window, then opens the submenu as a layer and adds it to
 * fOpen.
 */
#include <interface/MenuBar.h>

#include <interface/ControlLook.h>
#include <interface/MenuItem.h>
#include <interface/Window.h>

#include <cmath>

namespace {

// Metrics of the bar, in pixels: its height is the font's and a padding;
// its items stand in a row from the left, each label between two margins.
constexpr float kBarPadding = 8;
constexpr float kFirstItemLeft = 2;
constexpr float kLabelMargin = 8;

float BarHeight()
{
	font_height h;
	be_plain_font->GetHeight(&h);
	return std::ceil(h.ascent + h.descent) + kBarPadding;
}

}  // namespace

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout layout,
	bool resizeToFit)
	: BMenu(name, layout)
{
	SetResizingMode(resizingMode);
	SetFlags(B_WILL_DRAW | B_FRAME_EVENTS);
	MoveTo(frame.LeftTop());
	// Width and height here are one less than the pixels covered: a bar 23 pixels high is resized
	// to 22.
	ResizeTo(frame.Width(), resizeToFit ? BarHeight() - 1 : frame.Height());
	SetViewColor(control_look::kFace);
	SetLowColor(control_look::kFace);
}

BMenuBar::~BMenuBar() = default;

void BMenuBar::AttachedToWindow()
{
	if (Window()->KeyMenuBar() == nullptr)
		Window()->SetKeyMenuBar(this);
	_LayoutItems();
}

void BMenuBar::DetachedFromWindow()
{
	_CloseTracking();
	_WithdrawItems();
}

void BMenuBar::_LayoutItems()
{
	float x = kFirstItemLeft;
	const float bottom = Bounds().Height();
	for (int32 i = 0; i < CountItems(); i++) {
		BMenuItem* item = ItemAt(i);
		float w = std::ceil(StringWidth(item->Label())) + 2 * kLabelMargin;
		// Edges are inclusive: a label 30 wide gives w = 46, so the first item spans x 2 to 47 and
		// the next starts at 48. The bottom row is left free for the shadow line.
		item->fFrame = BRect(x, 0, x + w - 1, bottom - 1);
		x += w;
	}
	if (Window() != nullptr)
		_PublishItems(Window()->_ServerId(), ConvertToWindow(Bounds()) & Window()->Bounds());
}

BMenuItem* BMenuBar::_ItemAt(BPoint where) const
{
	for (int32 i = 0; i < CountItems(); i++) {
		if (ItemAt(i)->Frame().Contains(where))
			return ItemAt(i);
	}
	return nullptr;
}

void BMenuBar::_OpenItem(BMenuItem* item)
{
	if (item == nullptr || item->Submenu() == nullptr || !item->IsEnabled())
		return;
	item->Submenu()->fHighlighted = nullptr;
	item->Submenu()->_OpenAsLayer(Window(),
		ConvertToWindow(BPoint(item->Frame().left, Bounds().bottom + 1)));
	fOpen.push_back(item->Submenu());
}

void BMenuBar::Draw(BRect)
{
	_LayoutItems();
	BRect b = Bounds();
	SetHighColor(control_look::kMenuShadow);
	StrokeLine(b.LeftBottom(), b.RightBottom());
	SetHighColor(control_look::kLight);
	StrokeLine(b.LeftTop(), b.RightTop());
	font_height h;
	GetFontHeight(&h);
	for (int32 i = 0; i < CountItems(); i++) {
		BMenuItem* item = ItemAt(i);
		BRect f = item->Frame();
		if (item == fHighlighted) {
			SetHighColor(control_look::kMenuHighlight);
			FillRect(f);
		}
		SetHighColor(item->IsEnabled() ? control_look::kText : control_look::kDisabled);
		// Centres the text: 22 pixels of height, ascent 12 and descent 3 put the baseline at
		// floor(31 / 2) = 15 below the top.
		DrawString(item->Label(), BPoint(f.left + kLabelMargin, std::floor(f.top + (f.Height() + 1 + h.ascent - h.descent) / 2)));
	}
}

void BMenuBar::MouseDown(BPoint where)
{
	_LayoutItems();
	BMenuItem* item = _ItemAt(where);
	if (item == nullptr || !item->IsEnabled())
		return;
	if (item->Submenu() == nullptr) {
		item->_InvokeFromMenu();
		return;
	}
	fSticky = false;
	fPressedAt = ConvertToWindow(where);
	fDragged = false;
	fHighlighted = item;
	Window()->_OpenMenu(this);
	_OpenItem(item);
	Invalidate();
}
