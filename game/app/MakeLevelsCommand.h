#ifndef GAME_APP_MAKELEVELSCOMMAND_H
#define GAME_APP_MAKELEVELSCOMMAND_H

// nomly-deluxe --make-levels FILE.maze...
//
// Compiles each maze text into a Cust level file named after it (less
// ".maze") in the player's "Nom Levels" folder and prints the files' paths:
// status 0. Any fault of any text is printed as "<file>:<line>:<column>:
// <rule>" on standard error, and then nothing is written: status 1. Runs
// without a window or a desktop.
bool IsMakeLevelsCommand(int argc, char** argv);
int RunMakeLevelsCommand(int argc, char** argv);

#endif
