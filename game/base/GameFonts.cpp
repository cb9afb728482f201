/*
 * Defines the two shared text fonts, default-constructed until start-up sets them.
 */
#include "base/GameFonts.h"

BFont BoldFont;
BFont RomanFont;
