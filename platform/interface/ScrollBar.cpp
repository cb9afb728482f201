/*
 * Draws a scroll bar and turns mouse input into a value between a minimum and a maximum. Clicks
 * and drags go through SetValue, which clamps, rounds, redraws and then calls ValueChanged to
 * scroll the target. When the target scrolls by itself it comes in through _TargetScrolled, and
 * fScrolling keeps the two directions from calling each other in a circle. Drawing and hit testing
 * share _Thumb, so the thumb that is seen is the one that can be grabbed.
 */
#include <interface/ScrollBar.h>

#include <interface/ControlLook.h>

#include <algorithm>
#include <cmath>

BScrollBar::BScrollBar(BRect frame, const char* name, BView* target, float min, float max,
	orientation direction)
	: BView(frame, name,
		direction == B_VERTICAL ? (B_FOLLOW_RIGHT | B_FOLLOW_TOP_BOTTOM)
								: (B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM),
		B_WILL_DRAW | B_FRAME_EVENTS),
	  fMin(min),
	  fMax(std::max(min, max)),
	  fValue(min),
	  fOrientation(direction)
{
	SetViewColor(control_look::kPanel);
	SetTarget(target);
}

BScrollBar::~BScrollBar()
{
	// Clears the target's pointer to this bar, which would otherwise outlive it.
	SetTarget(nullptr);
}

float BScrollBar::_Length() const
{
	// Height() and Width() are distances between edge pixels, so a pixel count needs one more.
	return fOrientation == B_VERTICAL ? Bounds().Height() + 1 : Bounds().Width() + 1;
}

float BScrollBar::_Thickness() const
{
	return fOrientation == B_VERTICAL ? Bounds().Width() + 1 : Bounds().Height() + 1;
}

BRect BScrollBar::_Thumb() const
{
	// The arrow buttons are square, so the thickness of the bar is also their length.
	const float arrow = _Thickness();
	const float track = std::max(0.0f, _Length() - 2 * arrow);
	// Without a proportion strictly between 0 and 1 the thumb takes a quarter of the track.
	float thumb = fProportion > 0 && fProportion < 1 ? track * fProportion : track / 4;
	if (fMax <= fMin)
		thumb = track;
	thumb = std::clamp(std::round(thumb), std::min(track, 10.0f), track);
	// With an arrow of 14, a track of 172 and a proportion of 0.25 the thumb is 43 long; value 50
	// in a range of 0 to 100 puts it at 14 + round(64.5) = 79.
	const float position = fMax > fMin ? (fValue - fMin) / (fMax - fMin) * (track - thumb) : 0;
	const float start = arrow + std::round(position);
	BRect b = Bounds();
	if (fOrientation == B_VERTICAL)
		return BRect(b.left + 1, start, b.right - 1, start + thumb - 1);
	return BRect(start, b.top + 1, start + thumb - 1, b.bottom - 1);
}

float BScrollBar::_ValueAt(float position) const
{
	const float arrow = _Thickness();
	const BRect thumb = _Thumb();
	const float thumbLength = fOrientation == B_VERTICAL ? thumb.Height() + 1 : thumb.Width() + 1;
	const float travel = _Length() - 2 * arrow - thumbLength;
	if (travel <= 0)
		return fMin;
	// The inverse of _Thumb: in the example there, position 79 gives 65 / 129 * 100, about 50.4,
	// which SetValue rounds to 50.
	return fMin + (position - arrow) / travel * (fMax - fMin);
}

bool BScrollBar::_ScrollsSomething() const
{
	return fMax > fMin && fProportion < 1;
}

// With everything in sight (no range, or a proportion of 1) the bar is
// drawn disabled: a plain trough, grey arrows, no thumb.
void BScrollBar::Draw(BRect)
{
	BRect b = Bounds();
	const bool enabled = _ScrollsSomething();
	SetHighColor(enabled ? control_look::kScrollTrack : control_look::kPanel);
	FillRect(b);
	SetHighColor(control_look::kShadow);
	StrokeRect(b);
	const float arrow = _Thickness();
	BRect first = fOrientation == B_VERTICAL ? BRect(b.left, b.top, b.right, b.top + arrow - 1)
											 : BRect(b.left, b.top, b.left + arrow - 1, b.bottom);
	BRect last = fOrientation == B_VERTICAL
		? BRect(b.left, b.bottom - arrow + 1, b.right, b.bottom)
		: BRect(b.right - arrow + 1, b.top, b.right, b.bottom);
	for (BRect r : {first, last}) {
		SetHighColor(control_look::kFace);
		FillRect(r.InsetByCopy(1, 1));
		SetHighColor(control_look::kShadow);
		StrokeRect(r);
	}
	SetHighColor(enabled ? control_look::kText : control_look::kDisabled);
	const float c = std::floor(arrow / 2);
	if (fOrientation == B_VERTICAL) {
		FillTriangle(BPoint(c, first.top + 4), BPoint(c - 3, first.top + 8), BPoint(c + 3, first.top + 8));
		FillTriangle(BPoint(c, last.bottom - 4), BPoint(c - 3, last.bottom - 8), BPoint(c + 3, last.bottom - 8));
	} else {
		FillTriangle(BPoint(first.left + 4, c), BPoint(first.left + 8, c - 3), BPoint(first.left + 8, c + 3));
		FillTriangle(BPoint(last.right - 4, c), BPoint(last.right - 8, c - 3), BPoint(last.right - 8, c + 3));
	}
	if (enabled) {
		BRect thumb = _Thumb();
		SetHighColor(control_look::kFace);
		FillRect(thumb);
		SetHighColor(control_look::kShadow);
		StrokeRect(thumb);
	}
}

void BScrollBar::MouseDown(BPoint where)
{
	if (!_ScrollsSomething())
		return;
	const float at = fOrientation == B_VERTICAL ? where.y : where.x;
	const float arrow = _Thickness();
	const BRect thumb = _Thumb();
	const float thumbStart = fOrientation == B_VERTICAL ? thumb.top : thumb.left;
	const float thumbEnd = fOrientation == B_VERTICAL ? thumb.bottom : thumb.right;
	if (at < arrow)
		SetValue(fValue - fSmallStep);
	else if (at >= _Length() - arrow)
		SetValue(fValue + fSmallStep);
	else if (at < thumbStart)
		SetValue(fValue - fBigStep);
	else if (at > thumbEnd)
		SetValue(fValue + fBigStep);
	else {
		fDragging = true;
		// Remembers where in the thumb it was grabbed, so that the thumb doesn't jump to the
		// pointer on the first move.
		fDragOffset = at - thumbStart;
	}
}

void BScrollBar::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (!fDragging)
		return;
	const float at = fOrientation == B_VERTICAL ? where.y : where.x;
	SetValue(_ValueAt(at - fDragOffset));
}

void BScrollBar::MouseUp(BPoint)
{
	fDragging = false;
}

void BScrollBar::ValueChanged(float newValue)
{
	// While fScrolling is set the target is already moving, and scrolling it again would loop.
	if (fTarget == nullptr || fScrolling)
		return;
	fScrolling = true;
	BPoint origin = fTarget->Bounds().LeftTop();
	if (fOrientation == B_VERTICAL)
		origin.y = newValue;
	else
		origin.x = newValue;
	fTarget->ScrollTo(origin);
	fScrolling = false;
}

void BScrollBar::SetValue(float value)
{
	value = std::round(std::clamp(value, fMin, fMax));
	// An unchanged value stops here, without a redraw or a call of ValueChanged.
	if (value == fValue)
		return;
	fValue = value;
	Invalidate();
	ValueChanged(value);
}

float BScrollBar::Value() const
{
	return fValue;
}

void BScrollBar::SetProportion(float proportion)
{
	fProportion = std::clamp(proportion, 0.0f, 1.0f);
	Invalidate();
}

float BScrollBar::Proportion() const
{
	return fProportion;
}

void BScrollBar::SetRange(float min, float max)
{
	fMin = min;
	fMax = std::max(min, max);
	Invalidate();
	// Pulls the old value into the new range, which may scroll the target: 80 becomes 50 when the
	// maximum drops to 50. The Invalidate above is still needed, since SetValue returns early if
	// the value fits.
	SetValue(fValue);
}

void BScrollBar::GetRange(float* min, float* max) const
{
	if (min != nullptr)
		*min = fMin;
	if (max != nullptr)
		*max = fMax;
}

void BScrollBar::SetSteps(float smallStep, float bigStep)
{
	fSmallStep = smallStep;
	fBigStep = bigStep;
}

void BScrollBar::GetSteps(float* smallStep, float* bigStep) const
{
	if (smallStep != nullptr)
		*smallStep = fSmallStep;
	if (bigStep != nullptr)
		*bigStep = fBigStep;
}

void BScrollBar::SetTarget(BView* target)
{
	const int slot = fOrientation == B_HORIZONTAL ? 0 : 1;
	// Another bar may have taken the slot since; its entry must stay.
	if (fTarget != nullptr && fTarget->fScrollBars[slot] == this)
		fTarget->fScrollBars[slot] = nullptr;
	fTarget = target;
	if (target != nullptr)
		target->fScrollBars[slot] = this;
}

BView* BScrollBar::Target() const
{
	return fTarget;
}

orientation BScrollBar::Orientation() const
{
	return fOrientation;
}

void BScrollBar::_TargetScrolled(float position)
{
	if (fScrolling)
		return;
	fScrolling = true;
	// SetValue still calls ValueChanged, so overrides hear of it, but the base method leaves the
	// target alone.
	SetValue(position);
	fScrolling = false;
}
