#ifndef PLATFORM_INTERFACE_CONTROLLOOK_H
#define PLATFORM_INTERFACE_CONTROLLOOK_H

#include <interface/GraphicsDefs.h>

// The colours the controls are drawn with, named by what they paint. Every
// control takes its colours from here, so a look is changed in one place and
// holds across the controls (a disabled control is one grey everywhere).
namespace control_look {

// Panels behind the controls, and their edges.
constexpr rgb_color kPanel = {216, 216, 216, 255};
constexpr rgb_color kShadow = {152, 152, 152, 255};
constexpr rgb_color kLight = {255, 255, 255, 255};
constexpr rgb_color kFocus = {0, 0, 0, 255};  // focus marks

// Text and the marks drawn like it.
constexpr rgb_color kText = {0, 0, 0, 255};
constexpr rgb_color kDisabled = {150, 150, 150, 255};  // text, marks and frames of a disabled control

// Buttons; their face is also that of menus, scroll arrows and knobs.
constexpr rgb_color kFace = {232, 232, 232, 255};
constexpr rgb_color kPressedFace = {150, 150, 150, 255};
constexpr rgb_color kButtonFrame = {96, 96, 96, 255};
constexpr rgb_color kDefaultButtonFrame = {0, 0, 0, 255};
constexpr rgb_color kBevelShadow = {184, 184, 184, 255};  // the lower right edge of a raised face

// Check boxes and radio buttons.
constexpr rgb_color kMarkFace = {255, 255, 255, 255};
constexpr rgb_color kPressedMarkFace = {200, 200, 200, 255};
constexpr rgb_color kMarkFrame = {80, 80, 80, 255};

// Menus and the menu bar.
constexpr rgb_color kMenuFrame = {110, 110, 110, 255};
constexpr rgb_color kMenuShadow = {150, 150, 150, 255};		// separators and the bar's lower edge
constexpr rgb_color kMenuHighlight = {170, 170, 170, 255};	// the item under the mouse
constexpr rgb_color kMenuScroller = {220, 220, 220, 255};	// the arrow strips of a menu taller than the screen

// Fields that take text, and the menu field.
constexpr rgb_color kFieldFace = {255, 255, 255, 255};
constexpr rgb_color kDisabledFieldFace = {235, 235, 235, 255};
constexpr rgb_color kFieldFrame = {130, 130, 130, 255};
constexpr rgb_color kFocusFieldFrame = {0, 0, 229, 255};
constexpr rgb_color kMenuFieldFace = {245, 245, 245, 255};
constexpr rgb_color kMenuFieldFrame = {120, 120, 120, 255};
constexpr rgb_color kFocusMenuFieldFrame = {0, 0, 0, 255};
constexpr rgb_color kTextSelection = {180, 200, 230, 255};

// Lists, scroll bars and status bars.
constexpr rgb_color kListSelection = {180, 180, 180, 255};
constexpr rgb_color kScrollTrack = {200, 200, 200, 255};
constexpr rgb_color kStatusBar = {50, 150, 255, 255};  // the filled part, until a program sets its own

}  // namespace control_look

#endif
