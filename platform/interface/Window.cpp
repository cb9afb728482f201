/*
 * Runs a window on its own looper thread. Events from the display server are turned into messages
 * on the server's thread, and DispatchMessage later hands them to open menus, shortcuts, the focus
 * view or the view under the pointer. Areas to redraw gather in fInvalid until an update message
 * has the view tree draw them into a cairo back buffer. Areas already drawn gather in fDirty until
 * _Present passes them to the server. A second thread posts pulses at the set rate and rests while
 * no view wants them. The first Show starts both threads, and Quit or the destructor stops the
 * pulse and takes the window off the server.
 */
#include <interface/Window.h>

#include <app/AppDefs.h>
#include <app/Application.h>
#include <app/Message.h>
#include <app/MessageQueue.h>
#include <interface/Button.h>
#include <interface/FontLibrary.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/ScrollBar.h>
#include <interface/View.h>
#include <kernel/OS.h>
#include <server/DisplayServer.h>
#include <support/TypeConstants.h>

#include <algorithm>

#include <cairo.h>
#include <cctype>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// The key's bytes: "bytes", or "byte" alone in a message a program made.
std::string KeyBytes(const BMessage* message)
{
	// A "bytes" string wins even when it is empty; "byte" is looked at only when there is no such
	// string. A zero "byte" counts as no key text, so the result may be empty, and callers test
	// the length before they read the first byte.
	const char* bytes = nullptr;
	if (message->FindString("bytes", &bytes) == B_OK && bytes != nullptr)
		return bytes;
	int8 byte = 0;
	if (message->FindInt8("byte", &byte) == B_OK && byte != 0)
		return std::string(1, char(byte));
	return "";
}

// In a mouse-moved message: the pointer left the window.
constexpr const char* kExitedField = "_exited";

// Private message codes of the window.
enum : uint32 {
	kUpdateMessage = '_UPD',
	kShowMessage = '_SHW'
};

// The largest window side the desktop takes; bigger frames are cut to it.
constexpr int32 kMaxWindowSide = 16384;

// Rectangle edges are inclusive, so a width of w covers w + 1 pixels and the limit is
// kMaxWindowSide - 1. A frame 20000 wide is cut to 16383, which is 16384 pixels; one with a
// negative width becomes 0, which is a single pixel column. The left top corner is kept.
BRect SaneFrame(BRect frame)
{
	const float width = std::clamp<float>(frame.IntegerWidth(), 0, kMaxWindowSide - 1);
	const float height = std::clamp<float>(frame.IntegerHeight(), 0, kMaxWindowSide - 1);
	return BRect(frame.left, frame.top, frame.left + width, frame.top + height);
}

BRect WindowBounds(BRect frame)
{
	return BRect(0, 0, frame.IntegerWidth(), frame.IntegerHeight());
}

// Just the link cursor has a shape of its own here; any other cursor value is shown as the arrow.
void ShowCursorOnDesktop(bool visible, const void* cursor)
{
	DisplayServer::Get().SetCursor(visible,
		cursor == B_FOLLOW_LINK_CURSOR ? DisplayCursor::kHand : DisplayCursor::kArrow);
}

// The application's cursor is shown once it has a window to show it over.
void ConnectCursor()
{
	// Windows may be created on several threads at once; the once flag makes sure that the hook is
	// set a single time for the whole process.
	static std::once_flag connected;
	std::call_once(connected, [] { BApplication::_SetCursorHook(ShowCursorOnDesktop); });
}

// What the desktop's frame offers follows the window's flags. A modal
// window, and one that cannot be closed but by its own buttons, is a dialog
// of the window it shows over.
DisplayServerDecoration DecorationFor(window_type type, uint32 flags)
{
	DisplayServerDecoration decoration;
	decoration.closable = (flags & B_NOT_CLOSABLE) == 0;
	// Resizing is lost only when both directions are forbidden, or by B_NOT_RESIZABLE itself. A
	// window with just B_NOT_H_RESIZABLE still counts as resizable here.
	decoration.resizable = (flags & B_NOT_RESIZABLE) == 0
		&& (flags & (B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE))
			!= (B_NOT_H_RESIZABLE | B_NOT_V_RESIZABLE);
	// Zooming changes the size, so a window that cannot be resized is not offered it whatever its
	// own zoom flag says.
	decoration.zoomable = (flags & B_NOT_ZOOMABLE) == 0 && decoration.resizable;
	decoration.minimizable = (flags & B_NOT_MINIMIZABLE) == 0 && type != B_MODAL_WINDOW;
	decoration.dialog = type == B_MODAL_WINDOW || type == B_FLOATING_WINDOW
		|| (flags & B_NOT_CLOSABLE) != 0;
	return decoration;
}

}  // namespace

// Sets the window up without showing it or starting its thread; both wait for Show.
BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32)
	: BLooper(title),
	  fTitle(title != nullptr ? title : ""),
	  fType(type),
	  fFlags(flags),
	  fFrame(SaneFrame(frame))
{
	// The fonts are set up while the display connects.
	FontLibrary::Prepare();
	// The id first: views keep it as part of their place (see
	// BView::_Placement), and the server chooses the scale to draw at.
	fServerId = DisplayServer::Get().AddWindow(this, fFrame, fTitle.c_str(),
		type == B_MODAL_WINDOW);
	// Must come before _MakeBuffer, which multiplies the buffer's size by the scale.
	fScale = DisplayServer::Get().ScaleOf(fServerId);
	_MakeBuffer(fFrame.IntegerWidth() + 1, fFrame.IntegerHeight() + 1);
	// The root of the view tree. It fills the window and follows its size; AddChild, FindView and
	// the other view calls of the window go through it.
	fTop = new BView(WindowBounds(fFrame), "_top_", B_FOLLOW_ALL, 0);
	fTop->SetViewColor(ui_background_color());
	DisplayServer::Get().SetDecoration(fServerId, DecorationFor(type, flags));
	fTop->_SetWindow(this);
	BApplication::_RegisterWindow(this, this);
	ConnectCursor();
}

// Takes down first whatever could still call into the window: the pulse thread, then the server,
// then the application's list. Only after that do the views go, and the cairo buffer last, since
// views may still refer to it while they detach.
BWindow::~BWindow()
{
	_StopPulse();
	if (fServerId != 0)
		DisplayServer::Get().RemoveWindow(fServerId);
	fServerId = 0;
	BApplication::_UnregisterWindow(this);
	// From here _Invalidate posts no more update messages, so detaching the views cannot queue
	// work for a window that is going away.
	fClosing = true;
	fTop->_Detach();
	fTop->_SetWindow(nullptr);
	delete fTop;
	fTop = nullptr;
	// The window owns the messages given to AddShortcut.
	for (Shortcut& s : fShortcuts)
		delete s.message;
	cairo_destroy(fCairo);
	cairo_surface_destroy(fSurface);
}

// The back buffer holds the window at its scale, so that text and shapes
// are drawn at the desktop's resolution; views draw in window coordinates
// all the same (cairo's device scale).
void BWindow::_MakeBuffer(int32 width, int32 height)
{
	// At a scale of 2 a window of 100 by 50 gets a surface of 200 by 100 pixels, while views go on
	// drawing in 100 by 50 coordinates.
	cairo_surface_t* surface
		= cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * fScale, height * fScale);
	cairo_surface_set_device_scale(surface, fScale, fScale);
	cairo_t* cr = cairo_create(surface);
	cairo_set_source_rgb(cr, 1, 1, 1);
	cairo_paint(cr);
	// On a resize the old contents are copied to the top left corner, so the window keeps its
	// picture until the views redraw. Where the new buffer is larger, the white painted above
	// remains.
	if (fSurface != nullptr) {
		cairo_set_source_surface(cr, fSurface, 0, 0);
		cairo_paint(cr);
		cairo_destroy(fCairo);
		cairo_surface_destroy(fSurface);
	}
	fSurface = surface;
	fCairo = cr;
}

// The raw pixels at the buffer's scaled size. The pointer is good only until _MakeBuffer replaces
// the surface, so it should be fetched anew for each use.
uint32* BWindow::_Pixels() const
{
	return reinterpret_cast<uint32*>(cairo_image_surface_get_data(fSurface));
}

int32 BWindow::_BytesPerRow() const
{
	return cairo_image_surface_get_stride(fSurface);
}

// Looper

void BWindow::Quit()
{
	// The teardown runs once, however often Quit is called.
	if (!fClosing) {
		// Set before the pulse is stopped, so that a later _StartPulse sees it and makes no new
		// thread.
		fClosing = true;
		_StopPulse();
		// No more input once we are going: the server forgets the window.
		if (fServerId != 0)
			DisplayServer::Get().RemoveWindow(fServerId);
		fServerId = 0;
	}
	BLooper::Quit();
}

bool BWindow::QuitRequested()
{
	return true;
}

void BWindow::DisplayEventArrived(const DisplayServerEvent& event)
{
	// Runs on the server's thread with its lock held: only queue.
	BMessage message;
	switch (event.kind) {
		case DisplayServerEvent::KEY_DOWN:
		case DisplayServerEvent::KEY_UP: {
			// The full text of the key goes into "bytes", its first byte alone into "byte"; a
			// character of several bytes is whole only in "bytes", which KeyBytes prefers.
			message.what = event.kind == DisplayServerEvent::KEY_DOWN ? B_KEY_DOWN : B_KEY_UP;
			message.AddInt64("when", event.when);
			message.AddInt32("key", event.key);
			message.AddInt32("modifiers", int32(event.modifiers));
			message.AddInt8("byte", int8(event.bytes[0]));
			message.AddString("bytes", event.bytes);
			message.AddInt32("raw_char", event.rawChar);
			message.AddData("states", B_UINT8_TYPE, event.states, sizeof(event.states));
			if (event.repeat)
				message.AddInt32("be:key_repeat", 1);
			break;
		}
		case DisplayServerEvent::MOUSE_DOWN:
		case DisplayServerEvent::MOUSE_UP:
		case DisplayServerEvent::MOUSE_MOVED:
		case DisplayServerEvent::MOUSE_EXITED:
			// Leaving the window travels as an ordinary move with an extra field, so that
			// _HandleMouse can send the last view its B_EXITED_VIEW in the usual way.
			message.what = event.kind == DisplayServerEvent::MOUSE_DOWN ? B_MOUSE_DOWN
				: event.kind == DisplayServerEvent::MOUSE_UP			? B_MOUSE_UP
																		: B_MOUSE_MOVED;
			// The pointer left the window: no view is under it any more.
			if (event.kind == DisplayServerEvent::MOUSE_EXITED)
				message.AddBool(kExitedField, true);
			message.AddInt64("when", event.when);
			message.AddData("where", B_POINT_TYPE, &event.where, sizeof(BPoint));
			message.AddInt32("buttons", int32(event.buttons));
			message.AddInt32("modifiers", int32(event.modifiers));
			if (event.kind == DisplayServerEvent::MOUSE_DOWN)
				message.AddInt32("clicks", event.clicks);
			break;
		case DisplayServerEvent::MOUSE_WHEEL:
			message.what = B_MOUSE_WHEEL_CHANGED;
			message.AddInt64("when", event.when);
			message.AddData("where", B_POINT_TYPE, &event.where, sizeof(BPoint));
			message.AddFloat("be:wheel_delta_x", 0);
			message.AddFloat("be:wheel_delta_y", event.wheel);
			break;
		case DisplayServerEvent::ACTIVATED:
			message.what = B_WINDOW_ACTIVATED;
			message.AddInt64("when", event.when);
			message.AddBool("active", event.active);
			break;
		case DisplayServerEvent::CLOSE_REQUESTED:
			// A window that may not be closed drops the request here, before QuitRequested could
			// be asked.
			if ((fFlags & B_NOT_CLOSABLE) != 0)
				return;
			message.what = B_QUIT_REQUESTED;
			break;
		case DisplayServerEvent::SCREEN_CHANGED:
			message.what = B_SCREEN_CHANGED;
			break;
		case DisplayServerEvent::CONTROLLER_DOWN:
			message.what = B_CONTROLLER_PRESSED;
			message.AddInt64("when", event.when);
			message.AddInt32("button", int32(event.controllerButton));
			break;
		case DisplayServerEvent::TEXT_COMPOSING:
			message.what = B_INPUT_METHOD_EVENT;
			message.AddInt32("be:opcode", event.composing[0] != '\0' ? B_INPUT_METHOD_CHANGED : B_INPUT_METHOD_STOPPED);
			message.AddString("be:string", event.composing);
			break;
	}
	PostMessage(&message);
}

// Runs on the window's thread for each message. Input addressed to the window itself is routed by
// the _Handle methods; a key press addressed to a view goes straight to that view, past menus,
// shortcuts and the default button.
void BWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (handler == nullptr)
		handler = this;
	switch (message->what) {
		case B_KEY_DOWN:
			if (handler == this)
				_HandleKeyDown(message);
			else if (BView* view = dynamic_cast<BView*>(handler)) {
				const std::string bytes = KeyBytes(message);
				view->KeyDown(bytes.c_str(), int32(bytes.size()));
			} else
				BLooper::DispatchMessage(message, handler);
			break;
		case B_KEY_UP: {
			const std::string bytes = KeyBytes(message);
			BView* view = dynamic_cast<BView*>(handler);
			// A key release without a view as its handler goes to the focus view, and is dropped
			// when there is none. Menus and shortcuts do not see it.
			if (view == nullptr)
				view = fFocus;
			if (view != nullptr)
				view->KeyUp(bytes.c_str(), int32(bytes.size()));
			break;
		}
		case B_MOUSE_DOWN:
		case B_MOUSE_UP:
		case B_MOUSE_MOVED:
			_HandleMouse(message);
			break;
		case B_MOUSE_WHEEL_CHANGED:
			_HandleWheel(message);
			break;
		case B_INPUT_METHOD_EVENT:
			// Composed text goes where typing goes.
			if (handler == this && fFocus != nullptr)
				fFocus->MessageReceived(message);
			else if (handler != this)
				handler->MessageReceived(message);
			break;
		case B_WINDOW_ACTIVATED: {
			bool active = false;
			message->FindBool("active", &active);
			// Only a real change is told to the window and its views, so repeated activation
			// messages have no effect.
			if (active != fActive) {
				fActive = active;
				// An open menu, maybe a pop-up above other programs, goes with the focus.
				if (!active) {
					// Walks a copy, because closing a menu can take it out of fMenus during the
					// loop.
					for (BMenu* menu : std::vector<BMenu*>(fMenus))
						menu->_CloseTracking();
				}
				WindowActivated(active);
				fTop->WindowActivated(active);
			}
			break;
		}
		case B_PULSE:
			// When no view took the pulse, the pulse thread is told to rest, so an idle window is
			// not woken at each interval. _PulseMayBeWanted wakes it again.
			if (!_PulseTree(fTop)) {
				std::lock_guard<std::mutex> lock(fPulseLock);
				fPulseResting = true;
			}
			break;
		case B_SCREEN_CHANGED: {
			BRect frame = DisplayServer::Get().ScreenFrame();
			ScreenChanged(frame, DisplayServer::Get().ScreenColorSpace());
			break;
		}
		case kUpdateMessage:
			// Cleared before drawing: a view that invalidates something while it draws then gets a
			// new update message instead of waiting for one that has already been used up.
			fUpdatePosted = false;
			_Update();
			break;
		default:
			BLooper::DispatchMessage(message, handler);
			break;
	}
	// What the message drew is shown once it is handled.
	if (!fClosing)
		_Present();
}

void BWindow::MessageReceived(BMessage* message)
{
	BLooper::MessageReceived(message);
}

// Offers a key in a fixed order: the open menu, shortcuts, the default button for Enter, then the
// focus view. WantsKey lets the focus view skip the default button and the dropping of command
// characters, but not menus or shortcuts.
void BWindow::_HandleKeyDown(BMessage* message)
{
	const std::string text = KeyBytes(message);
	const char* bytes = text.c_str();
	const int32 numBytes = int32(text.size());
	int32 modifierKeys = 0;
	message->FindInt32("modifiers", &modifierKeys);
	int32 rawChar = 0;
	message->FindInt32("raw_char", &rawChar);

	if (!fMenus.empty()) {
		// The menu that was opened first follows the input for the whole chain. While one is open
		// no key reaches the views, and a key without text is passed on as 0.
		fMenus.front()->_TrackKey(numBytes > 0 ? bytes[0] : 0);
		return;
	}
	const bool command = (modifierKeys & (B_COMMAND_KEY | B_CONTROL_KEY)) != 0;
	// Uses the raw character, not the text, because a modifier such as Ctrl can change the bytes a
	// key yields.
	if (command && rawChar != 0 && _HandleShortcut(uint32(rawChar), uint32(modifierKeys)))
		return;
	const bool wanted = fFocus != nullptr && fFocus->WantsKey(bytes, numBytes);
	if (!wanted && numBytes == 1 && bytes[0] == B_ENTER && fDefaultButton != nullptr
		&& fDefaultButton->IsEnabled() && !fDefaultButton->IsHidden()) {
		fDefaultButton->KeyDown(bytes, numBytes);
		return;
	}
	// Alt or Ctrl with a character is a command, even one that does nothing:
	// it never types.
	if (!wanted && command && numBytes > 0 && uint8(bytes[0]) >= 0x20)
		return;
	// Without a focus view the root view gets the key, so target is not null while the window is
	// open.
	BView* target = fFocus != nullptr ? fFocus : fTop;
	target->KeyDown(bytes, numBytes);
}

// Tries the window's own shortcuts, then the key menu bar, then the editing keys, and returns true
// as soon as one takes the key. Letter case is ignored and Shift is the only modifier compared: a
// shortcut added for 'S' without Shift answers to both Alt+s and Ctrl+s, but not to Shift+Ctrl+s.
bool BWindow::_HandleShortcut(uint32 key, uint32 modifierKeys)
{
	const uint32 wanted = std::tolower(int(key));
	const bool shift = (modifierKeys & B_SHIFT_KEY) != 0;
	for (const Shortcut& s : fShortcuts) {
		if (uint32(std::tolower(int(s.key))) == wanted
			&& ((s.modifiers & B_SHIFT_KEY) != 0) == shift) {
			PostMessage(s.message, s.target != nullptr ? s.target : this);
			return true;
		}
	}
	if (fKeyMenuBar != nullptr && !fKeyMenuBar->IsHidden()) {
		if (BMenuItem* item = fKeyMenuBar->_FindShortcut(char(wanted), shift)) {
			item->_InvokeFromMenu();
			return true;
		}
	}
	// The editing shortcuts every window has, for its focus view.
	static constexpr struct {
		char key;
		uint32 command;
	} kEditing[] = {{'x', B_CUT}, {'c', B_COPY}, {'v', B_PASTE}, {'a', B_SELECT_ALL}};
	for (const auto& editing : kEditing) {
		if (wanted == uint32(editing.key) && !shift && fFocus != nullptr) {
			// At once, so keys typed after it find it done.
			BMessage command(editing.command);
			fFocus->MessageReceived(&command);
			return true;
		}
	}
	return false;
}

// Positions arrive in window coordinates and are converted for each view that is called. While a
// menu is open it takes the mouse and the views hear nothing.
void BWindow::_HandleMouse(BMessage* message)
{
	const void* data = nullptr;
	ssize_t size = 0;
	BPoint where;
	if (message->FindData("where", B_POINT_TYPE, &data, &size) == B_OK && size == sizeof(BPoint))
		std::memcpy(&where, data, sizeof(BPoint));
	int32 buttons = 0;
	message->FindInt32("buttons", &buttons);

	if (!fMenus.empty()) {
		fMenus.front()->_TrackMouse(message->what, where, uint32(buttons));
		return;
	}
	bool exited = false;
	message->FindBool(kExitedField, &exited);
	BView* view = exited ? nullptr : fTop->_ViewAt(where);
	switch (message->what) {
		case B_MOUSE_DOWN:
			// Remembered before the hook runs, so that if MouseDown removes the view, _ViewRemoved
			// can clear the pointer again.
			fMouseView = view;
			if (view != nullptr)
				view->MouseDown(view->ConvertFromWindow(where));
			break;
		case B_MOUSE_UP: {
			// The release goes to the view that took the press, even when the pointer is over
			// another one by now, so that a view sees its press and release as a pair.
			BView* target = fMouseView != nullptr ? fMouseView : view;
			fMouseView = nullptr;
			if (target != nullptr)
				target->MouseUp(target->ConvertFromWindow(where));
			break;
		}
		case B_MOUSE_MOVED:
			// Take a press in view A that is dragged onto view B. The first move over B sends A
			// B_EXITED_VIEW and B B_ENTERED_VIEW; A is still fLastMouseView, so it is not told
			// twice. The next move sends B B_INSIDE_VIEW and A B_OUTSIDE_VIEW, and so on until the
			// release.
			if (view != fLastMouseView && fLastMouseView != nullptr) {
				fLastMouseView->MouseMoved(fLastMouseView->ConvertFromWindow(where),
					B_EXITED_VIEW, nullptr);
			}
			if (view != nullptr) {
				view->MouseMoved(view->ConvertFromWindow(where),
					view != fLastMouseView ? B_ENTERED_VIEW : B_INSIDE_VIEW, nullptr);
			}
			// The view that took the press follows the pointer outside too.
			if (fMouseView != nullptr && fMouseView != view && fMouseView != fLastMouseView) {
				fMouseView->MouseMoved(fMouseView->ConvertFromWindow(where), B_OUTSIDE_VIEW,
					nullptr);
			}
			fLastMouseView = view;
			break;
	}
}

void BWindow::_HandleWheel(BMessage* message)
{
	const void* data = nullptr;
	ssize_t size = 0;
	BPoint where;
	if (message->FindData("where", B_POINT_TYPE, &data, &size) == B_OK && size == sizeof(BPoint))
		std::memcpy(&where, data, sizeof(BPoint));
	float lines = 0;
	message->FindFloat("be:wheel_delta_y", &lines);
	if (!fMenus.empty()) {
		fMenus.front()->_TrackWheel(where, lines);
		return;
	}
	// The wheel scrolls the nearest view under the pointer that has a bar.
	for (BView* view = fTop->_ViewAt(where); view != nullptr; view = view->fParent) {
		BScrollBar* bar = dynamic_cast<BScrollBar*>(view);
		// The view under the pointer may itself be a vertical scroll bar; otherwise the bar
		// attached to the view is asked for.
		if (bar == nullptr || bar->Orientation() != B_VERTICAL)
			bar = view->ScrollBar(B_VERTICAL);
		if (bar != nullptr) {
			// A bar with nothing to scroll ends the search, so the wheel does not move an outer
			// view instead.
			if (!bar->_ScrollsSomething())
				return;
			float smallStep, bigStep;
			bar->GetSteps(&smallStep, &bigStep);
			// One wheel line moves three small steps: with a small step of 10, a delta of 2 adds
			// 60 to the value and a delta of -1 takes 30 away.
			bar->SetValue(bar->Value() + lines * 3 * smallStep);
			return;
		}
	}
}

// Showing and activation

void BWindow::Show()
{
	bool first = false;
	// Show and Hide count: after two calls to Hide it takes two calls to Show to bring the window
	// back. Only the step that reaches 0 shows it.
	if (--fShowLevel == 0) {
		DisplayServer::Get().SetVisible(fServerId, true);
		// On the first Show the window is not running yet, so this only gathers the area and the
		// update message is posted below. On later ones it posts the message itself.
		_Invalidate(Bounds());
		if (!fRunning) {
			fRunning = true;
			first = true;
		}
	}
	if (first) {
		fUpdatePosted = true;
		PostMessage(kUpdateMessage);
		// The pulse starts before the window's thread: once that runs, the
		// window may quit and be gone at any moment.
		_StartPulse();
		Run();
	}
}

void BWindow::Hide()
{
	if (fShowLevel++ == 0)
		DisplayServer::Get().SetVisible(fServerId, false);
}

bool BWindow::IsHidden() const
{
	return fShowLevel > 0;
}

void BWindow::Activate(bool active)
{
	if (active)
		DisplayServer::Get().Activate(fServerId);
}

bool BWindow::IsActive() const
{
	return fActive;
}

// Asks the server for its present state, whereas IsActive gives what the last handled activation
// message said and so may lag behind it.
bool BWindow::IsFront() const
{
	return DisplayServer::Get().ActiveWindow() == fServerId;
}

void BWindow::WindowActivated(bool) {}
void BWindow::FrameMoved(BPoint) {}
void BWindow::FrameResized(float, float) {}
void BWindow::ScreenChanged(BRect, color_space) {}

// Geometry

BRect BWindow::Frame() const
{
	return fFrame;
}

BRect BWindow::Bounds() const
{
	return WindowBounds(fFrame);
}

void BWindow::MoveTo(BPoint where)
{
	// Windows sit on whole pixels, so fractions are rounded away before the server and FrameMoved
	// get the position.
	fFrame.OffsetTo(std::round(where.x), std::round(where.y));
	DisplayServer::Get().SetFrame(fServerId, fFrame);
	FrameMoved(fFrame.LeftTop());
}

void BWindow::MoveTo(float x, float y)
{
	MoveTo(BPoint(x, y));
}

void BWindow::MoveBy(float dx, float dy)
{
	MoveTo(BPoint(fFrame.left + dx, fFrame.top + dy));
}

void BWindow::ResizeTo(float width, float height)
{
	// Rounds first, then applies the limits. If they allow it, ResizeTo(99.6, 49.2) gives a width
	// of 100 and a height of 49, and so a buffer of 101 by 50 before scaling.
	width = std::clamp(std::round(width), fMinWidth, std::min<float>(fMaxWidth, kMaxWindowSide - 1));
	height = std::clamp(std::round(height), fMinHeight, std::min<float>(fMaxHeight, kMaxWindowSide - 1));
	if (width == fFrame.Width() && height == fFrame.Height())
		return;
	fFrame.right = fFrame.left + width;
	fFrame.bottom = fFrame.top + height;
	// The new buffer has to exist before the views are resized, since they may draw from their
	// resize hooks and would otherwise do so into the old size.
	_MakeBuffer(int32(width) + 1, int32(height) + 1);
	DisplayServer::Get().SetFrame(fServerId, fFrame);
	fTop->ResizeTo(width, height);
	_Invalidate(Bounds());
	FrameResized(width, height);
}

void BWindow::ResizeBy(float dx, float dy)
{
	ResizeTo(fFrame.Width() + dx, fFrame.Height() + dy);
}

void BWindow::SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight)
{
	// A maximum below its minimum is raised to it: limits of 200 and 100 leave both at 200. The
	// present size is not touched; the new limits take effect at the next ResizeTo.
	fMinWidth = std::max(0.0f, minWidth);
	fMaxWidth = std::max(fMinWidth, maxWidth);
	fMinHeight = std::max(0.0f, minHeight);
	fMaxHeight = std::max(fMinHeight, maxHeight);
}

void BWindow::SetZoomLimits(float, float) {}

void BWindow::SetTitle(const char* title)
{
	fTitle = title != nullptr ? title : "";
	SetName(fTitle.c_str());
	DisplayServer::Get().SetTitle(fServerId, fTitle.c_str());
}

const char* BWindow::Title() const
{
	return fTitle.c_str();
}

void BWindow::SetFullScreen(bool fullScreen)
{
	DisplayServer::Get().SetFullScreen(fServerId, fullScreen);
}

bool BWindow::IsFullScreen() const
{
	return DisplayServer::Get().IsFullScreen(fServerId);
}

window_type BWindow::Type() const
{
	return fType;
}

uint32 BWindow::Flags() const
{
	return fFlags;
}

void BWindow::SetFlags(uint32 flags)
{
	fFlags = flags;
	DisplayServer::Get().SetDecoration(fServerId, DecorationFor(fType, flags));
}

BPoint BWindow::ConvertToScreen(BPoint point) const
{
	return point + fFrame.LeftTop();
}

void BWindow::ConvertToScreen(BPoint* point) const
{
	*point = ConvertToScreen(*point);
}

BRect BWindow::ConvertToScreen(BRect rect) const
{
	return rect.OffsetByCopy(fFrame.LeftTop());
}

BPoint BWindow::ConvertFromScreen(BPoint point) const
{
	return point - fFrame.LeftTop();
}

void BWindow::ConvertFromScreen(BPoint* point) const
{
	*point = ConvertFromScreen(*point);
}

BRect BWindow::ConvertFromScreen(BRect rect) const
{
	return rect.OffsetByCopy(-fFrame.left, -fFrame.top);
}

// Views

void BWindow::AddChild(BView* view, BView* before)
{
	fTop->AddChild(view, before);
}

bool BWindow::RemoveChild(BView* view)
{
	return fTop->RemoveChild(view);
}

int32 BWindow::CountChildren() const
{
	return fTop->CountChildren();
}

BView* BWindow::ChildAt(int32 index) const
{
	return fTop->ChildAt(index);
}

BView* BWindow::FindView(const char* name) const
{
	return fTop->FindView(name);
}

// The root view is an internal detail, so a point over no other view gives nullptr.
BView* BWindow::FindView(BPoint point) const
{
	BView* view = fTop->_ViewAt(point);
	return view != fTop ? view : nullptr;
}

BView* BWindow::CurrentFocus() const
{
	return fFocus;
}

void BWindow::_SetFocus(BView* view)
{
	if (view == fFocus)
		return;
	// The old focus hears it first, while it still is the focus, so that its
	// own MakeFocus(false) sees the change and draws itself without its
	// caret or mark; that call comes back here with nothing to tell.
	if (fFocus != nullptr && view != nullptr)
		fFocus->MakeFocus(false);
	fFocus = view;
}

// Forgets each pointer the window keeps to a view that leaves the tree, so that later input, focus
// changes or menu tracking do not reach a view that may be deleted.
void BWindow::_ViewRemoved(BView* view)
{
	if (fFocus == view)
		fFocus = nullptr;
	if (fMouseView == view)
		fMouseView = nullptr;
	if (fLastMouseView == view)
		fLastMouseView = nullptr;
	if (fDefaultButton == static_cast<BView*>(view))
		fDefaultButton = nullptr;
	if (fKeyMenuBar == static_cast<BView*>(view))
		fKeyMenuBar = nullptr;
	// Loops over a copy, because _CloseMenu erases from fMenus.
	for (BMenu* menu : std::vector<BMenu*>(fMenus)) {
		if (menu == static_cast<BView*>(view))
			_CloseMenu(menu);
	}
}

namespace {

// Shown views that take the focus by Tab, in the order of the tree; a
// disabled control is passed over, as a click on it would be.
void CollectNavigable(BView* view, std::vector<BView*>* views)
{
	// A hidden view leaves out its whole subtree, as its children cannot be seen either.
	if (view->IsHidden())
		return;
	const BControl* control = dynamic_cast<const BControl*>(view);
	if ((view->Flags() & B_NAVIGABLE) != 0 && (control == nullptr || control->IsEnabled()))
		views->push_back(view);
	for (int32 i = 0; i < view->CountChildren(); i++)
		CollectNavigable(view->ChildAt(i), views);
}

}  // namespace

void BWindow::_Navigate(bool backward)
{
	std::vector<BView*> views;
	CollectNavigable(fTop, &views);
	if (views.empty())
		return;
	// Wraps round at both ends. With three views, going back from the first gives (0 + 3 - 1) % 3
	// = 2, the last, and going on from the last gives (2 + 1) % 3 = 0. The size is added before 1
	// is taken away because the index is unsigned. If the focus is not in the list, Tab starts at
	// the first view, or at the last when going backward.
	auto at = std::find(views.begin(), views.end(), fFocus);
	size_t index;
	if (at == views.end())
		index = backward ? views.size() - 1 : 0;
	else if (backward)
		index = (size_t(at - views.begin()) + views.size() - 1) % views.size();
	else
		index = (size_t(at - views.begin()) + 1) % views.size();
	views[index]->MakeFocus(true);
}

void BWindow::SetPulseRate(bigtime_t rate)
{
	{
		std::lock_guard<std::mutex> lock(fPulseLock);
		// A negative rate becomes 0, which parks the pulse thread without ending it.
		fPulseRate = std::max<bigtime_t>(0, rate);
	}
	fPulseWake.notify_all();
	if (fRunning && !fClosing)
		_StartPulse();
}

bigtime_t BWindow::PulseRate() const
{
	return fPulseRate;
}

void BWindow::_StartPulse()
{
	// Two locks are in use: fPulseThreadLock guards the thread object, fPulseLock the rate and the
	// stop and resting flags. Where both are held, the thread lock is taken first; keep that
	// order.
	std::lock_guard<std::mutex> threadLock(fPulseThreadLock);
	// A window that is quitting has stopped its pulse for good.
	if (fPulseThread.joinable() || fClosing)
		return;
	{
		std::lock_guard<std::mutex> lock(fPulseLock);
		fPulseStop = false;
	}
	fPulseThread = std::thread([this] {
		std::unique_lock<std::mutex> lock(fPulseLock);
		while (!fPulseStop) {
			bigtime_t rate = fPulseRate;
			// With no rate, or with no view that wants pulses, the thread sleeps without a timeout
			// until it is notified, then checks its state again from the top.
			if (rate <= 0 || fPulseResting) {
				fPulseWake.wait(lock);
				continue;
			}
			// True means that the pulse was stopped or the rate changed during the wait, so the
			// loop starts over with the new values. Only a full interval, in microseconds, leads
			// on to a pulse.
			if (fPulseWake.wait_for(lock, std::chrono::microseconds(rate),
					[this, rate] { return fPulseStop || fPulseRate != rate; }))
				continue;
			// A pulse still waiting in the queue is enough.
			lock.unlock();
			// fPulseLock is free by now, so the window's thread can take it while handling a pulse
			// and does not have to wait for this thread to finish with the queue.
			BMessageQueue* queue = MessageQueue();
			bool waiting = false;
			if (queue != nullptr && queue->Lock()) {
				waiting = queue->FindMessage(uint32(B_PULSE), 0) != nullptr;
				queue->Unlock();
			}
			if (!waiting)
				PostMessage(B_PULSE);
			lock.lock();
		}
	});
}

void BWindow::_StopPulse()
{
	{
		std::lock_guard<std::mutex> lock(fPulseLock);
		fPulseStop = true;
	}
	fPulseWake.notify_all();
	std::thread pulse;
	{
		std::lock_guard<std::mutex> threadLock(fPulseThreadLock);
		// Moving the thread out lets just one caller join it, and without holding the lock. A
		// later call, such as the destructor's after Quit, finds nothing left to join.
		pulse = std::move(fPulseThread);
	}
	if (pulse.joinable()) {
		// A thread cannot join itself, so when this runs on the pulse thread it is detached and
		// ends by itself once it sees fPulseStop.
		if (pulse.get_id() == std::this_thread::get_id())
			pulse.detach();
		else
			pulse.join();
	}
}

bool BWindow::_NeedsPulse(BView* view) const
{
	return (view->Flags() & B_PULSE_NEEDED) != 0 && !view->IsHidden();
}

// Gives the pulse to the shown views that ask for it and returns whether there was one. A hidden
// view keeps it from its children as well.
bool BWindow::_PulseTree(BView* view)
{
	if (view->fHidden > 0)
		return false;
	bool taken = _NeedsPulse(view);
	if (taken)
		view->Pulse();
	// Copied because a Pulse hook may add or remove children. The recursive call stands first in
	// the condition so that it runs for each child even when taken is already true.
	for (BView* child : std::vector<BView*>(view->fChildren))
		taken = _PulseTree(child) || taken;
	return taken;
}

// Wakes a resting pulse thread. If the views still turn out not to want the next pulse, B_PULSE
// puts it back to rest.
void BWindow::_PulseMayBeWanted()
{
	{
		std::lock_guard<std::mutex> lock(fPulseLock);
		if (!fPulseResting)
			return;
		fPulseResting = false;
	}
	fPulseWake.notify_all();
}

void BWindow::SetDefaultButton(BButton* button)
{
	if (button == fDefaultButton)
		return;
	BButton* old = fDefaultButton;
	// Stored before either button is told, so that DefaultButton already gives the new one while
	// they change their look.
	fDefaultButton = button;
	if (old != nullptr)
		old->MakeDefault(false);
	if (button != nullptr)
		button->MakeDefault(true);
}

BButton* BWindow::DefaultButton() const
{
	return fDefaultButton;
}

BMenuBar* BWindow::KeyMenuBar() const
{
	return fKeyMenuBar;
}

void BWindow::SetKeyMenuBar(BMenuBar* bar)
{
	fKeyMenuBar = bar;
}

void BWindow::AddShortcut(uint32 key, uint32 modifierKeys, BMessage* message, BHandler* target)
{
	// A key and Shift state has at most one shortcut, so adding one replaces the earlier one and
	// deletes its message. The window takes over the new message.
	RemoveShortcut(key, modifierKeys);
	fShortcuts.push_back(Shortcut{key, modifierKeys, message, target});
}

void BWindow::RemoveShortcut(uint32 key, uint32 modifierKeys)
{
	for (auto s = fShortcuts.begin(); s != fShortcuts.end(); ++s) {
		// Compares just as _HandleShortcut does, so modifiers other than Shift make no difference
		// when removing either.
		if (std::tolower(int(s->key)) == std::tolower(int(key))
			&& (s->modifiers & B_SHIFT_KEY) == (modifierKeys & B_SHIFT_KEY)) {
			delete s->message;
			fShortcuts.erase(s);
			// The erase has made the iterator invalid, and AddShortcut keeps duplicates out, so
			// the search ends here.
			return;
		}
	}
}

// Menus

void BWindow::_OpenMenu(BMenu* menu)
{
	// Each menu is listed once, in the order of opening; the front one is the one that input is
	// sent to.
	if (std::find(fMenus.begin(), fMenus.end(), menu) == fMenus.end())
		fMenus.push_back(menu);
}

void BWindow::_CloseMenu(BMenu* menu)
{
	fMenus.erase(std::remove(fMenus.begin(), fMenus.end(), menu), fMenus.end());
}

BMenu* BWindow::_OpenedMenu() const
{
	return fMenus.empty() ? nullptr : fMenus.front();
}

// Updates

void BWindow::_Invalidate(BRect rect)
{
	// Many calls before the next update grow one region and share one message. Before the window
	// runs, the area is only gathered, and Show posts the first message.
	fInvalid.Include(rect & Bounds());
	if (!fUpdatePosted && fRunning && !fClosing) {
		fUpdatePosted = true;
		PostMessage(kUpdateMessage);
	}
}

// Notes what has been drawn into the back buffer but not yet shown, where _Invalidate notes what
// still has to be drawn.
void BWindow::_Touch(BRect rect) const
{
	// Outside the window nothing shows: kept out, it would only grow merges.
	fDirty.Include(rect & Bounds());
}

bool BWindow::NeedsUpdate() const
{
	return !fInvalid.IsEmpty() && !IsHidden();
}

void BWindow::_Update()
{
	// A hidden window keeps its invalid area for later instead of drawing it unseen.
	if (fInvalid.IsEmpty() || IsHidden())
		return;
	// Swapped, so both keep their storage from update to update.
	std::swap(fDrawing, fInvalid);
	fInvalid.MakeEmpty();
	// fInvalid is already empty here, so what a view invalidates while drawing is kept for the
	// next update and not lost when fDrawing is emptied.
	fTop->_DrawTree(fDrawing);
	fDrawing.MakeEmpty();
}

void BWindow::UpdateIfNeeded()
{
	// Drawing needs the window's lock, so without it the call does nothing. An update message that
	// is still queued later finds fInvalid empty, unless more was added, and draws nothing.
	if (!IsLocked())
		return;
	_Update();
	_Present();
}

void BWindow::_Present() const
{
	// With the server id gone, after Quit or in the destructor, there is no window left to show
	// anything in.
	if (fDirty.IsEmpty() || fServerId == 0)
		return;
	// Cairo may hold drawing back; its surface must be flushed before the pixels are read
	// directly.
	cairo_surface_flush(fSurface);
	DisplayServer::Get().Present(fServerId, _Pixels(), _BytesPerRow(), fDirty);
	fDirty.MakeEmpty();
}

void BWindow::Flush() const
{
	_Present();
}

void BWindow::Sync() const
{
	_Present();
}
