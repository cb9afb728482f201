#ifndef TOOLS_MKCONTENT_ART_FRAMELAYOUT_H
#define TOOLS_MKCONTENT_ART_FRAMELAYOUT_H

#include <cstdint>

// What each frame of each frame set shows. The painters draw these frames and
// the animation sheets refer to them, so both read the numbers from here.

// Directions as the game numbers them, less one: the order of the
// direction-dependent frames within a set.
enum FacingIndex {
	kFacingLeft = 0,
	kFacingRight = 1,
	kFacingDown = 2,
	kFacingUp = 3
};

// Ghost bodies (18 frames a colour): every look comes as two skirt waves.
namespace GhostFrame {
constexpr int kNormal = 0;
constexpr int kFrightened = 2;
constexpr int kFlashing = 4;
constexpr int kLeaning = 6;	 // + 2 x facing: body leaning into the way it goes
constexpr int kInHouse = 14;
constexpr int kStartled = 16;
constexpr int kCount = 18;
}  // namespace GhostFrame

// Eyes (58 frames), drawn over ghost bodies or alone for eaten ghosts.
namespace EyeFrame {
constexpr int kLooking = 0;		  // + facing
constexpr int kHalfShut = 4;	  // + facing
constexpr int kShut = 8;		  // + facing
constexpr int kFleeing = 12;	  // + facing: eaten ghost's eyes
constexpr int kFleeingBlur = 16;  // + facing
constexpr int kRolling = 20;	  // + step of a full turn
constexpr int kRollSteps = 38;
constexpr int kCount = 58;
}  // namespace EyeFrame

// The Nom (57 frames).
namespace NomFrame {
constexpr int kMouthSteps = 4;	// closed .. wide open
constexpr int kEating = 0;		// + 4 x facing + opening
constexpr int kAlternate = 16;	// + 4 x facing + opening
constexpr int kStanding = 32;	// 4 frames: open, half shut, shut, glancing
constexpr int kDying = 36;
constexpr int kDyingSteps = 21;
constexpr int kCount = 57;
}  // namespace NomFrame

// A fruit (12 frames): six on show, six fading for its last moments.
namespace FruitFrame {
constexpr int kShowing = 0;
constexpr int kShowSteps = 6;
constexpr int kFading = 6;
constexpr int kFadeSteps = 6;
constexpr int kCount = 12;
}  // namespace FruitFrame

// Point labels (8 frames).
namespace PointFrame {
constexpr int kGhost = 0;  // + chain position: 200, 400, 800, 1600
constexpr int kFruit = 4;  // + fruit type: 500, 1000, 1500, 2000
constexpr int kCount = 8;
constexpr int kValues[kCount] = {200, 400, 800, 1600, 500, 1000, 1500, 2000};
}  // namespace PointFrame

#endif
