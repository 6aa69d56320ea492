#include "font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace forms {

int pointsToPixels(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

namespace {

// Window layouts were made for the Windows font, whose digits are 0.556 em
// wide, as Liberation Sans's are. A wider stand-in (DejaVu Sans, say) would
// wrap or clip the labels' text, so it is condensed to that width.
constexpr double ReferenceDigitAdvance = 0.556;

int stretchFor(const QFont& font)
{
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const double reference = ReferenceDigitAdvance * font.pixelSize();
    if (advance <= reference + 0.01)
        return QFont::Unstretched;
    return int(std::floor(100.0 * reference / advance));
}

} // namespace

QFont toQFont(const Font& font)
{
    QFont f(QString::fromLatin1(font.name));
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(stretchFor(f));
    return f;
}

void installFontSubstitutes()
{
    static const char* const candidates[] = {"Liberation Sans", "DejaVu Sans", "FreeSans", "Noto Sans"};
    QStringList substitutes;
    for (const char* family : candidates) {
        const QString name = QString::fromLatin1(family);
        if (QFontDatabase::writingSystems(name).contains(QFontDatabase::Cyrillic))
            substitutes << name;
    }
    const QString ms = QStringLiteral("MS Sans Serif");
    QFont::removeSubstitutions(ms);
    if (!substitutes.isEmpty())
        QFont::insertSubstitutions(ms, substitutes);
}

} // namespace forms
