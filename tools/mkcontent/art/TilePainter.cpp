// Maze tiles: walls drawn as rounded bands that run on into their joined
// neighbours, the ghost-house door, food dots, richer dots and pills.
#include "art/FrameCanvas.h"
#include "art/Painters.h"
#include "maze/CellCodes.h"

#include <cmath>

using namespace maze;

namespace {

struct Rgb {
	int r, g, b;
};

// A wall style is a band stroked in layers, widest first (fractions of a cell).
struct Layer {
	double width;
	Rgb color;
};

struct WallStyle {
	Layer layers[3];
	int layerCount;
};

constexpr WallStyle kStyles[kWallStyles + 1] = {
	// Blue tubes: a bright edge round a deep blue core.
	{{{0.58, {51, 102, 255}}, {0.40, {0, 0, 102}}, {0.12, {0, 51, 153}}}, 3},
	// Red bricks.
	{{{0.62, {153, 0, 0}}, {0.46, {204, 51, 51}}, {0.16, {255, 102, 102}}}, 3},
	// Green hedge.
	{{{0.64, {0, 102, 0}}, {0.48, {0, 153, 51}}, {0.18, {102, 204, 102}}}, 3},
	// Gold pipes.
	{{{0.56, {153, 102, 0}}, {0.40, {255, 204, 0}}, {0.12, {255, 255, 153}}}, 3},
	// Posts: grey bars between stone studs (the studs are added below).
	{{{0.3, {102, 102, 102}}, {0.14, {153, 153, 153}}}, 2},
};

// The centre line of a wall of these joins, in a cell of side s. Corners
// turn in a quarter circle so that corridors have round bends.
void WallPath(cairo_t* cr, double s, int joins)
{
	double c = s / 2, over = 1;	 // run slightly past the edge so bands meet seamlessly
	cairo_new_path(cr);
	const struct {
		int join;
		double x, y;
	} ends[4] = {
		{kJoinLeft, -over, c}, {kJoinRight, s + over, c},
		{kJoinDown, c, s + over}, {kJoinUp, c, -over}};
	int count = 0;
	for (const auto& end : ends)
		count += (joins & end.join) != 0;
	bool horizontal = joins & (kJoinLeft | kJoinRight);
	bool vertical = joins & (kJoinDown | kJoinUp);
	if (count == 2 && horizontal && vertical) {
		// Drawn as a left-to-down bend, mirrored into place. The band runs
		// straight for a little at each edge, so it meets its neighbours'
		// bands pixel for pixel, and turns in a quarter circle in between.
		cairo_save(cr);
		cairo_translate(cr, c, c);
		cairo_scale(cr, (joins & kJoinRight) ? -1 : 1, (joins & kJoinUp) ? -1 : 1);
		cairo_translate(cr, -c, -c);
		double straight = 0.12 * s, r = c - straight;
		cairo_move_to(cr, -over, c);
		cairo_line_to(cr, straight, c);
		cairo_arc(cr, straight, c + r, r, -M_PI / 2, 0);
		cairo_line_to(cr, c, s + over);
		cairo_restore(cr);
		return;
	}
	if (count == 0) {
		cairo_move_to(cr, c, c);
		cairo_close_path(cr);
		return;
	}
	for (const auto& end : ends) {
		if (joins & end.join) {
			cairo_move_to(cr, c, c);
			cairo_line_to(cr, end.x, end.y);
		}
	}
}

// A post's stone stud: a rounded square, lit from the top left.
void PaintStud(cairo_t* cr, double s)
{
	const struct {
		double inset, shift;
		Rgb color;
	} layers[] = {
		{0.2, 0, {102, 102, 102}}, {0.25, -0.02, {204, 204, 204}}, {0.3, 0.01, {153, 153, 153}}};
	for (const auto& layer : layers) {
		double x = layer.inset * s + layer.shift * s, w = s - 2 * layer.inset * s;
		double r = 0.08 * s;
		cairo_new_path(cr);
		cairo_arc(cr, x + w - r, x + r, r, -M_PI / 2, 0);
		cairo_arc(cr, x + w - r, x + w - r, r, 0, M_PI / 2);
		cairo_arc(cr, x + r, x + w - r, r, M_PI / 2, M_PI);
		cairo_arc(cr, x + r, x + r, r, M_PI, 3 * M_PI / 2);
		cairo_close_path(cr);
		SetColor(cr, layer.color.r, layer.color.g, layer.color.b);
		cairo_fill(cr);
	}
}

void PaintWall(cairo_t* cr, double s, int styleIndex, int joins)
{
	const WallStyle& style = kStyles[styleIndex];
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	for (int i = 0; i < style.layerCount; i++) {
		WallPath(cr, s, joins);
		const Layer& layer = style.layers[i];
		SetColor(cr, layer.color.r, layer.color.g, layer.color.b);
		cairo_set_line_width(cr, layer.width * s);
		cairo_stroke(cr);
	}
	if (styleIndex == kPostStyle)
		PaintStud(cr, s);
}

void PaintDoor(cairo_t* cr, double s)
{
	cairo_rectangle(cr, 0.42 * s, -1, 0.16 * s, s + 2);
	SetColor(cr, 255, 153, 204);
	cairo_fill(cr);
	for (int i = 1; i < 4; i++) {
		cairo_rectangle(cr, 0.38 * s, i * s / 4 - 0.03 * s, 0.24 * s, 0.06 * s);
	}
	SetColor(cr, 255, 102, 153);
	cairo_fill(cr);
}

void Disc(cairo_t* cr, double s, double r, Rgb color)
{
	cairo_arc(cr, s / 2, s / 2, r * s, 0, 2 * M_PI);
	SetColor(cr, color.r, color.g, color.b);
	cairo_fill(cr);
}

// A cut gem: a diamond with a light facet.
void Gem(cairo_t* cr, double s, double r, Rgb color, Rgb light)
{
	double c = s / 2;
	cairo_move_to(cr, c, c - r * s);
	cairo_line_to(cr, c + r * s, c);
	cairo_line_to(cr, c, c + r * s);
	cairo_line_to(cr, c - r * s, c);
	cairo_close_path(cr);
	SetColor(cr, color.r, color.g, color.b);
	cairo_fill(cr);
	cairo_move_to(cr, c, c - r * s);
	cairo_line_to(cr, c + r * s * 0.5, c - r * s * 0.1);
	cairo_line_to(cr, c - r * s * 0.5, c - r * s * 0.1);
	cairo_close_path(cr);
	SetColor(cr, light.r, light.g, light.b);
	cairo_fill(cr);
}

// A star of five points.
void Star(cairo_t* cr, double s, double r, Rgb color)
{
	double c = s / 2;
	for (int i = 0; i < 10; i++) {
		double angle = -M_PI / 2 + i * M_PI / 5;
		double radius = (i % 2 ? 0.45 : 1) * r * s;
		cairo_line_to(cr, c + radius * std::cos(angle), c + radius * std::sin(angle));
	}
	cairo_close_path(cr);
	SetColor(cr, color.r, color.g, color.b);
	cairo_fill(cr);
}

// Richer dots are gems, bigger and rarer the more they are worth.
void PaintRichDot(cairo_t* cr, double s, int rank)
{
	const struct {
		double size;
		Rgb color, light;
	} gems[4] = {
		{0.15, {0, 204, 255}, {204, 255, 255}}, {0.18, {0, 204, 51}, {204, 255, 204}},
		{0.21, {255, 102, 0}, {255, 204, 153}}, {0.24, {204, 0, 255}, {255, 204, 255}}};
	Gem(cr, s, gems[rank].size, gems[rank].color, gems[rank].light);
}

void PaintPill(cairo_t* cr, double s, uint8_t code)
{
	switch (code) {
		case CellCode::kPill:
			Disc(cr, s, 0.2, {255, 204, 204});
			Disc(cr, s, 0.12, {255, 255, 255});
			break;
		case CellCode::kBigPill:
			Disc(cr, s, 0.26, {255, 153, 0});
			Disc(cr, s, 0.19, {255, 204, 51});
			Disc(cr, s, 0.09, {255, 255, 204});
			break;
		default:
			Disc(cr, s, 0.32, {204, 0, 102});
			Star(cr, s, 0.3, {255, 255, 0});
			Disc(cr, s, 0.07, {255, 255, 255});
			break;
	}
}

}  // namespace

void PaintTile(cairo_t* cr, double s, int frame)
{
	uint8_t code = uint8_t(frame + 1);
	int style, joins;
	if (DescribeWall(code, &style, &joins))
		PaintWall(cr, s, style, joins);
	else if (code == CellCode::kDoor)
		PaintDoor(cr, s);
	else if (code == CellCode::kDot)
		Disc(cr, s, 0.09, {255, 204, 153});
	else if (code >= CellCode::kRichDot)
		PaintRichDot(cr, s, code - CellCode::kRichDot);
	else
		PaintPill(cr, s, code);
}
