#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

class QPalette;

namespace forms {

// Window definitions place and size everything in twips: 1440 to the inch,
// 15 to a pixel at 96 dots per inch. Each value is converted on its own to
// the nearest whole pixel; 15 is odd, so no value ever lies half-way.
inline constexpr int TwipsPerPixel = 15;

constexpr int px(int twips) noexcept
{
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QPoint px(int left, int top) noexcept { return {px(left), px(top)}; }

constexpr QRect px(int left, int top, int width, int height) noexcept
{
    return {px(left), px(top), px(width), px(height)};
}

// A colour is written 0x00BBGGRR, red in the lowest byte and blue in the
// third, as the window definitions give it; or it is one of the system
// colours below, which carry the top bit and follow the application's palette.
using Colour = quint32;

inline constexpr Colour SystemColourFlag = 0x80000000u;

enum SystemColour : Colour {
    WindowBackground = SystemColourFlag | 1,
    WindowText = SystemColourFlag | 2,
    ButtonText = SystemColourFlag | 3,
    ApplicationWorkspace = SystemColourFlag | 4,
};

inline constexpr Colour White = 0x00FFFFFF;
inline constexpr Colour Black = 0x00000000;

// The one place where a definition's colour becomes a QColor.
QColor toQColor(Colour colour, const QPalette& palette);

} // namespace forms
