#pragma once

#include <QFont>

namespace forms {

// A font as window definitions give it. Sizes are points at 96 dots per inch,
// so 9.75 pt is 13 pixels whatever the screen's own resolution.
struct Font {
    const char* name;
    double points;
    bool bold;
};

// The window default font: every control that sets no font of its own.
inline constexpr Font DefaultFont{"MS Sans Serif", 8.25, false};

int pointsToPixels(double points);

QFont toQFont(const Font& font);

// The fonts the definitions name are Windows fonts. Before any window is
// built, map each of them to installed sans-serif families with Cyrillic
// glyphs, which every caption needs: Liberation Sans first (close in
// metrics), then DejaVu Sans, then whatever sans serif the system offers.
void installFontSubstitutes();

} // namespace forms
