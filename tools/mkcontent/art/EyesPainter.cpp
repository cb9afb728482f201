// Ghost eyes: white eyes with dark blue pupils looking where the ghost goes.
#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/Painters.h"

#include <cmath>

namespace {

// Eye centres as fractions of the frame size s.
constexpr double kEyeX[2] = {0.35, 0.65};
constexpr double kEyeY = 0.42;

// Unit vector of a facing.
void FacingVector(int facing, double* x, double* y)
{
	const double vectors[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
	*x = vectors[facing][0];
	*y = vectors[facing][1];
}

// Adds an ellipse to the path without painting it. The scale is undone before the caller strokes,
// so the outline keeps an even width instead of stretching with the radii.
void EyeShape(cairo_t* cr, double cx, double cy, double rx, double ry)
{
	cairo_save(cr);
	cairo_translate(cr, cx, cy);
	cairo_scale(cr, rx, ry);
	cairo_new_sub_path(cr);
	cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
	cairo_restore(cr);
}

struct Look {
	double vx = 0, vy = 0;	// where the pupils point (unit length or 0)
	double open = 1;		// 1 open, 0.5 half shut, 0 shut
	bool outlined = false;	// eyes alone need an edge against the black
	double stretch = 1;		// eyes rushing home draw out behind them
};

// Both eyes shift a little towards the look direction and the pupils shift further within them. A
// shut eye is only a curved line, so it skips the rest.
void PaintPair(cairo_t* cr, double s, const Look& look)
{
	double rx = 0.115 * s, ry = 0.145 * s;
	for (double ex : kEyeX) {
		double cx = ex * s + look.vx * 0.035 * s, cy = kEyeY * s + look.vy * 0.03 * s;
		if (look.open <= 0) {
			SetColor(cr, 0, 0, 102);
			cairo_set_line_width(cr, 0.05 * s);
			cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
			cairo_move_to(cr, cx - rx, cy + 0.02 * s);
			cairo_curve_to(cr, cx - rx / 2, cy + 0.07 * s, cx + rx / 2, cy + 0.07 * s,
				cx + rx, cy + 0.02 * s);
			cairo_stroke(cr);
			continue;
		}
		cairo_save(cr);
		// At open 0.5 the factor open * 2 - 1 is 0, so the clip starts at cy and lets only the
		// lower half through.
		if (look.open < 1) {
			// The lid covers the top half.
			cairo_rectangle(cr, cx - 2 * rx, cy - ry * (look.open * 2 - 1), 4 * rx, 2 * ry);
			cairo_clip(cr);
		}
		double sx = rx * (look.vx != 0 ? look.stretch : 1);
		double sy = ry * (look.vy != 0 ? look.stretch : 1);
		double back = (look.stretch - 1) * 0.5;
		// Moving the centre back puts most of the stretch behind the eye. With stretch 1.3, back
		// is 0.15: looking right, the white runs from cx - 1.45 rx to cx + 1.15 rx.
		EyeShape(cr, cx - look.vx * rx * back, cy - look.vy * ry * back, sx, sy);
		SetColor(cr, 255, 255, 255);
		if (look.outlined) {
			cairo_fill_preserve(cr);
			SetColor(cr, 102, 102, 153);
			cairo_set_line_width(cr, 0.035 * s);
			cairo_stroke(cr);
		} else {
			cairo_fill(cr);
		}
		SetColor(cr, 0, 0, 153);
		cairo_arc(cr, cx + look.vx * 0.06 * s, cy + look.vy * 0.07 * s, 0.062 * s, 0,
			2 * M_PI);
		cairo_fill(cr);
		cairo_restore(cr);
	}
}

}  // namespace

void PaintEyes(cairo_t* cr, double s, int frame)
{
	Look look;
	if (frame >= EyeFrame::kRolling) {
		// The roll starts looking up, because y grows downwards, and turns clockwise: frame 20
		// looks up, and frame 39, half a turn later, looks down.
		double angle = 2 * M_PI * (frame - EyeFrame::kRolling) / EyeFrame::kRollSteps - M_PI / 2;
		look.vx = std::cos(angle);
		look.vy = std::sin(angle);
	} else {
		// Below kRolling the frames come in groups of four, one per facing: frame 6 is group 1,
		// half shut, with facing 2, down. Group 0 matches no case and keeps the open default.
		FacingVector(frame % 4, &look.vx, &look.vy);
		switch (frame / 4) {
			case EyeFrame::kHalfShut / 4: look.open = 0.5; break;
			case EyeFrame::kShut / 4: look.open = 0; break;
			case EyeFrame::kFleeing / 4: look.outlined = true; break;
			case EyeFrame::kFleeingBlur / 4:
				look.outlined = true;
				look.stretch = 1.3;
				break;
		}
	}
	PaintPair(cr, s, look);
}
