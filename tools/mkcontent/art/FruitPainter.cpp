// The four fruits: cherries, a strawberry, an orange and a green apple,
// bobbing with a sparkle while on show, blinking ever dimmer before they go.
#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/Painters.h"

#include <cmath>

namespace {

struct Spot {
	double x, y;
};

// Only adds a circle to the path, so several can share one fill. The new sub-path prevents a line
// from the previous point. Unlike in Leaf and Shine, the values are already multiplied by s.
void Disc(cairo_t* cr, double x, double y, double r)
{
	cairo_new_sub_path(cr);
	cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Position and length are fractions of s. The angle is in radians, and a negative one tilts the
// leaf upwards, as y grows downwards. The source colour is green afterwards, so callers set their
// own before they paint on.
void Leaf(cairo_t* cr, double s, double x, double y, double angle, double length)
{
	cairo_save(cr);
	cairo_translate(cr, x * s, y * s);
	cairo_rotate(cr, angle);
	cairo_move_to(cr, 0, 0);
	cairo_curve_to(cr, 0.3 * length * s, -0.35 * length * s, 0.8 * length * s,
		-0.25 * length * s, length * s, 0);
	cairo_curve_to(cr, 0.8 * length * s, 0.25 * length * s, 0.3 * length * s,
		0.35 * length * s, 0, 0);
	cairo_restore(cr);
	SetColor(cr, 0, 204, 51);
	cairo_fill(cr);
}

void Shine(cairo_t* cr, double s, double x, double y, double r)
{
	SetColor(cr, 255, 255, 255);
	Disc(cr, x * s, y * s, r * s);
	cairo_fill(cr);
}

void PaintCherries(cairo_t* cr, double s)
{
	SetColor(cr, 102, 153, 0);
	cairo_set_line_width(cr, 0.05 * s);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	// The two stems meet at (0.68, 0.16), where the leaf is attached. They are stroked first so
	// that the cherries cover their lower ends.
	cairo_move_to(cr, 0.3 * s, 0.62 * s);
	cairo_curve_to(cr, 0.36 * s, 0.40 * s, 0.5 * s, 0.24 * s, 0.68 * s, 0.16 * s);
	cairo_move_to(cr, 0.67 * s, 0.56 * s);
	cairo_curve_to(cr, 0.64 * s, 0.40 * s, 0.66 * s, 0.26 * s, 0.68 * s, 0.16 * s);
	cairo_stroke(cr);
	Leaf(cr, s, 0.68, 0.16, -0.5, 0.22);
	for (Spot ball : {Spot{0.3, 0.7}, Spot{0.66, 0.66}}) {
		SetColor(cr, 204, 0, 0);
		Disc(cr, ball.x * s, ball.y * s, 0.16 * s);
		cairo_fill(cr);
		SetColor(cr, 255, 51, 51);
		Disc(cr, (ball.x - 0.02) * s, (ball.y - 0.02) * s, 0.11 * s);
		cairo_fill(cr);
		Shine(cr, s, ball.x - 0.06, ball.y - 0.06, 0.035);
	}
}

void PaintStrawberry(cairo_t* cr, double s)
{
	cairo_move_to(cr, 0.5 * s, 0.9 * s);
	cairo_curve_to(cr, 0.2 * s, 0.72 * s, 0.08 * s, 0.36 * s, 0.3 * s, 0.3 * s);
	cairo_curve_to(cr, 0.4 * s, 0.27 * s, 0.6 * s, 0.27 * s, 0.7 * s, 0.3 * s);
	cairo_curve_to(cr, 0.92 * s, 0.36 * s, 0.8 * s, 0.72 * s, 0.5 * s, 0.9 * s);
	cairo_close_path(cr);
	SetColor(cr, 255, 0, 51);
	cairo_fill(cr);
	SetColor(cr, 255, 255, 102);
	for (int row = 0; row < 4; row++) {
		// The rows get 4, 4, 3 and 2 seeds, following the berry as it narrows.
		int seeds = 4 - row / 2 - (row == 3);
		for (int i = 0; i < seeds; i++) {
			// Centres the row on 0.5 with spacing that shrinks downwards: row 0 runs from 0.275 to
			// 0.725, row 3 from 0.455 to 0.545.
			double x = 0.5 + (i - (seeds - 1) / 2.0) * (0.15 - 0.02 * row);
			double y = 0.4 + 0.12 * row + (i % 2) * 0.02;
			cairo_save(cr);
			cairo_translate(cr, x * s, y * s);
			cairo_scale(cr, 0.022 * s, 0.032 * s);
			Disc(cr, 0, 0, 1);
			// The path keeps the squeezed shape after the restore, so the single fill below the
			// loops paints all the seeds.
			cairo_restore(cr);
		}
	}
	cairo_fill(cr);
	// The angles fan the leaves from upper left to upper right, painted after the berry so that
	// they lie over its top.
	for (double angle : {-2.6, -1.9, -1.25, -0.55})
		Leaf(cr, s, 0.5, 0.3, angle, 0.2);
	SetColor(cr, 0, 153, 0);
	cairo_set_line_width(cr, 0.05 * s);
	cairo_move_to(cr, 0.5 * s, 0.28 * s);
	cairo_line_to(cr, 0.54 * s, 0.12 * s);
	cairo_stroke(cr);
}

void PaintOrange(cairo_t* cr, double s)
{
	SetColor(cr, 255, 102, 0);
	Disc(cr, 0.5 * s, 0.57 * s, 0.33 * s);
	cairo_fill(cr);
	SetColor(cr, 255, 153, 0);
	Disc(cr, 0.46 * s, 0.53 * s, 0.26 * s);
	cairo_fill(cr);
	SetColor(cr, 255, 204, 102);
	Disc(cr, 0.38 * s, 0.45 * s, 0.08 * s);
	cairo_fill(cr);
	SetColor(cr, 204, 102, 0);
	for (Spot dimple : {Spot{0.62, 0.62}, Spot{0.55, 0.75}, Spot{0.7, 0.5}})
		Disc(cr, dimple.x * s, dimple.y * s, 0.018 * s);
	cairo_fill(cr);
	SetColor(cr, 102, 51, 0);
	cairo_set_line_width(cr, 0.05 * s);
	cairo_move_to(cr, 0.5 * s, 0.26 * s);
	cairo_line_to(cr, 0.5 * s, 0.17 * s);
	cairo_stroke(cr);
	Leaf(cr, s, 0.5, 0.2, -0.35, 0.25);
}

void PaintApple(cairo_t* cr, double s)
{
	cairo_move_to(cr, 0.5 * s, 0.32 * s);
	cairo_curve_to(cr, 0.35 * s, 0.2 * s, 0.1 * s, 0.3 * s, 0.13 * s, 0.56 * s);
	cairo_curve_to(cr, 0.16 * s, 0.8 * s, 0.35 * s, 0.94 * s, 0.5 * s, 0.84 * s);
	cairo_curve_to(cr, 0.65 * s, 0.94 * s, 0.84 * s, 0.8 * s, 0.87 * s, 0.56 * s);
	cairo_curve_to(cr, 0.9 * s, 0.3 * s, 0.65 * s, 0.2 * s, 0.5 * s, 0.32 * s);
	cairo_close_path(cr);
	SetColor(cr, 51, 153, 0);
	// The outline is kept after the fill because it becomes the clip that holds the highlights
	// inside the apple. The restore lifts that clip before the stem, which reaches above the
	// outline, is drawn.
	cairo_fill_preserve(cr);
	cairo_save(cr);
	cairo_clip(cr);
	SetColor(cr, 102, 204, 51);
	Disc(cr, 0.44 * s, 0.52 * s, 0.28 * s);
	cairo_fill(cr);
	SetColor(cr, 204, 255, 102);
	Disc(cr, 0.32 * s, 0.45 * s, 0.07 * s);
	cairo_fill(cr);
	cairo_restore(cr);
	SetColor(cr, 102, 51, 0);
	cairo_set_line_width(cr, 0.055 * s);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	cairo_move_to(cr, 0.5 * s, 0.34 * s);
	cairo_curve_to(cr, 0.5 * s, 0.24 * s, 0.47 * s, 0.18 * s, 0.44 * s, 0.12 * s);
	cairo_stroke(cr);
	Leaf(cr, s, 0.5, 0.24, -0.6, 0.26);
}

// Any type other than 0 to 2 is drawn as the apple.
void PaintFruitShape(cairo_t* cr, double s, int type)
{
	switch (type) {
		case 0: PaintCherries(cr, s); break;
		case 1: PaintStrawberry(cr, s); break;
		case 2: PaintOrange(cr, s); break;
		default: PaintApple(cr, s); break;
	}
}

// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double x, double y, double r)
{
	// Even corners lie at the full radius (up, right, down, left) and odd ones at 0.3 of it. The
	// first line_to acts as a move only if the path is empty, so earlier shapes must have been
	// filled by then.
	for (int i = 0; i < 8; i++) {
		double angle = -M_PI / 2 + i * M_PI / 4;
		double radius = i % 2 ? 0.3 * r : r;
		cairo_line_to(cr, x + radius * std::cos(angle), y + radius * std::sin(angle));
	}
	cairo_close_path(cr);
	SetColor(cr, 255, 255, 255);
	cairo_fill(cr);
}

}  // namespace

// The frame must be below FruitFrame::kCount, since it indexes the glint and dim tables.
void PaintFruit(cairo_t* cr, double s, int type, int frame)
{
	if (frame < FruitFrame::kFading) {
		int step = frame - FruitFrame::kShowing;
		// One full wave over six steps: 0 at steps 0 and 3, about 0.035 s up at steps 1 and 2, and
		// as far down at steps 4 and 5.
		double bob = std::sin(2 * M_PI * step / FruitFrame::kShowSteps) * 0.04 * s;
		cairo_save(cr);
		cairo_translate(cr, 0, -bob);
		PaintFruitShape(cr, s, type);
		cairo_restore(cr);
		const double glint[FruitFrame::kShowSteps] = {0, 0.09, 0.16, 0.1, 0, 0};
		// The sparkle is drawn after the restore, so it subtracts the bob itself to move with the
		// fruit.
		if (glint[step] > 0)
			Sparkle(cr, 0.8 * s, 0.32 * s - bob, glint[step] * s);
		return;
	}
	// Fading: the same fruit, darker each frame.
	const double dim[FruitFrame::kFadeSteps] = {0.25, 0.35, 0.45, 0.55, 0.65, 0.75};
	PaintFruitShape(cr, s, type);
	// ATOP darkens only what is already painted and leaves the alpha as it was. With OVER, the
	// empty area would gain cover and could count as painted when the canvas is quantized. Frame 6
	// keeps 75% of the brightness, frame 11 only 25%.
	cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
	cairo_set_source_rgba(cr, 0, 0, 0, dim[frame - FruitFrame::kFading]);
	cairo_paint(cr);
	// The context belongs to the caller, so the default operator is put back for later drawing.
	cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}
