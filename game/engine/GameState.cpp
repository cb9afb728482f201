/*
 * Defines the process's one game state; its sprite pointers start out null.
 */
#include "engine/GameState.h"

GameState gGameState = {};
