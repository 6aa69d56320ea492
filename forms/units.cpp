/*
 * Turns a definition's colour into a QColor, taking system colours from the palette and splitting
 * other values into bytes.
 */
#include "units.h"

#include <QPalette>

namespace forms {

QColor toQColor(Colour colour, const QPalette& palette)
{
    switch (colour) {
    case WindowBackground:
        return palette.color(QPalette::Base);
    case WindowText:
        return palette.color(QPalette::WindowText);
    case ButtonText:
        return palette.color(QPalette::ButtonText);
    case ApplicationWorkspace:
        // The colour QMdiArea itself uses behind its children.
        return palette.color(QPalette::Dark);
    default:
        break;
    }
    // For example, 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace forms
