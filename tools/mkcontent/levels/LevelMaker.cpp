// Compiles game/content/levels/*.maze into the level files of "Nom Levels".
#include "ContentMaker.h"
#include "levels/LevelSource.h"
#include "levels/MazeCompiler.h"
#include "levels/MazeValidator.h"
#include "support/ContentFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

constexpr int kHeaderBlockSize = 34;

// A negative column marks a problem with no single cell to name. The index counts from 0 but is
// printed from 1.
void ReportMaze(const LevelSource& source, size_t index, const MazeProblem& problem)
{
	const MazeText& maze = source.mazes[index];
	int line = maze.firstLine + std::max(problem.row, 0);
	if (problem.column >= 0) {
		std::fprintf(stderr, "%s:%d: maze %zu \"%s\", cell (%d, %d): %s\n",
			source.path.c_str(), line, index + 1, maze.name.c_str(), problem.column,
			problem.row, problem.what.c_str());
	} else {
		std::fprintf(stderr, "%s:%d: maze %zu \"%s\": %s\n", source.path.c_str(), line,
			index + 1, maze.name.c_str(), problem.what.c_str());
	}
}

// Stops at the first bad maze. Validation runs only on a maze that compiled, and both steps report
// through the same problem.
bool CompileAll(const LevelSource& source, std::vector<MazeCells>* mazes)
{
	std::set<MazeCells> seen;
	for (size_t i = 0; i < source.mazes.size(); i++) {
		MazeCells maze{};
		MazeProblem problem;
		if (!CompileMaze(source.mazes[i], &maze, &problem)
			|| !ValidateMaze(maze, &problem)) {
			ReportMaze(source, i, problem);
			return false;
		}
		// insert gives false when an equal maze is already in the set. Compiled cells are
		// compared, not source text, and only within one file, since the set starts empty on each
		// call.
		if (!seen.insert(maze).second) {
			ReportMaze(source, i, {-1, -1, "the same maze is in the file twice"});
			return false;
		}
		mazes->push_back(maze);
	}
	return true;
}

// The maze count and the kind go ahead of the cells, which follow back to back in source order
// with nothing between them.
Bytes EncodeLevelFile(const std::string& kind, const std::vector<MazeCells>& mazes)
{
	Bytes out;
	AppendInt32(out, 0);
	AppendInt16(out, int32_t(mazes.size()));
	out.insert(out.end(), kHeaderBlockSize, 0);
	AppendCode(out, kind.c_str());
	AppendInt32(out, 0);
	for (const MazeCells& maze : mazes)
		out.insert(out.end(), maze.begin(), maze.end());
	return out;
}

// Reads, parses, compiles and only then writes, so a source with any bad maze produces no level
// file.
bool MakeLevelFile(const std::filesystem::path& sourcePath, const std::string& folder)
{
	Bytes text;
	if (!ReadWholeFile(sourcePath, &text)) {
		std::fprintf(stderr, "%s: cannot read\n", sourcePath.c_str());
		return false;
	}
	LevelSource source;
	std::string error;
	// The stem is the file name without its folder and extension.
	if (!ParseLevelSource(sourcePath.string(), sourcePath.stem().string(),
			std::string(text.begin(), text.end()), &source, &error)) {
		std::fprintf(stderr, "%s\n", error.c_str());
		return false;
	}
	std::vector<MazeCells> mazes;
	if (!CompileAll(source, &mazes))
		return false;
	return WriteDataFile(folder + "/" + source.fileName, EncodeLevelFile(source.kind, mazes));
}

bool MakeLevels(const ContentPaths& paths)
{
	std::vector<std::filesystem::path> sources;
	std::error_code error;
	// With an error code passed in, a folder that cannot be opened yields an empty range instead
	// of an exception, and the check after the loop reports it.
	for (const auto& entry : std::filesystem::directory_iterator(paths.sourceDir + "/levels",
			error)) {
		if (entry.path().extension() == ".maze")
			sources.push_back(entry.path());
	}
	if (error || sources.empty()) {
		std::fprintf(stderr, "mkcontent: no mazes in '%s/levels'\n", paths.sourceDir.c_str());
		return false;
	}
	// Directory order is unspecified; sorting makes the order of work, and so which error is
	// reported first, the same from run to run.
	std::sort(sources.begin(), sources.end());
	std::string folder = paths.outputDir + "/Nom Levels";
	if (!MakeFolder(folder))
		return false;
	for (const auto& path : sources) {
		if (!MakeLevelFile(path, folder))
			return false;
	}
	return true;
}

ContentMakerRegistration registration("levels", MakeLevels);

}	// namespace
