#ifndef GAME_ENGINE_SHEETNUMBERS_H
#define GAME_ENGINE_SHEETNUMBERS_H

#include <support/SupportDefs.h>

// The roles of the 74 animation sheets, by sheet number.

constexpr int16 kSheetCount = 74;
constexpr int16 kNoSheet = -1;

// The Nom.
constexpr int16 kSheetNomStanding = 47;
constexpr int16 kSheetNomDying = 42;
// Movement sheets by direction (left, right, down, up), normal and alternate.
int16 NomSheet(int16 direction, bool alternate);

// Ghosts by type 0-3.
int16 GhostHouseSheet(int16 type);
int16 GhostNormalSheet(int16 type, int16 direction);
int16 GhostFrightenedSheet(int16 type, int16 direction);
// Shown during the first second of a fright.
int16 GhostFirstFrightSheet(int16 type);
int16 GhostFlashingSheet(int16 type);

// Eyes by direction; a ghost without a direction looks down.
int16 EyesSheet(int16 direction);
// Points of a ghost eaten at chain position 0-3 (200, 400, 800, 1600).
constexpr int16 kSheetFirstGhostPoints = 21;
constexpr int16 kSheetLastGhostPoints = 24;
// Points of fruit type 0-3.
constexpr int16 kSheetFirstFruitPoints = 17;

// Fruits by type 0-3.
int16 FruitShowSheet(int16 type);
int16 FruitEndingSheet(int16 type);

#endif
