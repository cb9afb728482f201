/*
 * Renders finished content files from the data folder as PNG pictures: the graphics sheets, the
 * title banners, the mazes and two composed scenes. Pictures are read as palette indices and stay
 * so until PutPixels converts them to 32-bit colour on a cairo surface. Each preview creates its
 * surface with Backdrop, paints on it and hands it to Save, which writes and destroys it.
 * WritePreviews loads both sheets first and runs the previews in turn, stopping at the first
 * failure; mazes and scenes take their tiles from the small sheet.
 */
#include "preview/Preview.h"

#include "art/FramePlaces.h"
#include "art/FrameLayout.h"
#include "support/ContentFile.h"

#include <interface/GraphicsDefs.h>

#include <cairo.h>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

struct Picture {
	int32_t width = 0, height = 0;
	std::vector<uint8_t> pixels;  // width bytes a row
};

uint32_t BigEndian32(const uint8_t* p)
{
	return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The file starts with four big-endian floats, left, top, right and bottom, followed by rows
// padded to four bytes. The padding is dropped, so the result has exactly width bytes a row.
bool ReadPicture(const std::string& path, Picture* picture)
{
	Bytes bytes;
	if (!ReadWholeFile(path, &bytes) || bytes.size() < 16) {
		std::fprintf(stderr, "mkcontent: cannot read the picture '%s'\n", path.c_str());
		return false;
	}
	float bounds[4];
	for (int i = 0; i < 4; i++) {
		uint32_t bits = BigEndian32(&bytes[4 * i]);
		// Copying the bits reads them as a float without breaking the aliasing rules.
		std::memcpy(&bounds[i], &bits, sizeof bits);
	}
	// The bounds are inclusive, hence the + 1: left 0 and right 27 make a width of 28.
	picture->width = int32_t(bounds[2] - bounds[0] + 1);
	picture->height = int32_t(bounds[3] - bounds[1] + 1);
	// Rounds up to a multiple of four: a width of 30 takes 32 bytes in the file.
	size_t rowBytes = size_t(picture->width + 3) / 4 * 4;
	if (picture->width <= 0 || picture->height <= 0
		|| bytes.size() < 16 + rowBytes * picture->height) {
		std::fprintf(stderr, "mkcontent: '%s' is damaged\n", path.c_str());
		return false;
	}
	picture->pixels.clear();
	for (int32_t y = 0; y < picture->height; y++) {
		auto row = bytes.begin() + 16 + y * rowBytes;
		picture->pixels.insert(picture->pixels.end(), row, row + picture->width);
	}
	return true;
}

// Paints palette pixels onto a cairo surface; `clear` pixels are skipped.
void PutPixels(cairo_surface_t* surface, int x0, int y0, const uint8_t* pixels, int width,
	int height, int rowBytes, int clear, int scale = 1)
{
	// Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards;
	// otherwise it may miss the changes.
	cairo_surface_flush(surface);
	uint8_t* data = cairo_image_surface_get_data(surface);
	int stride = cairo_image_surface_get_stride(surface);
	const color_map* map = system_colors();
	for (int y = 0; y < height * scale; y++) {
		// Nothing is clipped here, so the scaled rectangle must lie within the surface.
		uint32_t* row = reinterpret_cast<uint32_t*>(data + (y0 + y) * stride) + x0;
		for (int x = 0; x < width * scale; x++) {
			// Integer division repeats each source pixel: at scale 2, output columns 0 and 1 both
			// read column 0. rowBytes is separate from width so that one frame can be taken out of
			// a wider sheet.
			uint8_t index = pixels[(y / scale) * rowBytes + x / scale];
			// Sheets pass B_TRANSPARENT_8_BIT, which makes 0x3F clear as well. Banners pass 0, and
			// their 0x3F pixels are painted.
			if (index == clear || (clear == B_TRANSPARENT_8_BIT && index == 0x3F))
				continue;
			const rgb_color& c = map->color_list[index];
			// Full alpha means the colours need no premultiplying, which ARGB32 would otherwise
			// ask for.
			row[x] = 0xFF000000u | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
		}
	}
	cairo_surface_mark_dirty(surface);
}

// The caller owns the surface and passes it on to Save.
cairo_surface_t* Backdrop(int width, int height, double grey)
{
	cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
	cairo_t* cr = cairo_create(surface);
	cairo_set_source_rgb(cr, grey, grey, grey + 0.05);
	cairo_paint(cr);
	cairo_destroy(cr);
	return surface;
}

// Destroys the surface whether or not the writing succeeds, so callers must not use it afterwards.
bool Save(cairo_surface_t* surface, const std::string& path)
{
	bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	if (!ok)
		std::fprintf(stderr, "mkcontent: cannot write '%s'\n", path.c_str());
	return ok;
}

bool PreviewSheet(const Picture& sheet, const std::string& path)
{
	const int scale = 2;
	cairo_surface_t* surface = Backdrop(sheet.width * scale, sheet.height * scale, 0.16);
	PutPixels(surface, 0, 0, sheet.pixels.data(), sheet.width, sheet.height, sheet.width,
		B_TRANSPARENT_8_BIT, scale);
	return Save(surface, path);
}

bool PreviewBanners(const std::string& dataFolder, const std::string& path)
{
	const char* names[] = {"Get Ready", "Game Over", "Last Level Reached!"};
	Picture banners[3];
	// The first loop only reads and measures, because the surface needs its final size. Margins
	// and gaps are 16 pixels: three banners 40 high need 16 + 3 * 56 = 184.
	int width = 0, height = 16;
	for (int i = 0; i < 3; i++) {
		if (!ReadPicture(dataFolder + "/Nom Titles/" + names[i], &banners[i]))
			return false;
		width = std::max(width, banners[i].width + 32);
		height += banners[i].height + 16;
	}
	cairo_surface_t* surface = Backdrop(width, height, 0);
	int y = 16;
	for (const Picture& banner : banners) {
		PutPixels(surface, (width - banner.width) / 2, y, banner.pixels.data(), banner.width,
			banner.height, banner.width, 0);
		y += banner.height + 16;
	}
	return Save(surface, path);
}

// Pairs the sheet with the places of its frames. The sheet is held by reference and must outlive
// this object.
struct MazeArt {
	const Picture& sheet;
	std::vector<FramePlace> places;

	// Finds a frame by its set and index and returns its top left pixel; the rows below are
	// sheet.width bytes apart. An unknown pair falls back to the sheet's first pixel.
	const uint8_t* Frame(int set, int index) const
	{
		for (const FramePlace& place : places) {
			if (place.set == set && place.frame == index)
				return &sheet.pixels[size_t(place.y) * sheet.width + place.x];
		}
		return sheet.pixels.data();
	}

	void Put(cairo_surface_t* surface, int x, int y, int set, int index) const
	{
		PutPixels(surface, x, y, Frame(set, index), kCell, kCell, sheet.width,
			B_TRANSPARENT_8_BIT);
	}

	// The maze's tiles on the black playfield.
	void DrawMaze(cairo_surface_t* surface, int left, int top, const uint8_t* maze) const
	{
		cairo_t* cr = cairo_create(surface);
		cairo_rectangle(cr, left, top, 20 * kCell, 15 * kCell);
		cairo_set_source_rgb(cr, 0, 0, 0);
		cairo_fill(cr);
		cairo_destroy(cr);
		// A maze is 20 by 15 cells stored row by row, so cell 47 is column 7, row 2. A value of 0
		// leaves the cell black, and value n shows frame n - 1 of set 11.
		for (int i = 0; i < 300; i++) {
			if (maze[i] != 0)
				Put(surface, left + i % 20 * kCell, top + i / 20 * kCell, 11, maze[i] - 1);
		}
	}

	// A maze as a level starts: the Nom on its start cell, the ghosts at home.
	void Draw(cairo_surface_t* surface, int left, int top, const uint8_t* maze) const
	{
		DrawMaze(surface, left, top, maze);
		const int homes[4][2] = {{9, 6}, {10, 6}, {9, 7}, {10, 7}};
		for (int g = 0; g < 4; g++) {
			int x = left + homes[g][0] * kCell, y = top + homes[g][1] * kCell;
			Put(surface, x, y, g, GhostFrame::kInHouse);
			// The eyes are a separate frame from set 9 and must go on after the body. Odd ghosts
			// look left, even ones right.
			Put(surface, x, y, 9, EyeFrame::kLooking + (g % 2 ? kFacingLeft : kFacingRight));
		}
		Put(surface, left + 7 * kCell, top + 8 * kCell, 10,
			NomFrame::kEating + NomFrame::kMouthSteps * kFacingRight + 2);
	}

	// Pixels a side of a cell and of a frame; PlaceFrames gets the same number, so the places
	// match what Put copies.
	static constexpr int kCell = 28;
};

// A level file has a 48-byte header with the maze count, high byte first, in bytes 4 and 5, then
// 300 bytes per maze. With 0 and 50 there, at least 48 + 15000 bytes are needed. It prints nothing
// itself on failure.
bool ReadLevels(const std::string& path, Bytes* levels, int* count)
{
	if (!ReadWholeFile(path, levels) || levels->size() < 48)
		return false;
	*count = (*levels)[4] << 8 | (*levels)[5];
	return levels->size() >= 48 + size_t(*count) * 300;
}

// Mazes side by side, `columns` to a row.
bool PreviewMazeList(const MazeArt& art, const Bytes& levels, const std::vector<int>& shown,
	int columns, const std::string& path)
{
	const int gap = 12, width = 20 * MazeArt::kCell, height = 15 * MazeArt::kCell;
	// Rounds up so that a part-filled last row gets its space: 10 mazes in 4 columns take 13 / 4 =
	// 3 rows.
	int rows = (int(shown.size()) + columns - 1) / columns;
	cairo_surface_t* surface = Backdrop(columns * (width + gap) + gap,
		rows * (height + gap) + gap, 0.2);
	// The numbers in shown must be below the file's maze count, since they index the data
	// unchecked.
	for (size_t i = 0; i < shown.size(); i++) {
		art.Draw(surface, gap + int(i) % columns * (width + gap),
			gap + int(i) / columns * (height + gap), &levels[48 + size_t(shown[i]) * 300]);
	}
	return Save(surface, path);
}

// Three mazes of the default file for the docs, and every maze of every file.
bool PreviewMazes(const std::string& dataFolder, const Picture& sheet,
	const std::string& pictureFolder)
{
	MazeArt art{sheet, PlaceFrames(MazeArt::kCell, sheet.width)};
	std::vector<std::string> files;
	// With an error code, a folder that cannot be opened gives an empty loop instead of an
	// exception.
	std::error_code error;
	for (const auto& entry : std::filesystem::directory_iterator(dataFolder + "/Nom Levels", error))
		files.push_back(entry.path().filename().string());
	// Directory order is unspecified; sorting makes runs go through the files in the same order.
	std::sort(files.begin(), files.end());
	for (const std::string& file : files) {
		Bytes levels;
		int count = 0;
		if (!ReadLevels(dataFolder + "/Nom Levels/" + file, &levels, &count) || count < 1) {
			std::fprintf(stderr, "mkcontent: cannot read the level file '%s'\n", file.c_str());
			return false;
		}
		std::vector<int> all;
		for (int i = 0; i < count; i++)
			all.push_back(i);
		std::string name = file;
		// "Nom Levels" becomes levels-Nom-Levels.png.
		std::replace(name.begin(), name.end(), ' ', '-');
		if (!PreviewMazeList(art, levels, all, 4, pictureFolder + "/levels-" + name + ".png"))
			return false;
		// Shows the first, middle and last maze: 0, 25 and 49 of 50. With at least three mazes
		// these are distinct.
		if (file == "Nom Levels" && count >= 3
			&& !PreviewMazeList(art, levels, {0, count / 2, count - 1}, 3,
				pictureFolder + "/mazes.png"))
			return false;
	}
	return true;
}

// Two moments of the first maze: play under way, and a level's start with
// its banner, each composed as the game composes its playfield.
bool PreviewScenes(const std::string& dataFolder, const Picture& sheet, const std::string& path)
{
	Bytes levels;
	int count = 0;
	Picture banner;
	if (!ReadLevels(dataFolder + "/Nom Levels/Nom Levels", &levels, &count) || count < 1
		|| !ReadPicture(dataFolder + "/Nom Titles/Get Ready", &banner))
		return false;
	MazeArt art{sheet, PlaceFrames(MazeArt::kCell, sheet.width)};
	const int cell = MazeArt::kCell, gap = 12, width = 20 * cell, height = 15 * cell;
	cairo_surface_t* surface = Backdrop(2 * width + 3 * gap, height + 2 * gap, 0.2);

	// A copy, so the cells emptied for the left scene are still filled when the right one draws
	// the same maze.
	std::vector<uint8_t> maze(levels.begin() + 48, levels.begin() + 48 + 300);
	for (int column = 1; column <= 4; column++)
		maze[3 * 20 + column] = 0;	// eaten on the way
	art.DrawMaze(surface, gap, gap, maze.data());
	// impose is an eye frame from set 9 laid over the sprite, or -1 for none. Columns and rows
	// count maze cells.
	const struct {
		int set, frame, impose, column, row;
	} sprites[] = {
		{4, FruitFrame::kShowing + 2, -1, 7, 8},
		{8, PointFrame::kGhost + 1, -1, 13, 11},
		{9, EyeFrame::kFleeing + kFacingUp, -1, 12, 4},
		{2, GhostFrame::kFlashing + 1, -1, 16, 9},
		{1, GhostFrame::kFrightened, -1, 3, 11},
		{0, GhostFrame::kLeaning + 2 * kFacingLeft, EyeFrame::kLooking + kFacingLeft, 9, 3},
		{10, NomFrame::kEating + NomFrame::kMouthSteps * kFacingRight + 3, -1, 4, 3},
	};
	for (const auto& sprite : sprites) {
		int x = gap + sprite.column * cell, y = gap + sprite.row * cell;
		art.Put(surface, x, y, sprite.set, sprite.frame);
		if (sprite.impose >= 0)
			art.Put(surface, x, y, 9, sprite.impose);
	}

	// The right scene begins after two gaps and one maze: 24 + 560 = 584.
	int left = 2 * gap + width;
	art.Draw(surface, left, gap, &levels[48]);
	// Drawn after the maze and its figures, centred over them; index 0 lets them show through.
	PutPixels(surface, left + (width - banner.width) / 2, gap + (height - banner.height) / 2,
		banner.pixels.data(), banner.width, banner.height, banner.width, 0);
	return Save(surface, path);
}

}  // namespace

bool WritePreviews(const std::string& dataFolder, const std::string& pictureFolder)
{
	if (!MakeFolder(pictureFolder))
		return false;
	Picture small, big;
	if (!ReadPicture(dataFolder + "/Nom Graphics", &small)
		|| !ReadPicture(dataFolder + "/Nom Graphics Big", &big))
		return false;
	// The chain stops at the first preview that fails; pictures already written stay in the
	// folder.
	return PreviewSheet(small, pictureFolder + "/master-sheet.png")
		&& PreviewSheet(big, pictureFolder + "/master-sheet-big.png")
		&& PreviewBanners(dataFolder, pictureFolder + "/banners.png")
		&& PreviewMazes(dataFolder, small, pictureFolder)
		&& PreviewScenes(dataFolder, small, pictureFolder + "/scenes.png");
}
