#pragma once

#include <QFont>

namespace forms {

// A font as window definitions give it. Sizes are points at 96 dots per inch,
// so 9.75 pt is 13 pixels whatever the screen's own resolution.
struct Font {
    const char* name;
    double points;
    bool bold;
    int charset; // 204 is Cyrillic
};

inline constexpr int CyrillicCharset = 204;

// The window default font: every control that sets no font of its own.
inline constexpr Font DefaultFont{"MS Sans Serif", 8.25, false, CyrillicCharset};

int pointsToPixels(double points);

QFont toQFont(const Font& font);

// The fonts the definitions name are Windows fonts. Before any window is
// built, map each of them to installed sans-serif families that have the
// glyphs of its character set: Liberation Sans first (close in metrics),
// then DejaVu Sans, then whatever sans serif the system offers.
void installFontSubstitutes();

} // namespace forms
