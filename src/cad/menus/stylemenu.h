#pragma once
// The Styles menu's settings that new items and the pointer take: the snap
// mode and the design's text style. (The current layer, symbol layer, ruler
// style and lighting position kind are globals of their own areas.)
#include <cstdint>
#include <string>

// SnapMode, which the Snap menu items set, lives with the snapping (cad/picking/snapping.h).
#include "cad/picking/snapping.h"

// The text style's size range that the font dialog offers, in points.
inline constexpr float kTextStyleMinSize = 4.0f;
inline constexpr float kTextStyleMaxSize = 24.0f;

// Shows the font dialog primed with the design's text style (FONTTEXT,
// FONTTEXTSIZE, TEXTBOLD, FONTTEXTITALIC, FONTTEXTUNDERLINE) and takes the
// choice into it. A cancelled dialog changes nothing. A font the system does
// not have, or a size outside 4 to 24 points, is refused with a message that
// ends " Font Style not changed." and changes nothing. True when the style
// was taken.
bool ChooseTextStyle();
