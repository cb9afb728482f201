#pragma once

#include <interface/GraphicsDefs.h>

// The background of every page and field group of the order tool.
const rgb_color kGrayColor = {238, 238, 238, 255};
