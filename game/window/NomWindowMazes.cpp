// The maze editor seen from the game window: it opens once, and the level
// files it saves join the level list at once, under their names.
#include "window/NomWindow.h"

#include "data/LevelList.h"
#include "editor/MazeEditorWindow.h"

#include <app/Message.h>
#include <support/MallocIO.h>

#include <cstdio>

void NomWindow::OpenMazeEditor()
{
	if (fMazeEditor.Activate())
		return;
	// Built here, with this window locked, as it copies the game's tiles.
	MazeEditorWindow* window = new MazeEditorWindow(DialogPosition(), BMessenger(this));
	fMazeEditor.Set(window);
	window->Show();
}

void NomWindow::PutLevelFile(BMessage* message)
{
	const char* name;
	const void* data;
	ssize_t size;
	if (message->FindString("name", &name) != B_OK
		|| message->FindData("data", B_RAW_TYPE, &data, &size) != B_OK)
		return;
	BMallocIO file;
	file.Write(data, size_t(size));
	file.Seek(0, SEEK_SET);
	if (!gLevelList.PutLevelFile(file, name))
		fprintf(stderr, "NomWindow $ Level file '%s' cannot join the level list.\n", name);
}

void NomWindow::PlayMaze(BMessage* message)
{
	const char* name;
	int16 level;
	if (message->FindString("name", &name) != B_OK
		|| message->FindInt16("level", &level) != B_OK)
		return;
	PutLevelFile(message);
	const int16 file = gLevelList.FindLevelFile(name);
	if (file < 0 || level < 0 || level >= gLevelList.LevelCount(file))
		return;
	StopGame();
	fPlayFile = file;
	fPlayLevel = level;
	StartGame();
	Activate();
}
