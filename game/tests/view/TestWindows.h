#ifndef GAME_TESTS_VIEW_TESTWINDOWS_H
#define GAME_TESTS_VIEW_TESTWINDOWS_H

class BWindow;

// Closes a window as its close box does and waits until its thread has let
// go of it, so that nothing of it outlives the test.
void QuitAndWait(BWindow* window);

#endif
