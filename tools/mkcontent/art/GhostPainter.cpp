// Ghost bodies: a dome over a skirt that waves, in four colours, frightened
// blue with a wavy mouth, or flashing white.
#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/Painters.h"

#include <cmath>

namespace {

struct Rgb {
	int r, g, b;
};

struct GhostColors {
	Rgb body, light, rim;
};

// Indexed by the `type` given to PaintGhost with no range check, so it must be 0 to 3.
constexpr GhostColors kColors[4] = {
	{{255, 0, 0}, {255, 102, 102}, {153, 0, 0}},
	{{255, 153, 204}, {255, 204, 255}, {204, 51, 153}},
	{{0, 255, 255}, {153, 255, 255}, {0, 102, 204}},
	{{255, 153, 0}, {255, 204, 102}, {204, 51, 0}},
};
constexpr GhostColors kFrightened = {{51, 51, 255}, {102, 102, 255}, {0, 0, 153}};
// Body and light are the same white, so the shine does not show and only the grey rim and the
// darker hem give shape.
constexpr GhostColors kFlashing = {{255, 255, 255}, {255, 255, 255}, {153, 153, 153}};
constexpr Rgb kFrightFace = {255, 204, 153};
constexpr Rgb kFlashFace = {255, 0, 0};

void Use(cairo_t* cr, Rgb c)
{
	SetColor(cr, c.r, c.g, c.b);
}

// BodyPath takes the offsets in pixels and the phase in radians. LeaningPose returns the offsets
// as fractions of the cell, so PaintGhost scales them before painting.
struct Pose {
	double dx = 0;	// head shift
	double dy = 0;
	double hem = 0;	   // skirt length change
	double phase = 0;  // skirt wave
};

// The body outline: dome, straight sides, a skirt of three waves.
void BodyPath(cairo_t* cr, double s, const Pose& pose)
{
	double cx = 0.5 * s + pose.dx, cy = 0.45 * s + pose.dy, r = 0.39 * s;
	double hem = 0.84 * s + pose.hem;
	cairo_new_path(cr);
	cairo_arc(cr, cx, cy, r, M_PI, 2 * M_PI);
	// The sides ignore pose.dx, so a lean slides the dome while the skirt stays put, and the
	// flanks slant between them.
	double left = 0.5 * s - r, right = 0.5 * s + r;
	cairo_line_to(cr, right, hem);
	// Eight segments for each of the three waves put a sample on every crest and trough at the
	// phases used here.
	const int samples = 24;
	for (int i = 0; i <= samples; i++) {
		double t = double(i) / samples;
		double x = right - t * (right - left);
		// Adding pi to the phase swaps crests and troughs: at s = 100 the skirt's right corner is
		// at 84 + 6 = 90 for phase 0 and at 84 - 6 = 78 for pi.
		double wave = std::cos(pose.phase + t * 3 * 2 * M_PI);
		cairo_line_to(cr, x, hem + 0.06 * s * wave);
	}
	cairo_line_to(cr, left, cy);
	cairo_close_path(cr);
}

void PaintBody(cairo_t* cr, double s, const Pose& pose, const GhostColors& colors)
{
	BodyPath(cr, s, pose);
	// Lit from above: the colour deepens toward the hem.
	cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0.55 * s, 0, 0.95 * s);
	cairo_pattern_add_color_stop_rgb(shade, 0, colors.body.r / 255.0, colors.body.g / 255.0,
		colors.body.b / 255.0);
	// Dividing by 510 averages body and rim and scales to 0-1: red gives (255 + 153) / 510 = 0.8.
	cairo_pattern_add_color_stop_rgb(shade, 1, (colors.body.r + colors.rim.r) / 510.0,
		(colors.body.g + colors.rim.g) / 510.0, (colors.body.b + colors.rim.b) / 510.0);
	cairo_set_source(cr, shade);
	cairo_pattern_destroy(shade);
	cairo_fill_preserve(cr);
	cairo_set_line_width(cr, 0.05 * s);
	Use(cr, colors.rim);
	cairo_stroke(cr);
	// A soft shine on the dome.
	cairo_save(cr);
	cairo_translate(cr, 0.34 * s + pose.dx, 0.24 * s + pose.dy);
	cairo_scale(cr, 0.11 * s, 0.06 * s);
	cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
	cairo_restore(cr);
	Use(cr, colors.light);
	cairo_fill(cr);
}

// Frightened face: two small eyes and a zigzag mouth.
void PaintScaredFace(cairo_t* cr, double s, double dx, Rgb face, bool startled)
{
	Use(cr, face);
	double eye = startled ? 0.065 * s : 0.05 * s;
	for (double x : {0.37, 0.63}) {
		cairo_arc(cr, x * s + dx, 0.42 * s, eye, 0, 2 * M_PI);
		cairo_fill(cr);
	}
	cairo_set_line_width(cr, 0.05 * s);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	if (startled) {
		cairo_save(cr);
		cairo_translate(cr, 0.5 * s + dx, 0.64 * s);
		cairo_scale(cr, 0.07 * s, 0.085 * s);
		cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
		// Restoring before the stroke keeps the ellipse in the path but drops the scale, which
		// would otherwise distort the pen as well.
		cairo_restore(cr);
		cairo_stroke(cr);
		return;
	}
	const int teeth = 6;
	for (int i = 0; i <= teeth; i++) {
		double x = (0.24 + 0.52 * i / teeth) * s + dx;
		// Even points sit low and odd ones high, so both ends turn down. Point 3 is the middle, at
		// 0.24 + 0.26 = 0.50 across.
		double y = (i % 2 ? 0.60 : 0.67) * s;
		if (i == 0)
			cairo_move_to(cr, x, y);
		else
			cairo_line_to(cr, x, y);
	}
	cairo_stroke(cr);
}

Pose LeaningPose(int facing, int wave)
{
	Pose pose;
	pose.phase = wave * M_PI;
	switch (facing) {
		case kFacingLeft: pose.dx = -0.03; break;
		case kFacingRight: pose.dx = 0.03; break;
		case kFacingDown:
			pose.dy = 0.02;
			pose.hem = 0.02;
			break;
		case kFacingUp:
			pose.dy = -0.03;
			pose.hem = -0.01;
			break;
	}
	return pose;
}

}  // namespace

void PaintGhost(cairo_t* cr, double s, int type, int frame)
{
	int wave = frame % 2;
	Pose pose;
	pose.phase = wave * M_PI;
	// The ranges are tested from the highest start down, so each branch needs only a lower bound.
	// This holds while the GhostFrame starts keep this order.
	if (frame >= GhostFrame::kStartled) {
		// Caught out by the pill: blue, shaking.
		pose.dx = (wave ? 0.025 : -0.025) * s;
		PaintBody(cr, s, pose, kFrightened);
		PaintScaredFace(cr, s, pose.dx, kFrightFace, true);
	} else if (frame >= GhostFrame::kInHouse) {
		pose.phase = wave * M_PI + M_PI / 2;
		PaintBody(cr, s, pose, kColors[type]);
	} else if (frame >= GhostFrame::kLeaning) {
		// Two frames for each facing: offsets 4 and 5 both give facing 2 and differ only in the
		// wave.
		int facing = (frame - GhostFrame::kLeaning) / 2;
		Pose leaning = LeaningPose(facing, wave);
		leaning.dx *= s;
		leaning.dy *= s;
		leaning.hem *= s;
		PaintBody(cr, s, leaning, kColors[type]);
	} else if (frame >= GhostFrame::kFlashing) {
		PaintBody(cr, s, pose, kFlashing);
		PaintScaredFace(cr, s, 0, kFlashFace, false);
	} else if (frame >= GhostFrame::kFrightened) {
		PaintBody(cr, s, pose, kFrightened);
		PaintScaredFace(cr, s, 0, kFrightFace, false);
	} else {
		PaintBody(cr, s, pose, kColors[type]);
	}
}
