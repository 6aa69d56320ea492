#include "font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace forms {

int pointsToPixels(double points)
{
    return int(std::lround(points * 96.0 / 72.0));
}

QFont toQFont(const Font& font)
{
    QFont f(QString::fromLatin1(font.name));
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    f.setStyleHint(QFont::SansSerif);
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
