// The Nom: a round yellow eater whose mouth opens toward where it goes.
#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/Painters.h"

#include <cmath>

namespace {

constexpr double kRadius = 0.43;
constexpr double kMouth[NomFrame::kMouthSteps] = {0.04, 0.30, 0.55, 0.82};	// half angles

// Screen angle (y down) of each facing.
constexpr double kFacingAngle[4] = {M_PI, 0, M_PI / 2, -M_PI / 2};

void SetBodyFill(cairo_t* cr, double s)
{
	cairo_pattern_t* shade = cairo_pattern_create_radial(0.38 * s, 0.34 * s, 0.02 * s,
		0.5 * s, 0.5 * s, kRadius * s);
	cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 0.6);
	cairo_pattern_add_color_stop_rgb(shade, 0.45, 1, 1, 0);
	cairo_pattern_add_color_stop_rgb(shade, 1, 1, 0.8, 0);
	cairo_set_source(cr, shade);
	cairo_pattern_destroy(shade);
}

// The body with its mouth cut out: a wedge of half angle `mouth` at `facing`.
void PaintBody(cairo_t* cr, double s, double facing, double mouth, double radius = kRadius)
{
	cairo_new_path(cr);
	cairo_move_to(cr, 0.5 * s, 0.5 * s);
	cairo_arc(cr, 0.5 * s, 0.5 * s, radius * s, facing + mouth, facing - mouth + 2 * M_PI);
	cairo_close_path(cr);
	SetBodyFill(cr, s);
	cairo_fill(cr);
}

// Where the eye sits: above the mouth, or beside it when facing up or down.
void EyePoint(double s, int facing, double* x, double* y)
{
	double angle;
	switch (facing) {
		case kFacingLeft: angle = M_PI + 1.15; break;
		case kFacingRight: angle = -1.15; break;
		case kFacingDown: angle = M_PI / 2 - 1.2; break;
		default: angle = -M_PI / 2 + 1.2; break;
	}
	*x = 0.5 * s + 0.25 * s * std::cos(angle);
	*y = 0.5 * s + 0.25 * s * std::sin(angle);
}

void PaintEye(cairo_t* cr, double s, double x, double y, bool happy)
{
	SetColor(cr, 51, 0, 0);
	if (happy) {
		cairo_set_line_width(cr, 0.05 * s);
		cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
		cairo_arc(cr, x, y + 0.03 * s, 0.055 * s, M_PI * 1.1, M_PI * 1.9);
		cairo_stroke(cr);
		return;
	}
	cairo_arc(cr, x, y, 0.06 * s, 0, 2 * M_PI);
	cairo_fill(cr);
	SetColor(cr, 255, 255, 255);
	cairo_arc(cr, x - 0.02 * s, y - 0.02 * s, 0.02 * s, 0, 2 * M_PI);
	cairo_fill(cr);
}

// Alternate look: a squint of delight and a red tongue in the open mouth.
void PaintTongue(cairo_t* cr, double s, double facing, double mouth)
{
	if (mouth < 0.2)
		return;
	double d = 0.17 * s;
	SetColor(cr, 255, 51, 102);
	cairo_arc(cr, 0.5 * s + d * std::cos(facing), 0.5 * s + d * std::sin(facing),
		0.075 * s + mouth * 0.05 * s, 0, 2 * M_PI);
	cairo_fill(cr);
}

void PaintEating(cairo_t* cr, double s, int frame, bool alternate)
{
	int facing = frame / NomFrame::kMouthSteps;
	double mouth = kMouth[frame % NomFrame::kMouthSteps];
	double angle = kFacingAngle[facing];
	if (alternate) {
		// The tongue sits behind the body's edge, inside the mouth.
		cairo_save(cr);
		cairo_arc(cr, 0.5 * s, 0.5 * s, kRadius * s, 0, 2 * M_PI);
		cairo_clip(cr);
		PaintTongue(cr, s, angle, mouth);
		cairo_restore(cr);
	}
	PaintBody(cr, s, angle, mouth);
	double x, y;
	EyePoint(s, facing, &x, &y);
	PaintEye(cr, s, x, y, alternate);
}

// Facing the player: two eyes and a smile.
void PaintStanding(cairo_t* cr, double s, int look)
{
	cairo_arc(cr, 0.5 * s, 0.5 * s, kRadius * s, 0, 2 * M_PI);
	SetBodyFill(cr, s);
	cairo_fill(cr);
	for (double ex : {0.37, 0.63}) {
		double x = ex * s, y = 0.4 * s;
		SetColor(cr, 51, 0, 0);
		if (look == 2) {
			cairo_set_line_width(cr, 0.045 * s);
			cairo_move_to(cr, x - 0.06 * s, y);
			cairo_line_to(cr, x + 0.06 * s, y);
			cairo_stroke(cr);
		} else if (look == 1) {
			cairo_save(cr);
			cairo_translate(cr, x, y + 0.015 * s);
			cairo_scale(cr, 0.06 * s, 0.035 * s);
			cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
			cairo_restore(cr);
			cairo_fill(cr);
		} else {
			PaintEye(cr, s, x + (look == 3 ? 0.04 * s : 0), y, false);
		}
	}
	SetColor(cr, 153, 51, 0);
	cairo_set_line_width(cr, 0.05 * s);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	cairo_arc(cr, 0.5 * s, 0.52 * s, 0.17 * s, 0.2 * M_PI, 0.8 * M_PI);
	cairo_stroke(cr);
}

// Caught: the mouth opens ever wider until nothing is left, then a last puff.
void PaintDying(cairo_t* cr, double s, int step)
{
	const int fold = 15;  // steps until only a sliver is left
	if (step < fold) {
		double t = double(step) / (fold - 1);
		PaintBody(cr, s, -M_PI / 2, 0.25 + t * (M_PI - 0.35));
		return;
	}
	double t = double(step - fold) / (NomFrame::kDyingSteps - fold - 1);
	cairo_set_line_width(cr, 0.06 * s);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	double level = 1 - 0.6 * t;
	cairo_set_source_rgb(cr, level, level, 0.6 * level + 0.4 * t);
	for (int ray = 0; ray < 8; ray++) {
		double angle = ray * M_PI / 4;
		double from = (0.08 + 0.25 * t) * s, to = (0.18 + 0.26 * t) * s;
		cairo_move_to(cr, 0.5 * s + from * std::cos(angle), 0.5 * s + from * std::sin(angle));
		cairo_line_to(cr, 0.5 * s + to * std::cos(angle), 0.5 * s + to * std::sin(angle));
	}
	cairo_stroke(cr);
}

}  // namespace

void PaintNom(cairo_t* cr, double s, int frame)
{
	if (frame >= NomFrame::kDying)
		PaintDying(cr, s, frame - NomFrame::kDying);
	else if (frame >= NomFrame::kStanding)
		PaintStanding(cr, s, frame - NomFrame::kStanding);
	else if (frame >= NomFrame::kAlternate)
		PaintEating(cr, s, frame - NomFrame::kAlternate, true);
	else
		PaintEating(cr, s, frame, false);
}
