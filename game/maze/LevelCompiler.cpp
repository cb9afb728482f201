/*
 * Turns parsed maze text into the bytes of a level file and collects every fault with its place in
 * the source. Each maze is compiled, validated and compared with the earlier ones; the file is
 * encoded only if no fault was added. Callers may pass a fault list that already has entries, so
 * success is judged by whether it grew.
 */
#include "maze/LevelCompiler.h"

#include "maze/MazeCompiler.h"
#include "maze/MazeValidator.h"

#include <set>

namespace maze {

namespace {

constexpr int kHeaderBlockSize = 34;

void AppendBigEndian(LevelFileBytes& out, uint32_t value, int bytes)
{
	// Highest byte first: 300 in two bytes is 1, 44.
	for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
		out.push_back(uint8_t(value >> shift));
}

std::string MazeTitle(const MazeText& maze, int index)
{
	return "maze " + std::to_string(index + 1) + " \"" + maze.name + "\"";
}

SourceFault PlaceFault(const MazeText& maze, int index, const MazeFault& fault)
{
	// A negative column marks a fault of the whole maze, which goes to its name line.
	if (fault.column < 0)
		return {maze.nameLine, 1, MazeTitle(maze, index) + ": " + fault.what};
	// The 2 covers the opening bar and counting from 1: cell 0 is the second character.
	return {maze.firstLine + fault.row, fault.column + 2,
		MazeTitle(maze, index) + ", cell (" + std::to_string(fault.column) + ", "
			+ std::to_string(fault.row) + "): " + fault.what};
}

}  // namespace

LevelFileBytes EncodeLevelFile(const std::string& kind, const std::vector<MazeCells>& mazes)
{
	LevelFileBytes out;
	AppendBigEndian(out, 0, 4);
	AppendBigEndian(out, uint32_t(mazes.size()), 2);
	out.insert(out.end(), kHeaderBlockSize, 0);
	// A kind is cut or padded with spaces to exactly four bytes, which keeps the mazes at a fixed
	// offset.
	for (int i = 0; i < 4; i++)
		out.push_back(uint8_t(i < int(kind.size()) ? kind[i] : ' '));
	AppendBigEndian(out, 0, 4);
	for (const MazeCells& maze : mazes)
		out.insert(out.end(), maze.begin(), maze.end());
	return out;
}

void FindMazeFaults(const MazeText& maze, int index, MazeCells* cells,
	std::vector<SourceFault>* faults)
{
	std::vector<MazeFault> found;
	// A cell that does not compile is checked as the cell it compiled into.
	CompileMaze(maze, cells, &found);
	ValidateMaze(*cells, &found);
	for (const MazeFault& fault : found)
		faults->push_back(PlaceFault(maze, index, fault));
}

bool CompileLevelSource(const LevelSource& source, LevelFileBytes* file,
	std::vector<SourceFault>* faults)
{
	const size_t before = faults->size();
	std::vector<MazeCells> mazes;
	std::set<MazeCells> seen;
	for (size_t i = 0; i < source.mazes.size(); i++) {
		const MazeText& text = source.mazes[i];
		// Parsing has already reported these; the index still counts them, so later mazes keep
		// their numbers.
		if (!text.wellFormed)
			continue;
		MazeCells maze{};
		const size_t mazeBefore = faults->size();
		FindMazeFaults(text, int(i), &maze, faults);
		// Only mazes without faults are compared, and the later of two equal ones gets the fault.
		if (faults->size() == mazeBefore && !seen.insert(maze).second) {
			faults->push_back(
				PlaceFault(text, int(i), {-1, -1, "the same maze is in the file twice"}));
		}
		mazes.push_back(maze);
	}
	if (faults->size() != before)
		return false;
	*file = EncodeLevelFile(source.kind, mazes);
	return true;
}

bool CompileLevelText(const std::string& text, LevelFileBytes* file,
	std::vector<SourceFault>* faults)
{
	const size_t before = faults->size();
	LevelSource source;
	ParseLevelSource(text, &source, faults);
	// The mazes left after a malformed one can still compile, so the result waits here until
	// parsing is known to have found no fault either.
	LevelFileBytes bytes;
	CompileLevelSource(source, &bytes, faults);
	if (faults->size() != before)
		return false;
	*file = bytes;
	return true;
}

}  // namespace maze
