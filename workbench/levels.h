#pragma once

#include "forms/controls.h"
#include "forms/font.h"
#include "forms/units.h"

#include <QString>

namespace workbench {

// How every level is shown: 0 as "0" in blue, 1 as "1" in red.
inline constexpr forms::Colour Blue = 0x00FF0000;
inline constexpr forms::Colour Red = 0x000000FF;

constexpr const char* levelDigit(bool level) { return level ? "1" : "0"; }
const QString& levelCaption(bool level);

// Signal names, the values beside the circuit and the table headers.
inline constexpr forms::Font NameFont{"MS Sans Serif", 9.75, true};
// The values in the two frames.
inline constexpr forms::Font ValueFont{"MS Sans Serif", 12, true};

constexpr forms::Colour levelColour(bool level) { return level ? Red : Blue; }

// The number of a picture in an image list: 1 at rest, 2 when active.
constexpr qint16 pictureNumber(bool active) { return active ? 2 : 1; }

// The orders in which handlers write a level label pair: index 0 beside the
// circuit, index 1 in the signal-state frame.
enum class PairOrder {
    EachLabel,     // Caption(0), ForeColor(0), Caption(1), ForeColor(1)
    CaptionsFirst, // Caption(0), Caption(1), ForeColor(0), ForeColor(1)
};

// Shows `level` on both labels of a level pair, in `order`.
void showLevel(const forms::ControlArray<forms::Label>& pair, bool level, PairOrder order);

} // namespace workbench
