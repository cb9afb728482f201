/*
 * Draws a label and a box with the menu's marked item, and opens the menu below that box on a
 * click inside it or on space, enter or down arrow. _MenuFrame() serves both drawing and hit
 * testing, so the two agree. Both ways of opening go through _Open(), which sets the menu's
 * tracking state, opens its layer and then hands it to the window. The field owns the menu and
 * deletes it.
 */
#include <interface/MenuField.h>

#include <interface/ControlLook.h>
#include <interface/Menu.h>
#include <interface/MenuItem.h>
#include <interface/Window.h>

#include <cmath>

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
	uint32 resizingMode, uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  fLabel(label != nullptr ? label : ""),
	  fMenu(menu)
{
	// A label 40.3 wide puts the box at 41 + 6 = 47; without a label it starts at the left edge.
	fDivider = fLabel.empty() ? 0 : std::ceil(StringWidth(fLabel.c_str())) + 6;
	if (fMenu != nullptr)
		fMenu->fOwner = this;
	SetViewColor(ui_background_color());
	SetLowColor(ui_background_color());
}

BMenuField::~BMenuField()
{
	delete fMenu;
}

void BMenuField::AttachedToWindow()
{
	if (Parent() != nullptr) {
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
}

BRect BMenuField::_MenuFrame() const
{
	BRect b = Bounds();
	font_height h;
	GetFontHeight(&h);
	// The box is one text line plus 6 high, or less if the field itself is lower.
	float height = std::min(b.Height(), std::ceil(h.ascent + h.descent) + 6);
	return BRect(b.left + fDivider, b.top, b.right, b.top + height);
}

void BMenuField::Draw(BRect)
{
	font_height h;
	GetFontHeight(&h);
	BRect box = _MenuFrame();
	const float baseline = std::floor(box.top + (box.Height() + 1 + h.ascent - h.descent) / 2);
	const rgb_color text = fEnabled ? control_look::kText : control_look::kDisabled;
	if (!fLabel.empty()) {
		SetHighColor(text);
		float x = 0;
		// With the divider at 60 and a label 40 wide, right alignment gives x = 16 and centring
		// gives 10.
		if (fAlignment == B_ALIGN_RIGHT)
			x = fDivider - 4 - StringWidth(fLabel.c_str());
		else if (fAlignment == B_ALIGN_CENTER)
			x = (fDivider - StringWidth(fLabel.c_str())) / 2;
		DrawString(fLabel.c_str(), BPoint(x, baseline));
	}
	SetHighColor(control_look::kMenuFieldFace);
	FillRect(box.InsetByCopy(1, 1));
	SetHighColor(IsFocus() ? control_look::kFocusMenuFieldFrame : control_look::kMenuFieldFrame);
	StrokeRect(box);
	SetHighColor(text);
	SetLowColor(control_look::kMenuFieldFace);
	// With no item marked, the box shows the menu's name instead.
	BMenuItem* marked = MenuItem();
	const char* shown = marked != nullptr ? marked->Label()
										  : (fMenu != nullptr ? fMenu->Name() : "");
	if (shown != nullptr)
		DrawString(shown, BPoint(box.left + 6, baseline));
	const float mid = box.top + (box.Height() + 1) / 2;
	FillTriangle(BPoint(box.right - 12, mid - 2), BPoint(box.right - 4, mid - 2),
		BPoint(box.right - 8, mid + 2));
	// Undoes the box's low colour, so the next Draw() starts its label with the view's own.
	SetLowColor(ViewColor());
}

void BMenuField::_Open(const BPoint* pressed)
{
	if (!fEnabled || fMenu == nullptr || Window() == nullptr)
		return;
	BRect box = ConvertToWindow(_MenuFrame());
	fMenu->fHighlighted = fMenu->FindMarked();
	// Opened from the keyboard, the menu waits for a click or keys.
	fMenu->fSticky = pressed == nullptr;
	fMenu->fPressedAt = pressed != nullptr ? ConvertToWindow(*pressed) : BPoint();
	fMenu->fDragged = false;
	fMenu->_OpenAsLayer(Window(), BPoint(box.left, box.bottom + 1));
	// Makes the menu the root of its own chain, dropping anything the list held before.
	fMenu->fOpen.assign(1, fMenu);
	Window()->_OpenMenu(fMenu);
}

void BMenuField::MouseDown(BPoint where)
{
	if (_MenuFrame().Contains(where))
		_Open(&where);
}

void BMenuField::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER || bytes[0] == B_DOWN_ARROW)) {
		_Open(nullptr);
		return;
	}
	BView::KeyDown(bytes, numBytes);
}

void BMenuField::MakeFocus(bool focus)
{
	// Draw() picks the frame colour from IsFocus(), so a real change must redraw; an unchanged
	// focus needs nothing.
	if (focus == IsFocus())
		return;
	BView::MakeFocus(focus);
	Invalidate();
}

BMenu* BMenuField::Menu() const
{
	return fMenu;
}

BMenuItem* BMenuField::MenuItem() const
{
	return fMenu != nullptr ? fMenu->FindMarked() : nullptr;
}

void BMenuField::SetLabel(const char* label)
{
	// The divider keeps its value; only the constructor derives it from the label.
	fLabel = label != nullptr ? label : "";
	Invalidate();
}

const char* BMenuField::Label() const
{
	return fLabel.c_str();
}

void BMenuField::SetEnabled(bool enabled)
{
	fEnabled = enabled;
	Invalidate();
}

bool BMenuField::IsEnabled() const
{
	return fEnabled;
}

void BMenuField::SetDivider(float divider)
{
	fDivider = divider;
	Invalidate();
}

float BMenuField::Divider() const
{
	return fDivider;
}

void BMenuField::SetAlignment(alignment label)
{
	fAlignment = label;
	Invalidate();
}

alignment BMenuField::Alignment() const
{
	return fAlignment;
}
