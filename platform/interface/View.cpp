/*
 * Implements a node of a window's view tree: its place among parent and children, its geometry and
 * scrolling, its drawing state and its drawing. A drawing call works out the rectangles it may
 * touch with _Clip, opens a DrawScope on the window's cairo context, a printed page or a picture
 * being recorded, draws in view coordinates, and reports the touched area to the window. Updates
 * come down through _DrawTree and printing through _PrintTree, parents before children. Changes of
 * frame, scroll position or window must be followed by _Place or _PlaceTree, which refresh the
 * copies that _Placement hands out under a lock.
 */
#include <interface/View.h>

#include <app/Message.h>
#include <interface/Bitmap.h>
#include <interface/FontLibrary.h>
#include <interface/Picture.h>
#include <interface/Region.h>
#include <interface/TextShaper.h>
#include <interface/ScrollBar.h>
#include <interface/Window.h>
#include <server/DisplayServer.h>

#include <algorithm>
#include <mutex>
#include <cmath>
#include <cstring>

namespace {

// _Fill takes these as a plain int and picks the path to build by them.
enum Shape {
	kRect,
	kRoundRect,
	kEllipse
};

// The alpha of c is left out, so whatever is drawn with this source is opaque.
void SetSource(cairo_t* cr, rgb_color c)
{
	cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

// Palette look-up table in the back buffer's pixel format.
const uint32* PaletteTable()
{
	// Built on first use and kept, so later changes to the system palette don't show here. The top
	// byte is 0xff, which makes every entry opaque: red 255, green 128, blue 0 becomes 0xffff8000.
	static const auto table = [] {
		std::vector<uint32> t(256);
		const rgb_color* colors = system_colors()->color_list;
		for (int i = 0; i < 256; i++)
			t[i] = 0xff000000u | uint32(colors[i].red) << 16 | uint32(colors[i].green) << 8 | colors[i].blue;
		return t;
	}();
	return table.data();
}

// One row of palette indices to pixels; restrict lets the compiler keep
// the table and both rows apart, four pixels at a time.
void CopyRow(const uint8* __restrict from, uint32* __restrict to, int32 count,
	const uint32* __restrict table)
{
	int32 x = 0;
	// With a count of 10 this runs twice, for pixels 0 to 7, and the loop below it does the last
	// two.
	for (; x + 4 <= count; x += 4) {
		const uint32 a = table[from[x]], b = table[from[x + 1]];
		const uint32 c = table[from[x + 2]], d = table[from[x + 3]];
		to[x] = a;
		to[x + 1] = b;
		to[x + 2] = c;
		to[x + 3] = d;
	}
	for (; x < count; x++)
		to[x] = table[from[x]];
}

// One row of palette indices to a row of device pixels, each index as
// scale pixels side by side (a picture is as sharp at any scale). Over
// keeps the pixels under transparent indices.
void PaintRow(const uint8* __restrict from, uint32* __restrict to, int32 count,
	const uint32* __restrict table, int32 scale, bool over)
{
	// With one device pixel an index and nothing to skip, the faster row copy gives the same
	// result.
	if (scale == 1 && !over) {
		CopyRow(from, to, count, table);
		return;
	}
	for (int32 x = 0; x < count; x++) {
		if (over && from[x] == B_TRANSPARENT_8_BIT)
			continue;
		const uint32 pixel = table[from[x]];
		// At scale 2 the index at x = 3 fills device pixels 6 and 7.
		for (int32 k = 0; k < scale; k++)
			to[x * scale + k] = pixel;
	}
}

// Rounds outward, so no partly covered pixel is lost: (1.2, 1.2, 3.5, 3.5) becomes (1, 1, 4, 4).
// Right and bottom name the last pixel inside, here as in the rest of the drawing code.
BRect Whole(BRect r)
{
	return BRect(std::floor(r.left), std::floor(r.top), std::ceil(r.right), std::ceil(r.bottom));
}

// Cuts cut out of every rectangle of rects (whole pixels), leaving at most
// four pieces of each: no allocation once rects has grown.
void Subtract(std::vector<BRect>* rects, BRect cut)
{
	// The count is taken before the loop because pieces are added at the end. They lie outside cut
	// already and need no second look.
	const size_t count = rects->size();
	for (size_t i = 0; i < count; i++) {
		// This has to be a copy: push_back below may move the vector's storage, and the entry
		// itself is overwritten with an invalid rectangle before the pieces are made.
		const BRect r = (*rects)[i];
		if (!r.Intersects(cut))
			continue;
		(*rects)[i] = BRect();
		// The strips above and below take the full width, those at the sides just the height they
		// share with cut, so pieces don't overlap. Cutting (3, 3, 5, 5) out of (0, 0, 9, 9) leaves
		// (0, 0, 9, 2), (0, 6, 9, 9), (0, 3, 2, 5) and (6, 3, 9, 5).
		if (r.top < cut.top)
			rects->push_back(BRect(r.left, r.top, r.right, cut.top - 1));
		if (r.bottom > cut.bottom)
			rects->push_back(BRect(r.left, cut.bottom + 1, r.right, r.bottom));
		const float top = std::max(r.top, cut.top), bottom = std::min(r.bottom, cut.bottom);
		if (r.left < cut.left)
			rects->push_back(BRect(r.left, top, cut.left - 1, bottom));
		if (r.right > cut.right)
			rects->push_back(BRect(cut.right + 1, top, r.right, bottom));
	}
	// Drops the entries that were replaced by their pieces, or that cut covered whole.
	rects->erase(std::remove_if(rects->begin(), rects->end(),
					 [](const BRect& r) { return !r.IsValid(); }),
		rects->end());
}

// The clip of the drawing operation under way on this thread: one at a time,
// and its storage stays, so drawing allocates nothing.
std::vector<BRect>& ClipRects()
{
	// One vector a thread, so threads drawing at the same time don't share a clip. Within a thread
	// a second operation refills the same vector, so one must not be started while the clip of
	// another is still needed.
	thread_local std::vector<BRect> rects;
	return rects;
}

// Guards every view's placement copies; held only to copy them.
std::mutex sPlacementLock;

}  // namespace

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
	: BHandler(name),
	  fFrame(frame),
	  fResizingMode(resizingMode),
	  fFlags(flags),
	  fViewColor({255, 255, 255, 255}),
	  fHighColor({0, 0, 0, 255}),
	  fLowColor({255, 255, 255, 255}),
	  fFont(be_plain_font)
{
}

BView::~BView()
{
	// A picture still being recorded belongs to the view and goes with it; without one this
	// deletes null, which does nothing.
	delete EndPicture();
	for (BScrollBar* bar : fScrollBars) {
		if (bar != nullptr)
			bar->SetTarget(nullptr);
	}
	// Done while the children are still in the list, so that _Detach and _SetWindow(nullptr) in
	// RemoveChild reach the whole subtree.
	if (fParent != nullptr)
		fParent->RemoveChild(this);
	// Clearing fParent first keeps the child's destructor from calling RemoveChild on this half
	// destroyed view.
	for (BView* child : std::vector<BView*>(fChildren)) {
		child->fParent = nullptr;
		delete child;
	}
}

void BView::AttachedToWindow() {}
void BView::AllAttached() {}
void BView::DetachedFromWindow() {}
void BView::AllDetached() {}
void BView::Draw(BRect) {}
void BView::DrawAfterChildren(BRect) {}
void BView::MouseDown(BPoint) {}
void BView::MouseUp(BPoint) {}
void BView::MouseMoved(BPoint, uint32, const BMessage*) {}
void BView::KeyUp(const char*, int32) {}
void BView::Pulse() {}
void BView::FrameMoved(BPoint) {}
void BView::FrameResized(float, float) {}

void BView::WindowActivated(bool active)
{
	// Loops that call hooks run over a copy of the list, because a hook may add or remove children
	// and make iterators into fChildren invalid.
	for (BView* child : std::vector<BView*>(fChildren))
		child->WindowActivated(active);
}

uint32 BView::_MessageModifiers() const
{
	// Prefers the modifiers stored in the message being handled, which belong to that event, over
	// those held by now. The live state serves when there is no message or it has no such field.
	BMessage* message = fWindow != nullptr ? fWindow->CurrentMessage() : nullptr;
	int32 held = 0;
	if (message != nullptr && message->FindInt32("modifiers", &held) == B_OK)
		return uint32(held);
	return modifiers();
}

void BView::KeyDown(const char* bytes, int32 numBytes)
{
	// Tab moves the focus on, Shift+Tab back, unless a view takes it itself.
	const uint32 held = _MessageModifiers();
	// Tab together with Command or Control is left alone. The argument to _Navigate is true for
	// going back, so Shift+Tab passes true.
	if (numBytes > 0 && bytes[0] == B_TAB && fWindow != nullptr
		&& (held & (B_COMMAND_KEY | B_CONTROL_KEY)) == 0)
		fWindow->_Navigate((held & B_SHIFT_KEY) != 0);
}

bool BView::WantsKey(const char*, int32) const
{
	return false;
}

void BView::MakeFocus(bool focus)
{
	if (fWindow == nullptr)
		return;
	// Giving up the focus has an effect just when this view holds it, so MakeFocus(false) can't
	// take it from another view.
	if (focus)
		fWindow->_SetFocus(this);
	else if (fWindow->CurrentFocus() == this)
		fWindow->_SetFocus(nullptr);
}

void BView::MessageReceived(BMessage* message)
{
	BHandler::MessageReceived(message);
}

// The tree

void BView::AddChild(BView* child, BView* before)
{
	// A child that still has a parent is refused without a word; it must be removed there first.
	if (child == nullptr || child->fParent != nullptr || child == this)
		return;
	// When before is null or not a child of this view, find returns the end and the child is
	// appended, on top of its siblings. Otherwise it goes in front of before in the list, which
	// puts it underneath.
	auto at = std::find(fChildren.begin(), fChildren.end(), before);
	fChildren.insert(at, child);
	child->fParent = this;
	if (fWindow != nullptr) {
		// The whole subtree gets its window before the first hook runs, so AttachedToWindow can
		// already use Window() and the coordinate conversions, also of its children.
		child->_SetWindow(fWindow);
		child->_Attach();
		child->Invalidate();
	}
}

bool BView::RemoveChild(BView* child)
{
	auto at = std::find(fChildren.begin(), fChildren.end(), child);
	if (child == nullptr || at == fChildren.end())
		return false;
	if (fWindow != nullptr) {
		// Invalidating and detaching need the window, so both come before _SetWindow(nullptr). The
		// child's frame is in this view's coordinates, so the area it covered is redrawn by this
		// view.
		Invalidate(child->Frame());
		child->_Detach();
		child->_SetWindow(nullptr);
	}
	// Searched for again, since the detach hooks may have changed the list and left the first
	// iterator invalid.
	fChildren.erase(std::find(fChildren.begin(), fChildren.end(), child));
	child->fParent = nullptr;
	return true;
}

bool BView::RemoveSelf()
{
	return fParent != nullptr && fParent->RemoveChild(this);
}

int32 BView::CountChildren() const
{
	return int32(fChildren.size());
}

BView* BView::ChildAt(int32 index) const
{
	return index >= 0 && index < int32(fChildren.size()) ? fChildren[index] : nullptr;
}

BView* BView::NextSibling() const
{
	if (fParent == nullptr)
		return nullptr;
	auto& siblings = fParent->fChildren;
	auto at = std::find(siblings.begin(), siblings.end(), this);
	return at + 1 < siblings.end() ? *(at + 1) : nullptr;
}

BView* BView::PreviousSibling() const
{
	if (fParent == nullptr)
		return nullptr;
	auto& siblings = fParent->fChildren;
	auto at = std::find(siblings.begin(), siblings.end(), this);
	return at != siblings.begin() ? *(at - 1) : nullptr;
}

BView* BView::Parent() const
{
	// The window's own top view is nobody's child as far as programs go.
	return fParent != nullptr && (fWindow == nullptr || fParent != fWindow->_TopView())
		? fParent
		: nullptr;
}

BWindow* BView::Window() const
{
	return fWindow;
}

// Searches depth first: a child's own name, then its whole subtree, then the next child. The view
// it is called on isn't compared, and with equal names the first one met wins.
BView* BView::FindView(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	for (BView* child : fChildren) {
		if (child->Name() != nullptr && std::strcmp(child->Name(), name) == 0)
			return child;
		if (BView* found = child->FindView(name))
			return found;
	}
	return nullptr;
}

void BView::_SetWindow(BWindow* window)
{
	// Has to come before fWindow is overwritten, as the old window is the one to sign off from.
	if (fWindow != nullptr && window == nullptr)
		fWindow->RemoveHandler(this);
	fWindow = window;
	if (window != nullptr)
		window->AddHandler(this);
	// Needs the new fWindow. A view taken out of its window is stored with window 0, which
	// _Placement reports as false.
	_Place();
	for (BView* child : fChildren)
		child->_SetWindow(window);
}

// Stores where the view lies for callers of _Placement. The values are worked out before the lock
// is taken, since ConvertToWindow walks up the parents. Without this call after a change of
// window, frame or scroll position, _Placement would go on returning the old place.
void BView::_Place()
{
	const int32 window = fWindow != nullptr ? fWindow->_ServerId() : 0;
	const BPoint offset = ConvertToWindow(BPoint(0, 0));
	const BRect bounds = Bounds();
	std::lock_guard<std::mutex> lock(sPlacementLock);
	fPlacedWindow = window;
	fPlacedOffset = offset;
	fPlacedBounds = bounds;
}

// The offset in the window depends on every ancestor, so a view that moves or scrolls has to
// refresh its whole subtree, not just itself.
void BView::_PlaceTree()
{
	_Place();
	for (BView* child : fChildren)
		child->_PlaceTree();
}

// The outputs are written in either case; the result tells whether they mean a place in a window.
// All three are read under one lock and so belong together.
bool BView::_Placement(int32* window, BPoint* offset, BRect* bounds) const
{
	std::lock_guard<std::mutex> lock(sPlacementLock);
	*window = fPlacedWindow;
	*offset = fPlacedOffset;
	*bounds = fPlacedBounds;
	return fPlacedWindow != 0;
}

// AttachedToWindow runs from parent to child and AllAttached from child to parent, so in
// AllAttached a view finds its whole subtree attached. fWindow must be set by then.
void BView::_Attach()
{
	if ((fFlags & B_PULSE_NEEDED) != 0)
		fWindow->_PulseMayBeWanted();
	AttachedToWindow();
	for (BView* child : std::vector<BView*>(fChildren))
		child->_Attach();
	AllAttached();
}

void BView::_Detach()
{
	// The window hears of the removal before any hook of this view runs. fWindow stays set until
	// the caller clears it, so the hooks can still use it.
	if (fWindow != nullptr)
		fWindow->_ViewRemoved(this);
	DetachedFromWindow();
	for (BView* child : std::vector<BView*>(fChildren))
		child->_Detach();
	AllDetached();
}

// Geometry

BRect BView::Frame() const
{
	return fFrame;
}

// The scroll position is the left top corner. A frame of (10, 10, 109, 59) scrolled to (0, 20) has
// bounds of (0, 20, 99, 69), which is 100 by 50 pixels as both edges count.
BRect BView::Bounds() const
{
	return BRect(fScroll.x, fScroll.y, fScroll.x + fFrame.Width(), fScroll.y + fFrame.Height());
}

// Does what follows from a new frame. The caller has already set fFrame and passes the one before
// it.
void BView::_FrameChanged(BRect oldFrame)
{
	if (fParent != nullptr && fWindow != nullptr) {
		// Both places need redrawing by the parent: the old one that is uncovered and the new one
		// that is covered.
		fParent->Invalidate(oldFrame);
		fParent->Invalidate(fFrame);
	}
	const bool moved = oldFrame.LeftTop() != fFrame.LeftTop();
	const bool resized = oldFrame.Width() != fFrame.Width() || oldFrame.Height() != fFrame.Height();
	// A move shifts the whole subtree in the window. Growing or shrinking at the right and bottom
	// leaves the children's offsets alone, so this view's own copy is enough; children that follow
	// the resize refresh theirs on their own way through here.
	if (moved)
		_PlaceTree();
	else if (resized)
		_Place();
	if (resized) {
		// Children are laid out before FrameResized is called, so the hook sees them in their new
		// places and has the last word on them.
		for (BView* child : std::vector<BView*>(fChildren)) {
			child->_ParentResized(fFrame.Width() - oldFrame.Width(),
				fFrame.Height() - oldFrame.Height());
		}
	}
	if ((fFlags & B_FRAME_EVENTS) != 0 && fWindow != nullptr) {
		if (moved)
			FrameMoved(fFrame.LeftTop());
		if (resized)
			FrameResized(fFrame.Width(), fFrame.Height());
	}
}

// The resizing mode holds four fields of four bits, from the top: left, top, right, bottom. Each
// names the parent's edge which that edge of the view follows. When the parent grows by 20, a left
// edge tied to the left stays and a right edge tied to the right moves by 20, so the view widens
// by 20; with both tied to the centre it moves by 10 and keeps its width.
void BView::_ParentResized(float dx, float dy)
{
	auto follow = [](uint32 rule, float d) {
		switch (rule) {
			case _VIEW_RIGHT_:
			case _VIEW_BOTTOM_:
				return d;
			case _VIEW_CENTER_:
				return d / 2;
			default:
				return 0.0f;
		}
	};
	BRect old = fFrame;
	fFrame.left += follow(fResizingMode >> 12 & 0xf, dx);
	fFrame.top += follow(fResizingMode >> 8 & 0xf, dy);
	fFrame.right += follow(fResizingMode >> 4 & 0xf, dx);
	fFrame.bottom += follow(fResizingMode & 0xf, dy);
	// Views whose edges all stayed put stop here, so neither they nor their children are redrawn
	// or told anything.
	if (fFrame != old)
		_FrameChanged(old);
}

void BView::MoveBy(float dx, float dy)
{
	BRect old = fFrame;
	fFrame.OffsetBy(dx, dy);
	_FrameChanged(old);
}

void BView::MoveTo(BPoint where)
{
	MoveBy(where.x - fFrame.left, where.y - fFrame.top);
}

void BView::MoveTo(float x, float y)
{
	MoveTo(BPoint(x, y));
}

void BView::ResizeBy(float dx, float dy)
{
	BRect old = fFrame;
	fFrame.right += dx;
	fFrame.bottom += dy;
	_FrameChanged(old);
}

void BView::ResizeTo(float width, float height)
{
	ResizeBy(width - fFrame.Width(), height - fFrame.Height());
}

void BView::ScrollBy(float dx, float dy)
{
	ScrollTo(BPoint(fScroll.x + dx, fScroll.y + dy));
}

void BView::ScrollTo(BPoint where)
{
	// Also ends the round trip with a scroll bar: one that answers _TargetScrolled by scrolling
	// its target to the same place gets no further than this.
	if (where == fScroll)
		return;
	fScroll = where;
	// The children's frames don't change, but their offsets in the window do. The whole visible
	// area is then redrawn.
	_PlaceTree();
	Invalidate();
	for (BScrollBar* bar : fScrollBars) {
		if (bar != nullptr)
			bar->_TargetScrolled(bar->Orientation() == B_HORIZONTAL ? where.x : where.y);
	}
}

BScrollBar* BView::ScrollBar(orientation direction) const
{
	// Slot 0 is the horizontal bar and slot 1 the vertical one; either may be null.
	return fScrollBars[direction == B_HORIZONTAL ? 0 : 1];
}

void BView::GetPreferredSize(float* width, float* height)
{
	// Either pointer may be null when just one measure is wanted.
	if (width != nullptr)
		*width = fFrame.Width();
	if (height != nullptr)
		*height = fFrame.Height();
}

void BView::ResizeToPreferred()
{
	float width, height;
	GetPreferredSize(&width, &height);
	ResizeTo(width, height);
}

// Takes off the scroll position and adds the frame's corner. With a scroll of (0, 20) and a frame
// starting at (10, 10), the point (5, 25) lands on (15, 15) in the parent. ConvertFromParent is
// the exact reverse.
BPoint BView::ConvertToParent(BPoint p) const
{
	return BPoint(p.x - fScroll.x + fFrame.left, p.y - fScroll.y + fFrame.top);
}

BRect BView::ConvertToParent(BRect r) const
{
	return BRect(ConvertToParent(r.LeftTop()), ConvertToParent(r.RightBottom()));
}

BPoint BView::ConvertFromParent(BPoint p) const
{
	return BPoint(p.x - fFrame.left + fScroll.x, p.y - fFrame.top + fScroll.y);
}

BRect BView::ConvertFromParent(BRect r) const
{
	return BRect(ConvertFromParent(r.LeftTop()), ConvertFromParent(r.RightBottom()));
}

// Climbs to the root, adding a step for each ancestor. It uses fParent and not Parent(), which
// hides the window's top view and would lose that view's own offset.
BPoint BView::ConvertToWindow(BPoint p) const
{
	BPoint result = ConvertToParent(p);
	return fParent != nullptr ? fParent->ConvertToWindow(result) : result;
}

BRect BView::ConvertToWindow(BRect r) const
{
	return BRect(ConvertToWindow(r.LeftTop()), ConvertToWindow(r.RightBottom()));
}

BPoint BView::ConvertFromWindow(BPoint p) const
{
	// The way down has to start at the root, so the parents convert first and this view last.
	BPoint inParent = fParent != nullptr ? fParent->ConvertFromWindow(p) : p;
	return ConvertFromParent(inParent);
}

BPoint BView::ConvertToScreen(BPoint p) const
{
	BPoint w = ConvertToWindow(p);
	// Without a window the result stays in the coordinates of the topmost view.
	return fWindow != nullptr ? fWindow->ConvertToScreen(w) : w;
}

BRect BView::ConvertToScreen(BRect r) const
{
	return BRect(ConvertToScreen(r.LeftTop()), ConvertToScreen(r.RightBottom()));
}

BPoint BView::ConvertFromScreen(BPoint p) const
{
	return ConvertFromWindow(fWindow != nullptr ? fWindow->ConvertFromScreen(p) : p);
}

BRect BView::ConvertFromScreen(BRect r) const
{
	return BRect(ConvertFromScreen(r.LeftTop()), ConvertFromScreen(r.RightBottom()));
}

void BView::SetFlags(uint32 flags)
{
	fFlags = flags;
	// Setting the flag on a view already in a window has to be reported here, since _Attach, which
	// does so otherwise, has already run.
	if ((flags & B_PULSE_NEEDED) != 0 && fWindow != nullptr)
		fWindow->_PulseMayBeWanted();
}

uint32 BView::Flags() const
{
	return fFlags;
}

void BView::SetResizingMode(uint32 mode)
{
	fResizingMode = mode;
}

uint32 BView::ResizingMode() const
{
	return fResizingMode;
}

void BView::Show()
{
	// Hides are counted: after two calls of Hide it takes two of Show. The view is redrawn when
	// the count is back at zero.
	if (--fHidden == 0) {
		Invalidate();
		if (fWindow != nullptr)
			fWindow->_PulseMayBeWanted();
	}
}

void BView::Hide()
{
	// Just the first Hide has anything to do. The count is raised by now, so this view's own
	// Invalidate would return early; the parent redraws the area instead.
	if (fHidden++ == 0 && fWindow != nullptr) {
		if (fParent != nullptr)
			fParent->Invalidate(fFrame);
		BView* focus = fWindow->CurrentFocus();
		// A hidden view must not keep the keyboard, so if the focus is this view or lies anywhere
		// beneath it, it is given up.
		for (BView* v = focus; v != nullptr; v = v->fParent) {
			if (v == this) {
				focus->MakeFocus(false);
				break;
			}
		}
	}
}

// Hidden counts as itself, an ancestor or the window being hidden. _IsVisibleInWindow differs in
// that it ignores the window's own state and is false without a window.
bool BView::IsHidden() const
{
	for (const BView* v = this; v != nullptr; v = v->fParent) {
		if (v->fHidden > 0)
			return true;
	}
	return fWindow != nullptr && fWindow->IsHidden();
}

bool BView::IsFocus() const
{
	return fWindow != nullptr && fWindow->CurrentFocus() == this;
}

bool BView::_IsVisibleInWindow() const
{
	for (const BView* v = this; v != nullptr; v = v->fParent) {
		if (v->fHidden > 0)
			return false;
	}
	return fWindow != nullptr;
}

// Drawing state

void BView::SetViewColor(rgb_color color)
{
	// Nothing is redrawn here; the colour shows with the next update. With an alpha of 0,
	// _DrawTree paints no background at all.
	fViewColor = color;
}

rgb_color BView::ViewColor() const
{
	return fViewColor;
}

void BView::SetHighColor(rgb_color color)
{
	fHighColor = color;
}

rgb_color BView::HighColor() const
{
	return fHighColor;
}

void BView::SetLowColor(rgb_color color)
{
	fLowColor = color;
}

rgb_color BView::LowColor() const
{
	return fLowColor;
}

void BView::SetFont(const BFont* font, uint32 mask)
{
	if (font == nullptr)
		return;
	// The mask picks what is taken over, so a size can be set without touching family and style,
	// and the other way round.
	if ((mask & B_FONT_FAMILY_AND_STYLE) != 0) {
		font_family family;
		font_style style;
		font->GetFamilyAndStyle(&family, &style);
		fFont.SetFamilyAndStyle(family, style);
	}
	if ((mask & B_FONT_SIZE) != 0)
		fFont.SetSize(font->Size());
}

void BView::GetFont(BFont* font) const
{
	if (font != nullptr)
		*font = fFont;
}

void BView::SetFontSize(float size)
{
	fFont.SetSize(size);
}

void BView::SetPenSize(float size)
{
	fPenSize = std::max(0.0f, size);
}

float BView::PenSize() const
{
	return fPenSize;
}

void BView::SetDrawingMode(drawing_mode mode)
{
	fDrawingMode = mode;
}

drawing_mode BView::DrawingMode() const
{
	return fDrawingMode;
}

void BView::MovePenTo(BPoint where)
{
	fPen = where;
}

void BView::MovePenBy(float dx, float dy)
{
	fPen.x += dx;
	fPen.y += dy;
}

BPoint BView::PenLocation() const
{
	return fPen;
}

// Drawing

rgb_color BView::_Color(pattern p) const
{
	// Patterns are reduced to one flat colour. The mixed pattern gives the average of high and
	// low, so 0 and 255 make 127; any pattern not tested for here is drawn in the high colour.
	if (std::memcmp(&p, &B_SOLID_LOW, sizeof(p)) == 0)
		return fLowColor;
	if (std::memcmp(&p, &B_MIXED_COLORS, sizeof(p)) == 0) {
		return {uint8((fHighColor.red + fLowColor.red) / 2),
			uint8((fHighColor.green + fLowColor.green) / 2),
			uint8((fHighColor.blue + fLowColor.blue) / 2), 255};
	}
	return fHighColor;
}

// The parts of the window this view may draw on: its visible area without
// its visible children, within the update being drawn.
void BView::_Clip(std::vector<BRect>* rects, const BRect* within) const
{
	rects->clear();
	// A page or picture has its own clip, in its own coordinates, and isn't limited by the window,
	// the update or the children, which print later over their parent.
	if (fPrint != nullptr) {
		rects->push_back(fPrint->clip);
		return;
	}
	if (!_IsVisibleInWindow() || fWindow->_IsClosing())
		return;
	// A view may reach beyond its parent, so its bounds are cut with those of every ancestor
	// before rounding to whole pixels.
	BRect visible = ConvertToWindow(Bounds());
	for (const BView* v = fParent; v != nullptr; v = v->fParent)
		visible = visible & v->ConvertToWindow(v->Bounds());
	visible = Whole(visible);
	// Only what the operation draws on: fewer children to cut out.
	if (within != nullptr)
		visible = visible & Whole(*within);
	if (!visible.IsValid())
		return;
	// Outside an update the view may draw on all of its visible area at once.
	if (!fInUpdate) {
		rects->push_back(visible);
	} else {
		// Only the rectangles of the update, not the box around them.
		const DisplayServerRect inside{int32(visible.left), int32(visible.top),
			int32(visible.right), int32(visible.bottom)};
		// fUpdateClip points at the region passed to _DrawTree and may be followed just while
		// fInUpdate is set.
		for (const DisplayServerRect& u : *fUpdateClip) {
			const DisplayServerRect r = u & inside;
			if (r.IsValid())
				rects->push_back(BRect(r.left, r.top, r.right, r.bottom));
		}
	}
	for (const BView* child : fChildren) {
		// Children's frames are in this view's (scrolled) coordinates.
		if (child->fHidden == 0)
			Subtract(rects, Whole(ConvertToWindow(child->fFrame)));
	}
}

namespace {

// Sets up the cairo context (the window's, or a print page's) for one
// drawing operation of a view.
struct DrawScope {
	// Stays null when the clip is empty, which tells the caller that there is nothing to draw.
	cairo_t* cr = nullptr;
	const std::vector<BRect>& clip;	 // window coordinates

	DrawScope(cairo_t* target, const std::vector<BRect>& clipRects, BPoint origin)
		: clip(clipRects)
	{
		if (clip.empty())
			return;
		cr = target;
		// The clip is set before the translation because its rectangles are in window or page
		// coordinates; what the caller draws afterwards is in the view's own. As all rectangles
		// form one path, the clip is their union. The added 1 turns the last pixel into an outer
		// edge: 0 to 9 is 10 wide.
		cairo_save(cr);
		cairo_new_path(cr);
		for (const BRect& r : clip)
			cairo_rectangle(cr, r.left, r.top, r.Width() + 1, r.Height() + 1);
		cairo_clip(cr);
		cairo_new_path(cr);
		cairo_translate(cr, origin.x, origin.y);
	}
	~DrawScope()
	{
		// Undoes clip, translation, colour and font together, so the shared context is as it was
		// for the next operation.
		if (cr != nullptr)
			cairo_restore(cr);
	}

	// Tells the window what was drawn (window coordinates), clip by clip
	// rectangle, so the present copies no more than that.
	void Touch(BWindow* window, BRect drawn) const
	{
		if (window == nullptr)	// a picture recorded by a view of no window
			return;
		for (const BRect& r : clip)
			window->_Touch(drawn & r);
	}
};

}  // namespace

// Fills or outlines a shape within rect, which names the first and last pixels. An outline lies
// inside rect, however thick the pen, so both forms cover the same area.
void BView::_Fill(BRect rect, pattern p, bool stroke, int shape, float rx, float ry)
{
	std::vector<BRect>& clip = ClipRects();
	// One pixel more on each side leaves room for smoothed edges.
	const BRect drawn = ConvertToWindow(rect.InsetByCopy(-1, -1));
	_Clip(&clip, &drawn);
	DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
	if (scope.cr == nullptr || !rect.IsValid())
		return;
	cairo_t* cr = scope.cr;
	SetSource(cr, _Color(p));
	double x = rect.left, y = rect.top, w = rect.Width() + 1, h = rect.Height() + 1;
	if (stroke) {
		// Cairo centres a line on its path, so the path moves in by half a pen. For pixels 0 to 9
		// and a pen of 1 it runs from 0.5 to 9.5 and the line covers exactly 0 to 10.
		double inset = fPenSize / 2;
		x += inset;
		y += inset;
		w -= fPenSize;
		h -= fPenSize;
		cairo_set_line_width(cr, fPenSize);
	}
	switch (shape) {
		case kRect:
			cairo_rectangle(cr, x, y, std::max(0.0, w), std::max(0.0, h));
			break;
		case kRoundRect: {
			// Half the width or height is the most a radius can be, or opposite corners would
			// cross.
			double r1 = std::min<double>(rx, w / 2), r2 = std::min<double>(ry, h / 2);
			cairo_save(cr);
			cairo_translate(cr, x, y);
			// The corners are drawn as circles of radius r1 and squeezed to r2 in height, and sh
			// is the height before squeezing. With r1 = 10, r2 = 5 and h = 40 the scale is 0.5 and
			// sh is 80, which comes out as 40 again.
			cairo_scale(cr, 1, r1 > 0 && r2 > 0 ? r2 / r1 : 1);
			double sh = r1 > 0 && r2 > 0 ? h * r1 / r2 : h;
			cairo_new_sub_path(cr);
			cairo_arc(cr, w - r1, r1, r1, -M_PI / 2, 0);
			cairo_arc(cr, w - r1, sh - r1, r1, 0, M_PI / 2);
			cairo_arc(cr, r1, sh - r1, r1, M_PI / 2, M_PI);
			cairo_arc(cr, r1, r1, r1, M_PI, 3 * M_PI / 2);
			cairo_close_path(cr);
			// The finished path keeps its shape, but the scale is gone before the stroke, which
			// would otherwise draw a pen thinner one way than the other.
			cairo_restore(cr);
			break;
		}
		case kEllipse:
			cairo_save(cr);
			cairo_translate(cr, x + w / 2, y + h / 2);
			// A unit circle stretched to the ellipse. The lower limit keeps the scale from being
			// zero, which cairo takes as an error that stops all further drawing on the context.
			cairo_scale(cr, std::max(w / 2, 0.01), std::max(h / 2, 0.01));
			cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
			cairo_restore(cr);
			break;
	}
	if (stroke)
		cairo_stroke(cr);
	else
		cairo_fill(cr);
	scope.Touch(fWindow, ConvertToWindow(rect.InsetByCopy(-1, -1)));
}

void BView::_FillPath(const std::vector<BPoint>& points, pattern p, bool stroke)
{
	std::vector<BRect>& clip = ClipRects();
	_Clip(&clip);
	DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
	if (scope.cr == nullptr || points.empty())
		return;
	cairo_t* cr = scope.cr;
	SetSource(cr, _Color(p));
	BRect box(points[0], points[0]);
	for (size_t i = 0; i < points.size(); i++) {
		// Pixel centres lie half a pixel into the pixel.
		cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
		box = box | BRect(points[i], points[i]);
	}
	if (stroke) {
		// A line is at least one pixel wide, even with a pen size of 0.
		cairo_set_line_width(cr, std::max(1.0f, fPenSize));
		// Square ends reach half a pen further, so both end pixels are filled: from x = 2 to 6
		// with a pen of 1 the path runs from 2.5 to 6.5 and the line covers pixels 2 to 6.
		cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
		// Two points are a line and stay open; three or more are a closed outline.
		if (points.size() > 2)
			cairo_close_path(cr);
		cairo_stroke(cr);
	} else {
		cairo_close_path(cr);
		// The path runs through pixel centres, so the fill alone would cover just part of the
		// pixels on the border. The path is kept and stroked one pixel wide to complete them.
		cairo_fill_preserve(cr);
		cairo_set_line_width(cr, 1);
		cairo_stroke(cr);
	}
	const float grow = fPenSize + 1;
	scope.Touch(fWindow, ConvertToWindow(box.InsetByCopy(-grow, -grow)));
}

void BView::StrokeLine(BPoint to, pattern p)
{
	StrokeLine(fPen, to, p);
}

void BView::StrokeLine(BPoint from, BPoint to, pattern p)
{
	_FillPath({from, to}, p, true);
	// The pen moves to the end even when the clip let nothing be drawn, so a chain of lines stays
	// connected.
	fPen = to;
}

void BView::StrokeRect(BRect rect, pattern p)
{
	_Fill(rect, p, true, kRect);
}

void BView::FillRect(BRect rect, pattern p)
{
	_Fill(rect, p, false, kRect);
}

// One path of all the rectangles: a printed page holds a barcode's bars as
// one shape, not a hundred.
void BView::FillRegion(BRegion* region, pattern p)
{
	if (region == nullptr || region->CountRects() == 0)
		return;
	std::vector<BRect>& clip = ClipRects();
	// The region's frame serves both to narrow the clip and to report what was drawn.
	const BRect drawn = ConvertToWindow(region->Frame().InsetByCopy(-1, -1));
	_Clip(&clip, &drawn);
	DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
	if (scope.cr == nullptr)
		return;
	SetSource(scope.cr, _Color(p));
	for (int32 i = 0; i < region->CountRects(); i++) {
		const BRect r = region->RectAt(i);
		cairo_rectangle(scope.cr, r.left, r.top, r.Width() + 1, r.Height() + 1);
	}
	cairo_fill(scope.cr);
	scope.Touch(fWindow, drawn);
}

void BView::StrokeRoundRect(BRect rect, float xRadius, float yRadius, pattern p)
{
	_Fill(rect, p, true, kRoundRect, xRadius, yRadius);
}

void BView::FillRoundRect(BRect rect, float xRadius, float yRadius, pattern p)
{
	_Fill(rect, p, false, kRoundRect, xRadius, yRadius);
}

void BView::StrokeEllipse(BRect rect, pattern p)
{
	_Fill(rect, p, true, kEllipse);
}

void BView::FillEllipse(BRect rect, pattern p)
{
	_Fill(rect, p, false, kEllipse);
}

void BView::StrokeEllipse(BPoint center, float xRadius, float yRadius, pattern p)
{
	// Both ends count, so a radius of 10 around 50 covers 40 to 60, which is 21 pixels.
	StrokeEllipse(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius,
					  center.y + yRadius),
		p);
}

void BView::FillEllipse(BPoint center, float xRadius, float yRadius, pattern p)
{
	FillEllipse(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius,
					center.y + yRadius),
		p);
}

void BView::StrokeTriangle(BPoint a, BPoint b, BPoint c, pattern p)
{
	_FillPath({a, b, c}, p, true);
}

void BView::FillTriangle(BPoint a, BPoint b, BPoint c, pattern p)
{
	_FillPath({a, b, c}, p, false);
}

// The pattern is ignored: text is drawn in the high colour.
void BView::DrawString(const char* string, pattern)
{
	DrawString(string, fPen);
}

void BView::DrawString(const char* string, BPoint where)
{
	if (string != nullptr)
		DrawString(string, int32(std::strlen(string)), where);
}

void BView::DrawString(const char* string, int32 length, BPoint where)
{
	if (string == nullptr || length <= 0)
		return;
	const std::string text = FontLibrary::Printable(string, size_t(length));
	// Measured even when the text turns out to be clipped away, since the pen has to move on by it
	// at the end.
	const float advance = TextShaper::Get().Width(fFont, text);
	std::vector<BRect>& clip = ClipRects();
	_Clip(&clip);
	{
		DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
		if (scope.cr != nullptr) {
			SetSource(scope.cr, fHighColor);
			cairo_move_to(scope.cr, where.x, where.y);
			TextShaper::Get().Draw(scope.cr, fFont, text);
			font_height height;
			fFont.GetHeight(&height);
			// where is on the baseline, so the box goes up by the ascent and down by the descent.
			// Two pixels on each side allow for glyphs that reach past their advance.
			BRect box(where.x - 2, where.y - height.ascent - 2, where.x + advance + 2,
				where.y + height.descent + 2);
			scope.Touch(fWindow, ConvertToWindow(box));
		}
	}
	fPen = BPoint(where.x + advance, where.y);
}

void BView::DrawString(const char* string, const BPoint* locations, int32 locationCount)
{
	if (string == nullptr || locations == nullptr || locationCount <= 0)
		return;
	const std::string text = FontLibrary::Printable(string, std::strlen(string));
	font_family family;
	font_style style;
	fFont.GetFamilyAndStyle(&family, &style);
	cairo_scaled_font_t* font = FontLibrary::Get().ScaledFont(family, style, fFont.Size());
	cairo_glyph_t* glyphs = nullptr;
	int count = 0;
	// The positions worked out here, starting from 0, 0, are replaced below; just the choice of
	// glyphs is used. On failure nothing is drawn and the pen stays.
	if (text.empty() || font == nullptr
		|| cairo_scaled_font_text_to_glyphs(font, 0, 0, text.c_str(), int(text.size()), &glyphs,
			   &count, nullptr, nullptr, nullptr)
			!= CAIRO_STATUS_SUCCESS)
		return;
	// One glyph a character: each goes where its character is placed.
	count = std::min<int>(count, locationCount);
	font_height height;
	fFont.GetHeight(&height);
	// The font size stands in for a glyph's width, which isn't measured here.
	const float widest = fFont.Size();
	BRect box;
	for (int i = 0; i < count; i++) {
		glyphs[i].x = locations[i].x;
		glyphs[i].y = locations[i].y;
		const BRect around(locations[i].x - 2, locations[i].y - height.ascent - 2,
			locations[i].x + widest + 2, locations[i].y + height.descent + 2);
		// box starts out invalid, so the first glyph sets it and the others widen it.
		box = box.IsValid() ? box | around : around;
	}
	std::vector<BRect>& clip = ClipRects();
	const BRect drawn = ConvertToWindow(box);
	_Clip(&clip, &drawn);
	{
		DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
		if (scope.cr != nullptr && count > 0) {
			SetSource(scope.cr, fHighColor);
			cairo_set_scaled_font(scope.cr, font);
			cairo_show_glyphs(scope.cr, glyphs, count);
			scope.Touch(fWindow, drawn);
		}
	}
	// Cairo allocated the array, so it goes back to cairo, also when the clip was empty.
	cairo_glyph_free(glyphs);
	// The pen ends at the start of the last character placed, not behind it as with the other
	// forms of DrawString.
	if (count > 0)
		fPen = locations[count - 1];
}

// From here until EndPicture the view's drawing goes into the picture, because _DrawTarget,
// _DrawOrigin and _Clip follow fPrint. Pictures don't nest: a second call is ignored. The view
// holds the picture until EndPicture returns it.
void BView::BeginPicture(BPicture* picture)
{
	if (picture == nullptr || fPicture != nullptr)
		return;
	fPicture = picture;
	const float reach = BPicture::kReach;
	fRecordTarget = {cairo_create(picture->fRecording), BRect(-reach, -reach, reach, reach),
		B_ORIGIN};
	// Kept so that a picture recorded while a page is being printed gives the page back
	// afterwards.
	fOuterTarget = fPrint;
	fPrint = &fRecordTarget;
}

// Ends the recording and hands the picture to the caller, or null if none was begun.
BPicture* BView::EndPicture()
{
	BPicture* picture = fPicture;
	if (picture == nullptr)
		return nullptr;
	cairo_destroy(fRecordTarget.cr);
	fRecordTarget = {};
	double x, y, width, height;
	cairo_recording_surface_ink_extents(picture->fRecording, &x, &y, &width, &height);
	// A picture in which nothing was drawn gets an invalid rectangle, which DrawPicture takes as
	// nothing to do.
	picture->fInked = width > 0 && height > 0
		? BRect(float(x), float(y), float(x + width), float(y + height))
		: BRect();
	fPrint = fOuterTarget;
	fOuterTarget = nullptr;
	fPicture = nullptr;
	return picture;
}

void BView::DrawPicture(const BPicture* picture, BPoint where)
{
	// A picture still being recorded by this view can't be drawn into itself.
	if (picture == nullptr || picture == fPicture)
		return;
	if (!picture->fInked.IsValid())
		return;
	// The ink is known in the picture's coordinates, so it is moved by where; the extra pixel
	// covers smoothed edges.
	const BRect inked = picture->fInked.OffsetByCopy(where).InsetByCopy(-1, -1);
	std::vector<BRect>& clip = ClipRects();
	const BRect drawn = ConvertToWindow(inked);
	_Clip(&clip, &drawn);
	DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
	if (scope.cr == nullptr)
		return;
	cairo_set_source_surface(scope.cr, picture->fRecording, where.x, where.y);
	cairo_paint(scope.cr);
	scope.Touch(fWindow, drawn);
}

void BView::DrawChar(char c, BPoint where)
{
	char text[2] = {c, '\0'};
	DrawString(text, 1, where);
}

float BView::StringWidth(const char* string) const
{
	return fFont.StringWidth(string);
}

float BView::StringWidth(const char* string, int32 length) const
{
	return fFont.StringWidth(string, length);
}

void BView::GetFontHeight(font_height* height) const
{
	fFont.GetHeight(height);
}

// Bitmaps

void BView::DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination)
{
	_DrawBitmap(bitmap, source, destination);
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect destination)
{
	if (bitmap != nullptr)
		_DrawBitmap(bitmap, bitmap->Bounds(), destination);
}

void BView::DrawBitmap(const BBitmap* bitmap, BPoint where)
{
	if (bitmap != nullptr)
		_DrawBitmap(bitmap, bitmap->Bounds(), bitmap->Bounds().OffsetToCopy(where));
}

void BView::DrawBitmap(const BBitmap* bitmap)
{
	DrawBitmap(bitmap, fPen);
}

// The Async forms take the same path as the plain ones and have done their drawing when they
// return.
void BView::DrawBitmapAsync(const BBitmap* bitmap, BRect source, BRect destination)
{
	_DrawBitmap(bitmap, source, destination);
}

void BView::DrawBitmapAsync(const BBitmap* bitmap, BRect destination)
{
	DrawBitmap(bitmap, destination);
}

void BView::DrawBitmapAsync(const BBitmap* bitmap, BPoint where)
{
	DrawBitmap(bitmap, where);
}

void BView::DrawBitmapAsync(const BBitmap* bitmap)
{
	DrawBitmap(bitmap);
}

void BView::_DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination)
{
	if (bitmap == nullptr || !bitmap->IsValid() || !source.IsValid() || !destination.IsValid())
		return;
	std::vector<BRect>& clip = ClipRects();
	const BRect drawn = ConvertToWindow(destination);
	_Clip(&clip, &drawn);
	if (clip.empty())
		return;
	const bool sameSize = source.Width() == destination.Width()
		&& source.Height() == destination.Height();
	// The direct copy writes into the window's back buffer and can't scale, so pages, pictures
	// being recorded and stretched bitmaps take the way through cairo.
	if (bitmap->ColorSpace() == B_CMAP8 && sameSize && fPrint == nullptr) {
		_BlitCmap8(bitmap, source, destination, clip);
		return;
	}

	// Scaled or 32-bit pictures go through cairo; of a palette bitmap only
	// the part drawn is converted.
	cairo_surface_t* picture;
	// Cairo uses this memory without copying it, so the vector has to outlive the surface made
	// from it; the surface is destroyed at the end, before the vector goes.
	std::vector<uint32> converted;
	BPoint origin = B_ORIGIN;  // the picture's top left, in the bitmap
	if (bitmap->ColorSpace() == B_CMAP8) {
		// Rounded outward and kept inside the bitmap, so that rows are read just where it has
		// pixels.
		const BRect part = Whole(source) & bitmap->Bounds();
		if (!part.IsValid())
			return;
		origin = part.LeftTop();
		const int32 width = part.IntegerWidth() + 1;
		const int32 height = part.IntegerHeight() + 1;
		const uint32* table = PaletteTable();
		const bool over = fDrawingMode == B_OP_OVER;
		converted.resize(size_t(width) * height);
		for (int32 y = 0; y < height; y++) {
			const uint8* row = static_cast<const uint8*>(bitmap->Bits())
				+ size_t(y + int32(part.top)) * bitmap->BytesPerRow() + int32(part.left);
			uint32* to = &converted[size_t(y) * width];
			if (over) {
				// A pixel of 0 is fully transparent and lets the background through, while the
				// table's entries are opaque. This needs the format with alpha chosen below;
				// without B_OP_OVER alpha is ignored.
				for (int32 x = 0; x < width; x++)
					to[x] = row[x] == B_TRANSPARENT_8_BIT ? 0 : table[row[x]];
			} else {
				CopyRow(row, to, width, table);
			}
		}
		picture = cairo_image_surface_create_for_data(
			reinterpret_cast<unsigned char*>(converted.data()),
			over ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height, width * 4);
	} else {
		// Bitmaps of other colour spaces are read as 32-bit pixels whose top byte is ignored, so
		// they are drawn opaque whatever the drawing mode.
		picture = cairo_image_surface_create_for_data(
			static_cast<unsigned char*>(bitmap->Bits()), CAIRO_FORMAT_RGB24,
			bitmap->Bounds().IntegerWidth() + 1, bitmap->Bounds().IntegerHeight() + 1,
			bitmap->BytesPerRow());
	}
	{
		// The clip isn't empty at this point, so the scope has a context to draw on.
		DrawScope scope(_DrawTarget(), clip, _DrawOrigin());
		cairo_t* cr = scope.cr;
		// cairo_paint fills everything the clip leaves open, so the clip is narrowed to the
		// destination first.
		cairo_rectangle(cr, destination.left, destination.top, destination.Width() + 1,
			destination.Height() + 1);
		cairo_clip(cr);
		cairo_translate(cr, destination.left, destination.top);
		// Sizes are compared in pixels, hence the added 1: 0 to 9 drawn into 0 to 19 is 20 / 10, a
		// scale of 2.
		cairo_scale(cr, (destination.Width() + 1) / (source.Width() + 1),
			(destination.Height() + 1) / (source.Height() + 1));
		// The surface may start before the part asked for. With source.left at 100.5 it begins at
		// column 100 and is shifted by -0.5 bitmap pixels.
		cairo_set_source_surface(cr, picture, origin.x - source.left, origin.y - source.top);
		// Takes the nearest pixel, so enlarged pictures keep hard edges. The filter belongs to the
		// source pattern and so is set after the source.
		cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
		cairo_paint(cr);
		scope.Touch(fWindow, ConvertToWindow(destination));
	}
	cairo_surface_destroy(picture);
}

// The hot path of the game's frames: palette indices straight into the back
// buffer through a table, row by row, without cairo.
void BView::_BlitCmap8(const BBitmap* bitmap, BRect source, BRect destination,
	const std::vector<BRect>& clip)
{
	const BRect bounds = bitmap->Bounds();
	int32 sx = int32(std::floor(source.left)), sy = int32(std::floor(source.top));
	int32 w = source.IntegerWidth() + 1, h = source.IntegerHeight() + 1;
	BPoint to = ConvertToWindow(destination.LeftTop());
	int32 dx = int32(std::floor(to.x)), dy = int32(std::floor(to.y));
	// Keep the source inside the bitmap, moving the destination with it.
	if (sx < 0) {
		// Starting at sx = -3 with w = 10 and dx = 20, this gives sx = 0, w = 7 and dx = 23: the
		// missing columns stay undrawn and the rest keeps its place.
		dx -= sx;
		w += sx;
		sx = 0;
	}
	if (sy < 0) {
		dy -= sy;
		h += sy;
		sy = 0;
	}
	// The end is cut off as well: in a bitmap whose last column is 63, a start at 60 leaves 4
	// columns.
	w = std::min(w, int32(bounds.right) + 1 - sx);
	h = std::min(h, int32(bounds.bottom) + 1 - sy);
	if (w <= 0 || h <= 0)
		return;

	cairo_surface_t* surface = cairo_get_target(fWindow->_Cairo());
	// Cairo must finish pending drawing before the pixels are written behind its back, and be told
	// afterwards which part changed; the call after the rows does that.
	cairo_surface_flush(surface);
	uint32* pixels = fWindow->_Pixels();
	// Counted in pixels and not bytes, since it is added to a uint32 pointer.
	const int32 stride = fWindow->_BytesPerRow() / 4;
	const int32 scale = fWindow->_Scale();
	const uint8* bits = static_cast<const uint8*>(bitmap->Bits());
	const int32 bytesPerRow = bitmap->BytesPerRow();
	const uint32* table = PaletteTable();
	const bool over = fDrawingMode == B_OP_OVER;
	// Target and clip are in window coordinates; the scale comes in just when the device pixels
	// are addressed.
	const BRect target(dx, dy, dx + w - 1, dy + h - 1);
	for (const BRect& c : clip) {
		BRect r = target & c;
		if (!r.IsValid())
			continue;
		const int32 left = int32(r.left), top = int32(r.top);
		const int32 count = int32(r.right) - left + 1;
		for (int32 y = top; y <= int32(r.bottom); y++) {
			// Skips what the clip cut off at the left and top: with dx = 10, left = 14 and sx = 2,
			// reading starts at column 6 of the bitmap.
			const uint8* from = bits + size_t(sy + y - dy) * bytesPerRow + sx + (left - dx);
			// At scale 2, window row 5 starts at device row 10 and column 7 at device pixel 14.
			uint32* row = pixels + size_t(y) * scale * stride + size_t(left) * scale;
			// Under transparent indices each device row keeps its own pixels;
			// otherwise the rows of a square are copies of the first.
			for (int32 k = 0; k < (over ? scale : 1); k++)
				PaintRow(from, row + size_t(k) * stride, count, table, scale, over);
			for (int32 k = over ? scale : 1; k < scale; k++)
				std::memcpy(row + size_t(k) * stride, row, size_t(count) * scale * 4);
		}
		// The surface counts device pixels, while _Touch gets the same area in window coordinates.
		cairo_surface_mark_dirty_rectangle(surface, left * scale, top * scale, count * scale,
			(int32(r.bottom) - top + 1) * scale);
		fWindow->_Touch(r);
	}
}

void BView::Invalidate(BRect rect)
{
	// Nothing is noted for a hidden view; Show invalidates all of it when it comes back.
	if (fWindow == nullptr || !_IsVisibleInWindow())
		return;
	BRect r = ConvertToWindow(rect);
	// Starts with this view's own bounds and goes on through its ancestors, so areas scrolled out
	// of sight cause no update.
	for (const BView* v = this; v != nullptr; v = v->fParent)
		r = r & v->ConvertToWindow(v->Bounds());
	if (r.IsValid())
		fWindow->_Invalidate(Whole(r));
}

void BView::Invalidate()
{
	Invalidate(Bounds());
}

void BView::Flush() const
{
	if (fWindow != nullptr)
		fWindow->Flush();
}

void BView::Sync() const
{
	if (fWindow != nullptr)
		fWindow->Sync();
}

// Asks the display server for the state at this moment; the last argument is ignored. Either
// pointer may be null, and without a window no button is reported as down.
void BView::GetMouse(BPoint* location, uint32* buttons, bool)
{
	BPoint where;
	uint32 down = 0;
	if (fWindow != nullptr)
		DisplayServer::Get().GetMouse(fWindow->_ServerId(), &where, &down);
	if (location != nullptr)
		*location = ConvertFromWindow(where);
	if (buttons != nullptr)
		*buttons = down;
}

// Updates

void BView::_DrawTree(const DisplayServerRegion& update)
{
	if (fHidden > 0)
		return;
	BRect visible = ConvertToWindow(Bounds());
	for (const BView* v = fParent; v != nullptr; v = v->fParent)
		visible = visible & v->ConvertToWindow(v->Bounds());
	visible = Whole(visible);
	if (!visible.IsValid())
		return;
	const DisplayServerRect inside{int32(visible.left), int32(visible.top),
		int32(visible.right), int32(visible.bottom)};
	const DisplayServerRect box = update.Frame() & inside;
	// Leaving here skips the children too, which is right because they can't show outside this
	// view's bounds.
	if (!update.Intersects(inside))
		return;
	// Draw() gets the box around the update; drawing is clipped to its rectangles.
	const BRect area(box.left, box.top, box.right, box.bottom);
	// From here _Clip limits this view's drawing to the rectangles of the update. The flag is
	// taken back before the children, which set their own.
	fInUpdate = true;
	fUpdateClip = &update;
	if (fViewColor.alpha != 0) {
		// FillRect paints in the high colour, so the view colour takes its place for the moment.
		// Both values are put back before Draw, which must find the state the program left.
		rgb_color high = fHighColor;
		fHighColor = fViewColor;
		drawing_mode mode = fDrawingMode;
		fDrawingMode = B_OP_COPY;
		FillRect(Bounds());
		fHighColor = high;
		fDrawingMode = mode;
	}
	const BRect local(ConvertFromWindow(area.LeftTop()), ConvertFromWindow(area.RightBottom()));
	if ((fFlags & B_WILL_DRAW) != 0)
		Draw(local);
	fInUpdate = false;
	for (BView* child : std::vector<BView*>(fChildren))
		child->_DrawTree(update);
	if ((fFlags & B_WILL_DRAW) != 0 && (fFlags & B_DRAW_ON_CHILDREN) != 0) {
		fInUpdate = true;
		DrawAfterChildren(local);
		fInUpdate = false;
	}
}

cairo_t* BView::_DrawTarget() const
{
	return fPrint != nullptr ? fPrint->cr : fWindow->_Cairo();
}

BPoint BView::_DrawOrigin() const
{
	return fPrint != nullptr ? fPrint->origin : ConvertToWindow(B_ORIGIN);
}

// Prints rect, given in this view's coordinates; origin is where the view's zero point lies on the
// page, and clip is in page coordinates. Unlike _DrawTree it paints no view colour, so the paper
// shows through.
void BView::_PrintTree(cairo_t* cr, BRect rect, BPoint origin, BRect clip)
{
	clip = clip & BRect(rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y);
	if (fHidden > 0 || !clip.IsValid())
		return;
	// fPrint points at this local, so it has to be cleared before the function returns.
	const PrintTarget target = {cr, clip, origin};
	fPrint = &target;
	if ((fFlags & B_WILL_DRAW) != 0)
		Draw(rect);
	fPrint = nullptr;
	for (BView* child : std::vector<BView*>(fChildren)) {
		// A child's frame is in this view's coordinates, its bounds in its own.
		BRect part = rect & child->Frame();
		if (!part.IsValid())
			continue;
		// The step from the child's coordinates to this view's. A child at (10, 10) scrolled to
		// (0, 20) has a shift of (10, -10), so the point (10, 10) here is (0, 20) in the child,
		// the corner of its bounds.
		BPoint shift = child->Frame().LeftTop() - child->Bounds().LeftTop();
		BRect inChild(part.left - shift.x, part.top - shift.y, part.right - shift.x,
			part.bottom - shift.y);
		// The clip handed down is already cut to this view, so a child can't print beyond any of
		// its ancestors.
		child->_PrintTree(cr, inChild, BPoint(origin.x + shift.x, origin.y + shift.y), clip);
	}
	if ((fFlags & B_WILL_DRAW) != 0 && (fFlags & B_DRAW_ON_CHILDREN) != 0) {
		fPrint = &target;
		DrawAfterChildren(rect);
		fPrint = nullptr;
	}
}

// Finds the topmost visible view at a point in window coordinates. The parent's bounds are tested
// first, so a part of a child that sticks out of its parent isn't hit; where no child answers, the
// view itself is the result.
BView* BView::_ViewAt(BPoint where)
{
	if (fHidden > 0)
		return nullptr;
	BPoint local = ConvertFromWindow(where);
	if (!Bounds().Contains(local))
		return nullptr;
	// Later children lie on top.
	for (auto child = fChildren.rbegin(); child != fChildren.rend(); ++child) {
		if (BView* found = (*child)->_ViewAt(where))
			return found;
	}
	return this;
}
