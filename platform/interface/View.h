#ifndef PLATFORM_INTERFACE_VIEW_H
#define PLATFORM_INTERFACE_VIEW_H

#include <app/Handler.h>
#include <interface/Font.h>
#include <interface/GraphicsDefs.h>
#include <interface/InterfaceDefs.h>
#include <interface/Rect.h>

#include <vector>

typedef struct _cairo cairo_t;

class BBitmap;
class BPicture;
class BPrintJob;
class BRegion;
class BScrollBar;
class BMessage;
class BWindow;
class DisplayServerRegion;

// How a view's frame follows its parent's when the parent is resized.
enum {
	_VIEW_TOP_ = 1,
	_VIEW_LEFT_ = 2,
	_VIEW_BOTTOM_ = 3,
	_VIEW_RIGHT_ = 4,
	_VIEW_CENTER_ = 5
};

constexpr uint32 _rule_(uint32 left, uint32 top, uint32 right, uint32 bottom)
{
	return left << 12 | top << 8 | right << 4 | bottom;
}

enum : uint32 {
	B_FOLLOW_NONE = 0,
	B_FOLLOW_LEFT = _rule_(_VIEW_LEFT_, 0, _VIEW_LEFT_, 0),
	B_FOLLOW_RIGHT = _rule_(_VIEW_RIGHT_, 0, _VIEW_RIGHT_, 0),
	B_FOLLOW_LEFT_RIGHT = _rule_(_VIEW_LEFT_, 0, _VIEW_RIGHT_, 0),
	B_FOLLOW_H_CENTER = _rule_(_VIEW_CENTER_, 0, _VIEW_CENTER_, 0),
	B_FOLLOW_TOP = _rule_(0, _VIEW_TOP_, 0, _VIEW_TOP_),
	B_FOLLOW_BOTTOM = _rule_(0, _VIEW_BOTTOM_, 0, _VIEW_BOTTOM_),
	B_FOLLOW_TOP_BOTTOM = _rule_(0, _VIEW_TOP_, 0, _VIEW_BOTTOM_),
	B_FOLLOW_V_CENTER = _rule_(0, _VIEW_CENTER_, 0, _VIEW_CENTER_),
	B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
	B_FOLLOW_ALL = B_FOLLOW_ALL_SIDES
};

// View flags.
enum : uint32 {
	B_FULL_UPDATE_ON_RESIZE = 0x80000000,
	B_WILL_DRAW = 0x20000000,
	B_PULSE_NEEDED = 0x10000000,
	B_NAVIGABLE_JUMP = 0x08000000,
	B_FRAME_EVENTS = 0x04000000,
	B_NAVIGABLE = 0x02000000,
	B_SUBPIXEL_PRECISE = 0x01000000,
	B_DRAW_ON_CHILDREN = 0x00800000
};

// MouseMoved transits.
enum {
	B_ENTERED_VIEW = 0,
	B_INSIDE_VIEW,
	B_EXITED_VIEW,
	B_OUTSIDE_VIEW
};

// Fill patterns: solid high colour, solid low colour, or a mix.
struct pattern {
	uint8 data[8];
};
constexpr pattern B_SOLID_HIGH = {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};
constexpr pattern B_SOLID_LOW = {{0, 0, 0, 0, 0, 0, 0, 0}};
constexpr pattern B_MIXED_COLORS = {{0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55}};

// A view colour that makes the window leave the view's background alone.
constexpr rgb_color B_TRANSPARENT_COLOR = {0x77, 0x74, 0x77, 0x00};

// A rectangle of a window that draws itself and takes input. Drawing goes
// into the window's back buffer on whatever thread holds the window's lock;
// Flush and Sync show what changed.
class BView : public BHandler {
public:
	BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
	~BView() override;

	// Hooks.
	virtual void AttachedToWindow();
	virtual void AllAttached();
	virtual void DetachedFromWindow();
	virtual void AllDetached();
	virtual void Draw(BRect updateRect);
	virtual void DrawAfterChildren(BRect updateRect);
	virtual void MouseDown(BPoint where);
	virtual void MouseUp(BPoint where);
	virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
	virtual void KeyDown(const char* bytes, int32 numBytes);
	virtual void KeyUp(const char* bytes, int32 numBytes);
	// Whether the focus view takes this key itself before the window uses it
	// (Enter for the default button, Alt or Ctrl with a character). Menu and
	// window shortcuts come first all the same. Default: no.
	virtual bool WantsKey(const char* bytes, int32 numBytes) const;
	virtual void Pulse();
	virtual void FrameMoved(BPoint newPosition);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void WindowActivated(bool active);
	virtual void MakeFocus(bool focus = true);
	void MessageReceived(BMessage* message) override;

	// The tree.
	void AddChild(BView* child, BView* before = nullptr);
	bool RemoveChild(BView* child);
	bool RemoveSelf();
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	BView* NextSibling() const;
	BView* PreviousSibling() const;
	BView* Parent() const;
	BWindow* Window() const;
	BView* FindView(const char* name) const;

	// Geometry, in the parent's coordinates (Frame) and the view's own (Bounds).
	BRect Frame() const;
	BRect Bounds() const;
	void MoveBy(float dx, float dy);
	void MoveTo(BPoint where);
	void MoveTo(float x, float y);
	void ResizeBy(float dx, float dy);
	void ResizeTo(float width, float height);
	void ScrollBy(float dx, float dy);
	void ScrollTo(BPoint where);
	void ScrollTo(float x, float y) { ScrollTo(BPoint(x, y)); }
	// The scroll bar that scrolls this view in one direction, if any.
	BScrollBar* ScrollBar(orientation direction) const;
	virtual void GetPreferredSize(float* width, float* height);
	virtual void ResizeToPreferred();
	BPoint ConvertToParent(BPoint point) const;
	BRect ConvertToParent(BRect rect) const;
	BPoint ConvertFromParent(BPoint point) const;
	BRect ConvertFromParent(BRect rect) const;
	BPoint ConvertToScreen(BPoint point) const;
	BRect ConvertToScreen(BRect rect) const;
	BPoint ConvertFromScreen(BPoint point) const;
	BRect ConvertFromScreen(BRect rect) const;
	// To and from the window's content coordinates.
	BPoint ConvertToWindow(BPoint point) const;
	BRect ConvertToWindow(BRect rect) const;
	BPoint ConvertFromWindow(BPoint point) const;

	virtual void SetFlags(uint32 flags);
	uint32 Flags() const;
	virtual void SetResizingMode(uint32 mode);
	uint32 ResizingMode() const;

	virtual void Show();
	virtual void Hide();
	bool IsHidden() const;
	bool IsFocus() const;

	// Drawing state.
	virtual void SetViewColor(rgb_color color);
	void SetViewColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetViewColor({r, g, b, a}); }
	rgb_color ViewColor() const;
	virtual void SetHighColor(rgb_color color);
	void SetHighColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetHighColor({r, g, b, a}); }
	rgb_color HighColor() const;
	virtual void SetLowColor(rgb_color color);
	void SetLowColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { SetLowColor({r, g, b, a}); }
	rgb_color LowColor() const;
	virtual void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
	void GetFont(BFont* font) const;
	void SetFontSize(float size);
	virtual void SetPenSize(float size);
	float PenSize() const;
	virtual void SetDrawingMode(drawing_mode mode);
	drawing_mode DrawingMode() const;
	void MovePenTo(BPoint where);
	void MovePenTo(float x, float y) { MovePenTo(BPoint(x, y)); }
	void MovePenBy(float dx, float dy);
	BPoint PenLocation() const;

	// Drawing.
	void StrokeLine(BPoint to, pattern p = B_SOLID_HIGH);
	void StrokeLine(BPoint from, BPoint to, pattern p = B_SOLID_HIGH);
	void StrokeRect(BRect rect, pattern p = B_SOLID_HIGH);
	void FillRect(BRect rect, pattern p = B_SOLID_HIGH);
	// Every rectangle of the region in one operation.
	void FillRegion(BRegion* region, pattern p = B_SOLID_HIGH);
	void StrokeRoundRect(BRect rect, float xRadius, float yRadius, pattern p = B_SOLID_HIGH);
	void FillRoundRect(BRect rect, float xRadius, float yRadius, pattern p = B_SOLID_HIGH);
	void StrokeEllipse(BRect rect, pattern p = B_SOLID_HIGH);
	void FillEllipse(BRect rect, pattern p = B_SOLID_HIGH);
	void StrokeEllipse(BPoint center, float xRadius, float yRadius, pattern p = B_SOLID_HIGH);
	void FillEllipse(BPoint center, float xRadius, float yRadius, pattern p = B_SOLID_HIGH);
	void StrokeTriangle(BPoint a, BPoint b, BPoint c, pattern p = B_SOLID_HIGH);
	void FillTriangle(BPoint a, BPoint b, BPoint c, pattern p = B_SOLID_HIGH);
	void DrawString(const char* string, pattern = B_SOLID_HIGH);
	void DrawString(const char* string, BPoint where);
	void DrawString(const char* string, int32 length, BPoint where);
	// Each character of string on its own baseline point, in one operation;
	// characters past locationCount are not drawn.
	void DrawString(const char* string, const BPoint* locations, int32 locationCount);
	void DrawChar(char c, BPoint where);
	// Pictures (interface/Picture.h): recording takes the picture, ending
	// gives it back (nullptr when none was begun).
	void BeginPicture(BPicture* picture);
	BPicture* EndPicture();
	void DrawPicture(const BPicture* picture, BPoint where);
	float StringWidth(const char* string) const;
	float StringWidth(const char* string, int32 length) const;
	void GetFontHeight(font_height* height) const;

	// Bitmaps: source rectangle in the bitmap, destination in the view;
	// differing sizes scale. The Async forms return at once, as the plain
	// forms do here: both write straight into the back buffer.
	void DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);
	void DrawBitmap(const BBitmap* bitmap, BRect destination);
	void DrawBitmap(const BBitmap* bitmap, BPoint where);
	void DrawBitmap(const BBitmap* bitmap);
	void DrawBitmapAsync(const BBitmap* bitmap, BRect source, BRect destination);
	void DrawBitmapAsync(const BBitmap* bitmap, BRect destination);
	void DrawBitmapAsync(const BBitmap* bitmap, BPoint where);
	void DrawBitmapAsync(const BBitmap* bitmap);

	void Invalidate(BRect rect);
	void Invalidate();
	// Hand what changed to the display; Sync also waits for it to be shown.
	void Flush() const;
	void Sync() const;

	void GetMouse(BPoint* location, uint32* buttons, bool checkMessageQueue = true);

	// Platform-internal: where the view is, for threads that must not wait
	// for its window's lock (test automation driving a view that holds it):
	// the window's display id (0 when in none), the offset from view to
	// window coordinates and the bounds. Kept as the view moves, scrolls,
	// resizes and changes windows.
	bool _Placement(int32* window, BPoint* offset, BRect* bounds) const;

protected:
	// The modifier keys of the message being handled (else those held now):
	// by the time a key is handled, the keys around it may be up again.
	uint32 _MessageModifiers() const;

private:
	friend class BScrollBar;
	friend class BWindow;
	friend class BPrintJob;

	struct Clip;
	void _SetWindow(BWindow* window);
	void _Attach();
	void _Detach();
	void _ParentResized(float dx, float dy);
	void _FrameChanged(BRect oldFrame);
	void _Place();
	void _PlaceTree();
	void _DrawTree(const DisplayServerRegion& updateInWindow);
	BView* _ViewAt(BPoint whereInWindow);
	bool _IsVisibleInWindow() const;
	// within (window coordinates), when given, is all the operation draws on.
	void _Clip(std::vector<BRect>* rects, const BRect* within = nullptr) const;
	void _Fill(BRect rect, pattern p, bool stroke, int shape, float rx = 0, float ry = 0);
	void _FillPath(const std::vector<BPoint>& points, pattern p, bool stroke);
	void _DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);
	void _BlitCmap8(const BBitmap* bitmap, BRect source, BRect destination,
		const std::vector<BRect>& clip);
	rgb_color _Color(pattern p) const;

	// While printing, drawing goes here instead of the window's back buffer.
	struct PrintTarget {
		cairo_t* cr;
		BRect clip;		// page coordinates
		BPoint origin;	// where the view's (0, 0) lands on the page
	};
	// Draws rect of this view and its children into a print page.
	void _PrintTree(cairo_t* cr, BRect rect, BPoint origin, BRect clip);
	cairo_t* _DrawTarget() const;
	BPoint _DrawOrigin() const;
	const PrintTarget* fPrint = nullptr;
	// While recording a picture, fPrint points at fRecordTarget; the page
	// (or nothing) it pointed at before comes back when it ends.
	BPicture* fPicture = nullptr;
	PrintTarget fRecordTarget = {};
	const PrintTarget* fOuterTarget = nullptr;

	BWindow* fWindow = nullptr;
	BView* fParent = nullptr;
	std::vector<BView*> fChildren;
	BRect fFrame;
	BPoint fScroll;
	uint32 fResizingMode;
	uint32 fFlags;
	int32 fHidden = 0;
	rgb_color fViewColor;
	rgb_color fHighColor;
	rgb_color fLowColor;
	BFont fFont;
	float fPenSize = 1;
	drawing_mode fDrawingMode = B_OP_COPY;
	BPoint fPen;
	// While drawing an update: what it covers, in window coordinates.
	const DisplayServerRegion* fUpdateClip = nullptr;
	bool fInUpdate = false;
	BScrollBar* fScrollBars[2] = {nullptr, nullptr};  // by orientation
	// Copies for _Placement, guarded by one lock of all views.
	int32 fPlacedWindow = 0;
	BPoint fPlacedOffset;
	BRect fPlacedBounds;
};

#endif
