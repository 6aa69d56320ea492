#include "font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>
#include <map>
#include <tuple>

namespace forms {

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

namespace {

// Window layouts were made for the Windows font, whose digits are 0.556 em
// wide, as Liberation Sans's are. A wider stand-in (DejaVu Sans, say) would
// wrap or clip the labels' text, so it is condensed to that width.
constexpr double ReferenceDigitAdvance = 0.556;

// The installed family that stands in for each Windows font, and every font
// made so far: windows ask for the same few fonts again and again.
std::map<QString, QString> s_standIns;
std::map<std::tuple<QString, double, bool>, QFont> s_fonts;

int stretchFor(const QFont& font)
{
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const double reference = ReferenceDigitAdvance * font.pixelSize();
    if (advance <= reference + 0.01)
        return QFont::Unstretched;
    return int(std::floor(100.0 * reference / advance));
}

QFont makeFont(const QString& name, const Font& font)
{
    const auto standIn = s_standIns.find(name);
    QFont f(standIn == s_standIns.end() ? name : standIn->second);
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    f.setStyleHint(QFont::SansSerif);
    // Measured as it will be used: a font whose stretch is left unset is
    // another font to Qt, set up from the font file a second time.
    f.setStretch(QFont::Unstretched);
    if (const int stretch = stretchFor(f); stretch != QFont::Unstretched)
        f.setStretch(stretch);
    return f;
}

} // namespace

QFont toQFont(const Font& font)
{
    const QString name = QString::fromLatin1(font.name);
    const auto key = std::make_tuple(name, font.points, font.bold);
    auto it = s_fonts.find(key);
    if (it == s_fonts.end())
        it = s_fonts.emplace(key, makeFont(name, font)).first;
    return it->second;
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
    s_standIns.erase(ms);
    s_fonts.clear();
    if (!substitutes.isEmpty()) {
        // Named directly, the first one spares Qt a search for a font that is not there.
        s_standIns[ms] = substitutes.first();
        QFont::insertSubstitutions(ms, substitutes);
    }
}

} // namespace forms
