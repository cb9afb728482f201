/*
 * Keeps a menu's items, lays them out and draws them into an image that the display server shows
 * as a layer over a window. Opening runs _LayoutItems, _FitOnScreen and _Render in that order,
 * since the fit needs the laid out size and the drawing needs the final frame and scroll offset.
 * One menu does the tracking: it receives the mouse, wheel and keys and holds the stack of open
 * layers in fOpen, innermost last. Choosing an item closes that stack before the item is invoked.
 * Changes to items climb through the supermenus, so whatever is on screen is redrawn.
 */
#include <interface/Menu.h>

#include <app/AppDefs.h>
#include <app/Message.h>
#include <interface/ControlLook.h>
#include <interface/FontLibrary.h>
#include <interface/TextShaper.h>
#include <interface/MenuItem.h>
#include <interface/MenuItemPlaces.h>
#include <interface/SeparatorItem.h>
#include <interface/Window.h>
#include <server/DisplayServer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// Layer numbers are shared by all menus; the atomic keeps them distinct when menus open on
// different threads. Counting starts at 1 because an fLayerId of 0 means that none was given yet.
std::atomic<int32> sNextLayer{1};

// Metrics of a menu open as a layer, in pixels. An item's line is the
// font's height and a padding; a separator is a line of its own height.
constexpr float kFrameWidth = 1;  // the frame around the items; every line is this wide
constexpr float kItemPadding = 6;
constexpr float kSeparatorHeight = 8;
constexpr float kMinWidth = 60;
constexpr float kMinHeight = 8;	 // of a menu without items
// Across an item, left to right: the mark, the label, the shortcut, the
// arrow of a submenu. The layout widens an item by the room each one takes.
constexpr float kLabelLeft = 17;	 // from the item's left edge, past the mark
// The label starts at kLabelLeft, 17, so 15 of these 32 pixels stay free to its right.
constexpr float kLabelRoom = 32;	 // the label's width and this
constexpr float kShortcutRoom = 16;	 // the shortcut's width and this
constexpr float kShortcutRight = 8;	 // from the item's right edge to the shortcut's end
constexpr float kArrowRoom = 14;
constexpr float kArrowColumn = 12;	// the shortcut ends this much further left beside an arrow
// The mark: a tick through these points, from the item's left edge and its
// text's baseline.
constexpr BPoint kMarkTick[] = {{4, -4}, {7, -1}, {12, -8}};
// A submenu's arrow points right, its tip this far in from the item's right
// edge, on the item's middle.
constexpr float kArrowTipRight = 6;
constexpr float kArrowLength = 4;
constexpr float kArrowHalfHeight = 4;
// A separator is a shadow line over a light one, inset from the item's sides.
constexpr float kSeparatorInset = 4;
constexpr float kSeparatorLine = 3;	 // the shadow line's row in the separator
// The strips with the scroll arrows of a menu taller than the screen; their
// arrows point away from the items.
constexpr float kScrollerHeight = 14;
constexpr float kScrollArrowTipInset = 3;	// from the strip's outer edge
constexpr float kScrollArrowBaseInset = 4;	// from the strip's inner edge
constexpr float kScrollArrowHalfWidth = 6;

// An ascent of 9.3 and a descent of 2.4 round up to 12, and the padding makes a line of 18. Whole
// numbers keep the rows on pixel edges.
float LineHeight()
{
	font_height h;
	be_plain_font->GetHeight(&h);
	return std::ceil(h.ascent + h.descent) + kItemPadding;
}

// The key 's' with the shift modifier gives "Alt+Shift+S"; an item without a shortcut gives an
// empty string. The cast is needed because toupper is undefined for negative char values.
std::string ShortcutText(const BMenuItem* item)
{
	uint32 modifiers = 0;
	char key = item->Shortcut(&modifiers);
	if (key == 0)
		return "";
	std::string text = "Alt+";
	if (modifiers & B_SHIFT_KEY)
		text += "Shift+";
	text += char(std::toupper(static_cast<unsigned char>(key)));
	return text;
}

void SetColor(cairo_t* cr, rgb_color c)
{
	cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

// The plain font's height, as the items' texts are drawn with it.
struct MenuFont {
	font_height height;
};

MenuFont PlainMenuFont()
{
	MenuFont menuFont;
	be_plain_font->GetHeight(&menuFont.height);
	return menuFont;
}

// The steps of drawing a menu. f is an item's frame in the layer.

void DrawBackgroundAndFrame(cairo_t* cr, int width, int height)
{
	SetColor(cr, control_look::kFace);
	cairo_paint(cr);
	SetColor(cr, control_look::kMenuFrame);
	// Cairo centres a stroke on its path, so a line one pixel wide is sharp only when its path
	// runs through pixel centres. For a width of 100 the sides lie at 0.5 and 99.5.
	const double half = kFrameWidth / 2;
	cairo_rectangle(cr, half, half, width - kFrameWidth, height - kFrameWidth);
	cairo_stroke(cr);
}

void DrawSeparator(cairo_t* cr, BRect f)
{
	const rgb_color lines[] = {control_look::kMenuShadow, control_look::kLight};
	// Half a line width puts the stroke on a pixel centre: in a separator at top 20 the shadow
	// line runs at 23.5 and the light one at 24.5.
	double y = f.top + kSeparatorLine + kFrameWidth / 2;
	for (rgb_color color : lines) {
		SetColor(cr, color);
		cairo_move_to(cr, f.left + kSeparatorInset, y);
		cairo_line_to(cr, f.right - kSeparatorInset, y);
		cairo_stroke(cr);
		y += kFrameWidth;
	}
}

void DrawHighlight(cairo_t* cr, BRect f)
{
	SetColor(cr, control_look::kMenuHighlight);
	// The frame's edges are inclusive, so the filled area is one larger than Width() and Height().
	cairo_rectangle(cr, f.left, f.top, f.Width() + 1, f.Height() + 1);
	cairo_fill(cr);
}

void DrawMark(cairo_t* cr, BRect f, double baseline)
{
	cairo_move_to(cr, f.left + kMarkTick[0].x, baseline + kMarkTick[0].y);
	for (size_t i = 1; i < std::size(kMarkTick); i++)
		cairo_line_to(cr, f.left + kMarkTick[i].x, baseline + kMarkTick[i].y);
	cairo_stroke(cr);
}

void DrawLabel(cairo_t* cr, const BMenuItem* item, BRect f, double baseline)
{
	cairo_move_to(cr, f.left + kLabelLeft, baseline);
	// Labels may hold any bytes, so they pass through Printable before they are drawn. SIZE_MAX
	// leaves the terminating NUL as the end of the text.
	TextShaper::Get().Draw(cr, *be_plain_font, FontLibrary::Printable(item->Label(), SIZE_MAX));
}

void DrawShortcut(cairo_t* cr, const BMenuItem* item, BRect f, double baseline)
{
	const std::string shortcut = ShortcutText(item);
	if (shortcut.empty())
		return;
	const float width = be_plain_font->StringWidth(shortcut.c_str());
	const float arrow = item->Submenu() != nullptr ? kArrowColumn : 0;
	// Aligned to the right: with f.right at 200 and a text 40 wide the shortcut starts at 152, or
	// at 140 when a submenu arrow stands beside it.
	cairo_move_to(cr, f.right - kShortcutRight - width - arrow, baseline);
	TextShaper::Get().Draw(cr, *be_plain_font, shortcut);
}

void DrawSubmenuArrow(cairo_t* cr, BRect f)
{
	const double middle = f.top + (f.Height() + 1) / 2;
	const double tip = f.right - kArrowTipRight;
	cairo_move_to(cr, tip - kArrowLength, middle - kArrowHalfHeight);
	cairo_line_to(cr, tip, middle);
	cairo_line_to(cr, tip - kArrowLength, middle + kArrowHalfHeight);
	cairo_close_path(cr);
	cairo_fill(cr);
}

// An item other than a separator: the mark, the label, the shortcut and the
// arrow are drawn in the text's colour, grey when the item is disabled.
void DrawItem(cairo_t* cr, const MenuFont& font, const BMenuItem* item, BRect f, bool lit)
{
	if (lit)
		DrawHighlight(cr, f);
	SetColor(cr, item->IsEnabled() ? control_look::kText : control_look::kDisabled);
	// Centres the text's ascent and descent in the line. For a line of 18 with ascent 9.3 and
	// descent 2.4, the baseline is floor(24.9 / 2) = 12 below the top; the floor keeps it on a
	// whole pixel.
	const double baseline = f.top
		+ std::floor((f.Height() + 1 + font.height.ascent - font.height.descent) / 2);
	if (item->IsMarked())
		DrawMark(cr, f, baseline);
	DrawLabel(cr, item, f, baseline);
	DrawShortcut(cr, item, f, baseline);
	if (item->Submenu() != nullptr)
		DrawSubmenuArrow(cr, f);
}

}  // namespace

BMenu::BMenu(const char* name, menu_layout layout)
	: BView(BRect(0, 0, 10, 10), name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW),
	  fLayout(layout)
{
}

// The menu owns its items. The layer and the published places go first, while the items still
// exist, and each item's link to the menu is cut before the delete so that its destructor cannot
// reach back into a menu being destroyed.
BMenu::~BMenu()
{
	if (fLayerWindow != nullptr)
		DisplayServer::Get().RemoveLayer(fLayerWindow->_ServerId(), fLayerId);
	_WithdrawItems();
	for (BMenuItem* item : fItems) {
		item->fMenu = nullptr;
		delete item;
	}
}

bool BMenu::AddItem(BMenuItem* item)
{
	return AddItem(item, CountItems());
}

// An item can be in one menu at a time; one that already has a menu is refused, and the caller
// keeps it.
bool BMenu::AddItem(BMenuItem* item, int32 index)
{
	if (item == nullptr || index < 0 || index > CountItems() || item->fMenu != nullptr)
		return false;
	fItems.insert(fItems.begin() + index, item);
	item->fMenu = this;
	if (item->IsMarked() && fRadioMode) {
		// The mark is dropped and set again now that fMenu is known, so SetMarked runs with the
		// item as a member of this radio menu.
		item->fMarked = false;
		item->SetMarked(true);
	}
	_ItemChanged();
	return true;
}

bool BMenu::AddItem(BMenu* submenu)
{
	return AddItem(new BMenuItem(submenu));
}

bool BMenu::AddItem(BMenu* submenu, int32 index)
{
	BMenuItem* item = new BMenuItem(submenu);
	if (AddItem(item, index))
		return true;
	// The wrapping item was made here and must go, but the submenu is still the caller's, so it is
	// detached before the delete.
	item->fSubmenu = nullptr;
	delete item;
	return false;
}

bool BMenu::AddSeparatorItem()
{
	return AddItem(new BSeparatorItem());
}

// Ownership passes to the caller. The highlight is cleared if it was this item, because the caller
// may delete it and _ItemChanged may draw at once.
BMenuItem* BMenu::RemoveItem(int32 index)
{
	if (index < 0 || index >= CountItems())
		return nullptr;
	BMenuItem* item = fItems[index];
	fItems.erase(fItems.begin() + index);
	item->fMenu = nullptr;
	MenuItemPlaces::Remove(item);
	if (fHighlighted == item)
		fHighlighted = nullptr;
	_ItemChanged();
	return item;
}

bool BMenu::RemoveItem(BMenuItem* item)
{
	return RemoveItem(IndexOf(item)) != nullptr;
}

bool BMenu::RemoveItems(int32 index, int32 count, bool deleteItems)
{
	if (index < 0 || count < 0 || index + count > CountItems())
		return false;
	for (int32 i = 0; i < count; i++) {
		// The same index each time: the later items move up by one after a removal.
		BMenuItem* item = RemoveItem(index);
		if (deleteItems)
			delete item;
	}
	return true;
}

int32 BMenu::CountItems() const
{
	return int32(fItems.size());
}

BMenuItem* BMenu::ItemAt(int32 index) const
{
	return index >= 0 && index < CountItems() ? fItems[index] : nullptr;
}

BMenu* BMenu::SubmenuAt(int32 index) const
{
	BMenuItem* item = ItemAt(index);
	return item != nullptr ? item->Submenu() : nullptr;
}

int32 BMenu::IndexOf(BMenuItem* item) const
{
	auto at = std::find(fItems.begin(), fItems.end(), item);
	return at != fItems.end() ? int32(at - fItems.begin()) : -1;
}

int32 BMenu::IndexOf(BMenu* submenu) const
{
	for (int32 i = 0; i < CountItems(); i++) {
		if (fItems[i]->Submenu() == submenu)
			return i;
	}
	return -1;
}

// Searches depth first: an item's submenu is searched before the next item, and the first match
// wins.
BMenuItem* BMenu::FindItem(const char* label) const
{
	if (label == nullptr)
		return nullptr;
	for (BMenuItem* item : fItems) {
		if (item->fLabel == label)
			return item;
		if (item->Submenu() != nullptr) {
			if (BMenuItem* found = item->Submenu()->FindItem(label))
				return found;
		}
	}
	return nullptr;
}

BMenuItem* BMenu::FindItem(uint32 command) const
{
	for (BMenuItem* item : fItems) {
		if (item->Message() != nullptr && item->Command() == command)
			return item;
		if (item->Submenu() != nullptr) {
			if (BMenuItem* found = item->Submenu()->FindItem(command))
				return found;
		}
	}
	return nullptr;
}

BMenuItem* BMenu::FindMarked() const
{
	for (BMenuItem* item : fItems) {
		if (item->IsMarked())
			return item;
	}
	return nullptr;
}

BMenuItem* BMenu::Superitem() const
{
	return fSuperitem;
}

BMenu* BMenu::Supermenu() const
{
	return fSuperitem != nullptr ? fSuperitem->Menu() : nullptr;
}

// Items that open a submenu are skipped, and the items inside those submenus keep their targets.
status_t BMenu::SetTargetForItems(BHandler* target)
{
	for (BMenuItem* item : fItems) {
		if (item->Submenu() == nullptr)
			item->SetTarget(target);
	}
	return B_OK;
}

void BMenu::SetEnabled(bool enabled)
{
	fEnabled = enabled;
	_ItemChanged();
}

// A menu counts as enabled only if the menus above it are too, so disabling one shuts off
// everything opened from it.
bool BMenu::IsEnabled() const
{
	if (!fEnabled)
		return false;
	return fSuperitem == nullptr || fSuperitem->Menu() == nullptr
		|| fSuperitem->Menu()->IsEnabled();
}

void BMenu::SetRadioMode(bool on)
{
	fRadioMode = on;
}

bool BMenu::IsRadioMode() const
{
	return fRadioMode;
}

// The superitem's label is set at once when an item is already marked; without a mark it stays as
// it is.
void BMenu::SetLabelFromMarked(bool on)
{
	fLabelFromMarked = on;
	if (on && fSuperitem != nullptr && FindMarked() != nullptr)
		fSuperitem->SetLabel(FindMarked()->Label());
}

bool BMenu::IsLabelFromMarked() const
{
	return fLabelFromMarked;
}

menu_layout BMenu::Layout() const
{
	return fLayout;
}

// A menu bar is a view in a window and answers directly. A submenu asks the menus above it; at the
// top, the owner view's window or else the window of the layer is used.
BWindow* BMenu::_OwnerWindow() const
{
	if (Window() != nullptr)
		return Window();
	if (fSuperitem != nullptr && fSuperitem->Menu() != nullptr)
		return fSuperitem->Menu()->_OwnerWindow();
	if (fOwner != nullptr)
		return fOwner->Window();
	return fLayerWindow;
}

// Places are recorded in window coordinates and cut to the visible part. An open layer's items are
// shifted by scroll and layer position, a bar's are converted as view coordinates. Separators get
// an empty BRect, so they have no place to hit.
void BMenu::_PublishItems(int32 window, BRect visible)
{
	for (BMenuItem* item : fItems) {
		BRect frame = fLayerWindow != nullptr
			? _ItemInLayer(item).OffsetByCopy(fLayerFrame.LeftTop())
			: ConvertToWindow(item->fFrame);
		MenuItemPlaces::Set(item, window, item->IsSeparator() ? BRect() : frame & visible);
	}
}

void BMenu::_WithdrawItems()
{
	for (BMenuItem* item : fItems)
		MenuItemPlaces::Remove(item);
}

// An open layer is laid out again because a new label or item may change its size. The call then
// goes up the supermenus, which may be showing this menu's state.
void BMenu::_ItemChanged()
{
	if (Window() != nullptr)
		Invalidate();
	if (fLayerWindow != nullptr) {
		_LayoutItems();
		_FitOnScreen();
		_Render();
	}
	if (fOwner != nullptr)
		fOwner->Invalidate();
	if (BMenu* super = Supermenu())
		super->_ItemChanged();
}

// Only the item's key is lowered here, so key must arrive in lower case. Shift has to match
// exactly, and a disabled menu hides its whole subtree from the search.
BMenuItem* BMenu::_FindShortcut(char key, bool shift) const
{
	if (!IsEnabled())
		return nullptr;
	for (BMenuItem* item : fItems) {
		uint32 modifiers = 0;
		char shortcut = item->Shortcut(&modifiers);
		if (shortcut != 0 && std::tolower(static_cast<unsigned char>(shortcut)) == key
			&& ((modifiers & B_SHIFT_KEY) != 0) == shift && item->IsEnabled())
			return item;
		if (item->Submenu() != nullptr) {
			if (BMenuItem* found = item->Submenu()->_FindShortcut(key, shift))
				return found;
		}
	}
	return nullptr;
}

// Layout and drawing of a menu open as a layer

void BMenu::_LayoutItems()
{
	// The first pass finds the width of the widest item, the second stacks the lines below the top
	// frame. With a line of 18, an item, a separator and an item get rows 1 to 18, 19 to 26 and 27
	// to 44; fContentBottom is 44 and row 45 is left for the frame. These frames ignore scrolling,
	// which _ItemInLayer adds.
	const float line = LineHeight();
	float width = kMinWidth;
	for (BMenuItem* item : fItems) {
		float w = be_plain_font->StringWidth(item->Label()) + kLabelRoom;
		std::string shortcut = ShortcutText(item);
		if (!shortcut.empty())
			w += be_plain_font->StringWidth(shortcut.c_str()) + kShortcutRoom;
		if (item->Submenu() != nullptr)
			w += kArrowRoom;
		width = std::max(width, std::ceil(w));
	}
	float y = kFrameWidth;
	for (BMenuItem* item : fItems) {
		float h = item->IsSeparator() ? kSeparatorHeight : line;
		item->fFrame = BRect(kFrameWidth, y, width, y + h - 1);
		y += h;
	}
	fContentBottom = y - 1;
	fLayerFrame.right = fLayerFrame.left + width + kFrameWidth;
	fLayerFrame.bottom = fLayerFrame.top + std::max(y, kMinHeight);
}

// Moves the layer up and left as needed, and gives it the screen's full height and scroll arrows
// when it is too tall. The left and top edges are checked last, so they win if the menu is wider
// than the screen. fScrolls must be set before the clamp, as _MaxScroll depends on it.
void BMenu::_FitOnScreen()
{
	const BRect screen = fLayerScreen;
	fScrolls = fLayerFrame.Height() > screen.Height();
	if (fScrolls) {
		fLayerFrame.top = screen.top;
		fLayerFrame.bottom = screen.bottom;
	} else if (fLayerFrame.bottom > screen.bottom) {
		fLayerFrame.OffsetBy(0, screen.bottom - fLayerFrame.bottom);
	}
	if (fLayerFrame.right > screen.right)
		fLayerFrame.OffsetBy(screen.right - fLayerFrame.right, 0);
	fLayerFrame.OffsetBy(std::max(0.0f, screen.left - fLayerFrame.left),
		std::max(0.0f, screen.top - fLayerFrame.top));
	fScroll = std::clamp(fScroll, 0.0f, _MaxScroll());
}

float BMenu::_ScrollerHeight() const
{
	return fScrolls ? kScrollerHeight : 0;
}

float BMenu::_MaxScroll() const
{
	// Scrolled all the way, the last item ends just above the lower arrows.
	const float s = _ScrollerHeight();
	// With fContentBottom 500, strips of 14 and a frame Height() of 399, the limit is 500 + 28 + 1
	// - 399 = 130. The last item then ends at row 500 + 14 - 130 = 384, and the lower strip starts
	// at 385.
	return fScrolls ? std::max(0.0f, fContentBottom + 2 * s + 1 - fLayerFrame.Height()) : 0;
}

// Turns a layout frame into a position in the layer: down by the upper strip, up by the scroll
// offset. _ItemInLayerAt applies the reverse to a point, so the two must change together.
BRect BMenu::_ItemInLayer(const BMenuItem* item) const
{
	return item->fFrame.OffsetByCopy(0, _ScrollerHeight() - fScroll);
}

// Returns the direction to scroll, -1 for the upper strip and 1 for the lower one, or 0 when the
// point is on neither.
int BMenu::_ScrollerAt(BPoint inLayer) const
{
	if (!fScrolls)
		return 0;
	if (inLayer.y < kScrollerHeight)
		return -1;
	if (inLayer.y > fLayerFrame.Height() - kScrollerHeight)
		return 1;
	return 0;
}

BMenuItem* BMenu::_ItemInLayerAt(BPoint inLayer) const
{
	if (_ScrollerAt(inLayer) != 0)
		return nullptr;
	return _ItemAt(inLayer + BPoint(0, fScroll - _ScrollerHeight()));
}

// At either end the clamp leaves the offset unchanged, and the menu is not drawn again.
void BMenu::_ScrollBy(float dy)
{
	const float scroll = std::clamp(fScroll + dy, 0.0f, _MaxScroll());
	if (scroll == fScroll)
		return;
	fScroll = scroll;
	_Render();
}

// Changes only the offset; the callers render afterwards. An item starting at row 4 lies 10 above
// the strip's end at 14, so fScroll drops by 10.
void BMenu::_ScrollToItem(const BMenuItem* item)
{
	if (!fScrolls || item == nullptr)
		return;
	const BRect frame = _ItemInLayer(item);
	const float top = kScrollerHeight;
	const float bottom = fLayerFrame.Height() - kScrollerHeight;
	if (frame.top < top)
		fScroll -= top - frame.top;
	else if (frame.bottom > bottom)
		fScroll += frame.bottom - bottom;
	fScroll = std::clamp(fScroll, 0.0f, _MaxScroll());
}

// Takes a point in layout coordinates, without scrolling. A separator gives nullptr like empty
// space, so it cannot be highlighted or chosen.
BMenuItem* BMenu::_ItemAt(BPoint where) const
{
	for (BMenuItem* item : fItems) {
		if (item->fFrame.Contains(where))
			return item->IsSeparator() ? nullptr : item;
	}
	return nullptr;
}

void BMenu::_Render()
{
	if (fLayerWindow == nullptr)
		return;
	const int width = fLayerFrame.IntegerWidth() + 1;
	const int height = fLayerFrame.IntegerHeight() + 1;
	// At its window's scale, as sharp as the window's own drawing.
	const int32 scale = fLayerWindow->_Scale();
	// The image has scale times the pixels in both directions, while the device scale lets the
	// drawing below go on in unscaled layer units.
	cairo_surface_t* surface
		= cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale);
	cairo_surface_set_device_scale(surface, scale, scale);
	cairo_t* cr = cairo_create(surface);
	cairo_set_line_width(cr, kFrameWidth);
	DrawBackgroundAndFrame(cr, width, height);
	_RenderItems(cr, width, height);
	if (fScrolls)
		_RenderScrollers(cr, width, height);
	cairo_destroy(cr);
	// Cairo requires a flush before the pixels are read directly. They belong to the surface,
	// which is therefore destroyed only after SetLayer has returned.
	cairo_surface_flush(surface);
	const int32 window = fLayerWindow->_ServerId();
	DisplayServer::Get().SetLayer(window, fLayerId, fLayerFrame,
		reinterpret_cast<const uint32*>(cairo_image_surface_get_data(surface)),
		cairo_image_surface_get_stride(surface), scale);
	cairo_surface_destroy(surface);
	// Items reach from between the arrows to the screen's edges, no further.
	BRect visible = fLayerFrame.InsetByCopy(kFrameWidth, kFrameWidth);
	visible.top += _ScrollerHeight();
	visible.bottom -= _ScrollerHeight();
	_PublishItems(window, visible & fLayerScreen);
}

void BMenu::_RenderItems(cairo_t* cr, float width, float height)
{
	// Scrolled items end inside the frame, between the arrow strips.
	const float scroller = _ScrollerHeight();
	// The clip holds only until the restore, because the scroll strips drawn next lie outside it.
	cairo_save(cr);
	cairo_rectangle(cr, kFrameWidth, kFrameWidth + scroller, width - 2 * kFrameWidth,
		height - 2 * kFrameWidth - 2 * scroller);
	cairo_clip(cr);
	const MenuFont font = PlainMenuFont();
	for (BMenuItem* item : fItems) {
		const BRect f = _ItemInLayer(item);
		if (item->IsSeparator())
			DrawSeparator(cr, f);
		else
			DrawItem(cr, font, item, f, item == fHighlighted && item->IsEnabled());
	}
	cairo_restore(cr);
}

void BMenu::_RenderScrollers(cairo_t* cr, float width, float height)
{
	const double middle = width / 2.0;
	for (int direction : {-1, 1}) {
		// In a layer 200 high the upper strip covers 1 to 15 with its arrow's tip at 4 and base at
		// 11, the lower one 185 to 199 with the tip at 196 and the base at 189. An arrow turns
		// grey when there is nothing more to scroll to on its side.
		const double top = direction < 0 ? kFrameWidth : height - kFrameWidth - kScrollerHeight;
		const double bottom = top + kScrollerHeight;
		SetColor(cr, control_look::kMenuScroller);
		cairo_rectangle(cr, kFrameWidth, top, width - 2 * kFrameWidth, kScrollerHeight);
		cairo_fill(cr);
		const bool more = direction < 0 ? fScroll > 0 : fScroll < _MaxScroll();
		SetColor(cr, more ? control_look::kText : control_look::kDisabled);
		const double tip = direction < 0 ? top + kScrollArrowTipInset
										 : bottom - kScrollArrowTipInset;
		const double base = direction < 0 ? bottom - kScrollArrowBaseInset
										  : top + kScrollArrowBaseInset;
		cairo_move_to(cr, middle, tip);
		cairo_line_to(cr, middle - kScrollArrowHalfWidth, base);
		cairo_line_to(cr, middle + kScrollArrowHalfWidth, base);
		cairo_close_path(cr);
		cairo_fill(cr);
	}
}

// Opens with the top left corner at where, in window coordinates. If that runs past the screen's
// right edge, the menu is moved so that its right edge is at flipRight; NaN means there is no such
// place, and _FitOnScreen just pushes it left. The highlighted item is scrolled into view before
// the first drawing.
void BMenu::_OpenAsLayer(BWindow* window, BPoint where, float flipRight)
{
	if (fLayerId == 0)
		fLayerId = sNextLayer++;
	fLayerWindow = window;
	fLayerScreen = DisplayServer::Get().ScreenInWindow(window->_ServerId());
	fLayerFrame = BRect(where.x, where.y, where.x, where.y);
	fScroll = 0;
	_LayoutItems();
	if (fLayerFrame.right > fLayerScreen.right && !std::isnan(flipRight))
		fLayerFrame.OffsetBy(flipRight - fLayerFrame.right, 0);
	_FitOnScreen();
	_ScrollToItem(fHighlighted);
	_Render();
}

// Tracking, on the menu that the window gave the mouse and keys to

BMenu* BMenu::_LayerAt(BPoint where)
{
	// Submenus overlap their parents by a few pixels, so the search runs from the innermost layer
	// outwards.
	for (auto layer = fOpen.rbegin(); layer != fOpen.rend(); ++layer) {
		if ((*layer)->fLayerFrame.Contains(where))
			return *layer;
	}
	return nullptr;
}

// Closes the layers from index up, innermost first: 0 closes all, a layer's position plus one
// closes just what was opened from it. The tracking menu may itself be in the stack; it keeps its
// highlight here, and _CloseTracking clears it.
void BMenu::_CloseFrom(size_t index)
{
	while (fOpen.size() > index) {
		BMenu* layer = fOpen.back();
		fOpen.pop_back();
		if (layer->fLayerWindow != nullptr)
			DisplayServer::Get().RemoveLayer(layer->fLayerWindow->_ServerId(), layer->fLayerId);
		layer->fLayerWindow = nullptr;
		layer->_WithdrawItems();
		if (layer != this)
			layer->fHighlighted = nullptr;
	}
}

void BMenu::_OpenSubmenu(BMenu* parent, BMenuItem* item)
{
	BMenu* submenu = item->Submenu();
	if (submenu == nullptr || !item->IsEnabled())
		return;
	submenu->fHighlighted = nullptr;
	// The submenu starts one pixel above its item, which puts its first line level with it below
	// the frame. It overlaps the parent by 2: a parent from 100 to 200 opens it at 198, or with
	// its right edge at 102 if there is no room on the right.
	submenu->_OpenAsLayer(_OwnerWindow(), BPoint(parent->fLayerFrame.right - 2, parent->fLayerFrame.top + parent->_ItemInLayer(item).top - 1),
		parent->fLayerFrame.left + 2);
	fOpen.push_back(submenu);
}

void BMenu::_OpenItem(BMenuItem* item)
{
	_OpenSubmenu(this, item);
}

void BMenu::_CloseTracking()
{
	_CloseFrom(0);
	fHighlighted = nullptr;
	fSticky = false;
	if (BWindow* window = _OwnerWindow())
		window->_CloseMenu(this);
	if (Window() != nullptr)
		Invalidate();
	if (fOwner != nullptr)
		fOwner->Invalidate();
}

// The menus are taken down before the item is invoked, so its action does not run with tracking
// still on.
void BMenu::_ItemChosen(BMenuItem* item)
{
	_CloseTracking();
	item->_InvokeFromMenu();
}

// Handles both ways of using a menu, with where in window coordinates. Press, drag and release
// chooses the item under the release, because fDragged is set. A plain click opens the menu, and
// its release only sets fSticky, which keeps the menu open until a later click chooses an item or
// lands outside.
void BMenu::_TrackMouse(uint32 what, BPoint where, uint32 buttons)
{
	// A hand's tremor is no drag: from a press at x 10, moving to 12 still counts as a click, 13
	// as a drag.
	constexpr float kSlack = 2;
	if (what == B_MOUSE_MOVED && buttons != 0 && (std::fabs(where.x - fPressedAt.x) > kSlack || std::fabs(where.y - fPressedAt.y) > kSlack))
		fDragged = true;
	if (BMenu* layer = _LayerAt(where)) {
		const BPoint inLayer = where - layer->fLayerFrame.LeftTop();
		if (int direction = layer->_ScrollerAt(inLayer)) {
			// Pressed, or passed over with the button down, an arrow scrolls.
			if (what == B_MOUSE_DOWN || (what == B_MOUSE_MOVED && buttons != 0)) {
				auto at = std::find(fOpen.begin(), fOpen.end(), layer);
				// Submenus opened from this layer close first, since the items they hang from are
				// about to move.
				_CloseFrom(size_t(at - fOpen.begin()) + 1);
				layer->_ScrollBy(direction * LineHeight());
			}
			if (what == B_MOUSE_UP)
				fSticky = true;
			return;
		}
		BMenuItem* item = layer->_ItemInLayerAt(inLayer);
		// Acts only when the highlight changes, so moving within one item does not close and
		// reopen its submenu. Between items the highlight becomes null, and the deeper layers
		// close too.
		if (item != layer->fHighlighted) {
			layer->fHighlighted = item;
			auto at = std::find(fOpen.begin(), fOpen.end(), layer);
			_CloseFrom(size_t(at - fOpen.begin()) + 1);
			if (item != nullptr && item->Submenu() != nullptr)
				_OpenSubmenu(layer, item);
			layer->_Render();
		}
		if (what == B_MOUSE_DOWN)
			fSticky = true;
		// Items with a submenu and disabled items are not chosen; the release leaves the menu open
		// instead.
		if (what == B_MOUSE_UP && item != nullptr && item->IsEnabled()
			&& item->Submenu() == nullptr && (fSticky || fDragged))
			_ItemChosen(item);
		else if (what == B_MOUSE_UP)
			fSticky = true;
		return;
	}
	if (Window() != nullptr && ConvertToWindow(Bounds()).Contains(where)) {
		// Over the menu bar itself.
		BMenuItem* item = _ItemAt(ConvertFromWindow(where));
		// A second press on the title whose menu is open closes it. fSticky tells it from the
		// press that opened the menu, whose release has not come yet.
		if (what == B_MOUSE_DOWN && item != nullptr && item == fHighlighted && fSticky) {
			_CloseTracking();
			return;
		}
		if (item != nullptr && item != fHighlighted) {
			fHighlighted = item;
			_CloseFrom(0);
			_OpenItem(item);
			Invalidate();
		}
		if (what == B_MOUSE_UP)
			fSticky = true;
		return;
	}
	// Outside the layers and the bar, a press ends the tracking, while a release leaves the menus
	// open for the next click.
	if (what == B_MOUSE_DOWN)
		_CloseTracking();
	else if (what == B_MOUSE_UP)
		fSticky = true;
}

// With the pointer off the layers, the wheel goes to the innermost one. A menu that fits on the
// screen ignores it.
void BMenu::_TrackWheel(BPoint where, float lines)
{
	BMenu* layer = _LayerAt(where);
	if (layer == nullptr && !fOpen.empty())
		layer = fOpen.back();
	if (layer == nullptr || !layer->fScrolls)
		return;
	auto at = std::find(fOpen.begin(), fOpen.end(), layer);
	_CloseFrom(size_t(at - fOpen.begin()) + 1);
	layer->_ScrollBy(lines * LineHeight());
}

void BMenu::_TrackKey(char byte)
{
	BMenu* layer = fOpen.empty() ? nullptr : fOpen.back();
	// Moves the highlight to the next enabled item, wrapping at the ends: of 5 items, down from 4
	// gives (4 + 1 + 5) % 5 = 0 and up from 0 gives 4. Without a highlight it starts at the end it
	// is moving from. At most count tries are made, so a menu with nothing to select ends the loop
	// unchanged.
	auto step = [](BMenu* menu, int direction) {
		const int32 count = menu->CountItems();
		int32 index = menu->IndexOf(menu->fHighlighted);
		for (int32 n = 0; n < count; n++) {
			index = index < 0 ? (direction > 0 ? 0 : count - 1)
							  : (index + direction + count) % count;
			BMenuItem* item = menu->ItemAt(index);
			if (!item->IsSeparator() && item->IsEnabled()) {
				menu->fHighlighted = item;
				break;
			}
		}
		menu->_ScrollToItem(menu->fHighlighted);
		menu->_Render();
	};
	// Only a menu that sits in a window as a view, a bar, can move sideways from title to title.
	const bool bar = Window() != nullptr;
	switch (byte) {
		case B_ESCAPE:
			_CloseTracking();
			break;
		case B_DOWN_ARROW:
		case B_UP_ARROW:
			if (layer != nullptr) {
				auto at = std::find(fOpen.begin(), fOpen.end(), layer);
				_CloseFrom(size_t(at - fOpen.begin()) + 1);
				step(layer, byte == B_DOWN_ARROW ? 1 : -1);
			}
			break;
		case B_RIGHT_ARROW:
			if (layer != nullptr && layer->fHighlighted != nullptr
				&& layer->fHighlighted->Submenu() != nullptr) {
				_OpenSubmenu(layer, layer->fHighlighted);
				// Opening cleared the submenu's highlight, so this step lands on its first enabled
				// item.
				step(fOpen.back(), 1);
			} else if (bar && CountItems() > 0) {
				// With nothing highlighted IndexOf gives -1, and the first title is taken; after
				// the last title the modulo returns to the first.
				fHighlighted = ItemAt((IndexOf(fHighlighted) + 1) % CountItems());
				_CloseFrom(0);
				_OpenItem(fHighlighted);
				Invalidate();
			}
			break;
		case B_LEFT_ARROW:
			// Left first backs out of a submenu. When a single layer is open, it goes to the
			// previous title instead: from 0 of 4 to (0 + 4 - 1) % 4 = 3.
			if (fOpen.size() > 1) {
				_CloseFrom(fOpen.size() - 1);
			} else if (bar && CountItems() > 0) {
				fHighlighted = ItemAt((IndexOf(fHighlighted) + CountItems() - 1) % CountItems());
				_CloseFrom(0);
				_OpenItem(fHighlighted);
				Invalidate();
			}
			break;
		case B_ENTER:
		case B_SPACE:
			if (layer != nullptr && layer->fHighlighted != nullptr) {
				// Enter and Space open a submenu as the right arrow does, and choose any other
				// item. The pointer is kept because closing the layers clears their highlights.
				BMenuItem* item = layer->fHighlighted;
				if (item->Submenu() != nullptr) {
					_OpenSubmenu(layer, item);
					step(fOpen.back(), 1);
				} else {
					_ItemChosen(item);
				}
			}
			break;
		default:
			break;
	}
}
