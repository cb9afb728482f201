#ifndef GAME_EDITOR_MAZEDOCUMENT_H
#define GAME_EDITOR_MAZEDOCUMENT_H

#include "maze/LevelCompiler.h"

#include <string>
#include <vector>

// A file of mazes as the editor changes it: the mazes' text, the maze shown
// with its cells and faults kept up to date, and the strokes that Undo takes
// back. No window: the editor's thread owns it.
class MazeDocument {
public:
	MazeDocument();

	// One maze, the starting one: walls round the edge, the ghost house, food
	// everywhere else.
	void New();
	// Reads a maze text; false, keeping the document as it was, with every
	// fault of its form.
	bool Load(const std::string& text, std::vector<maze::SourceFault>* faults);
	// The text that Load reads back.
	std::string Text() const;

	int32_t CountMazes() const { return int32_t(fSource.mazes.size()); }
	int32_t Current() const { return fCurrent; }
	void Select(int32_t index);
	// A starting maze after the one shown, which it then shows.
	void AddMaze();
	// The maze shown, unless it is the only one.
	bool RemoveMaze();
	const std::string& MazeName() const { return Shown().name; }
	void SetMazeName(const std::string& name);

	// The character of a cell of the maze shown (MazeLegend.h).
	char CellAt(int column, int row) const;

	// A stroke is what one drag paints, and one step of Undo.
	void BeginStroke();
	// False when the cell is off the maze or already holds the character.
	bool Paint(int column, int row, char character);
	void EndStroke();
	// Takes back the last stroke (showing its maze); false when none is left.
	bool Undo();
	bool CanUndo() const { return !fStrokes.empty(); }

	// The maze shown compiled, and the rules it breaks, as of the last change.
	const maze::MazeCells& Cells() const { return fCells; }
	const std::vector<maze::MazeFault>& Faults() const { return fFaults; }

	// Every fault of every maze (placed on the lines of Text()), or the level
	// file.
	bool Compile(maze::LevelFileBytes* file, std::vector<maze::SourceFault>* faults) const;

	bool IsChanged() const { return fChanged; }
	void MarkSaved() { fChanged = false; }

	static constexpr int32_t kUndoDepth = 100;	// strokes kept

private:
	struct CellChange {
		int column;
		int row;
		char before;
	};
	struct Stroke {
		int32_t maze;
		std::vector<CellChange> changes;
	};

	const maze::MazeText& Shown() const { return fSource.mazes[size_t(fCurrent)]; }
	void Recompile();

	maze::LevelSource fSource;
	int32_t fCurrent;
	maze::MazeCells fCells;
	std::vector<maze::MazeFault> fFaults;
	std::vector<Stroke> fStrokes;
	bool fInStroke;
	bool fChanged;
};

#endif
