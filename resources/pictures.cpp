/*
 * Searches the embedded table from the start, so the first entry whose name matches exactly wins,
 * and wraps that entry's pixels in an image.
 */
#include "pictures.h"

#include "embedded.h"

#include <QList>

namespace resources {

QImage picture(QStringView name)
{
    for (std::size_t i = 0; i < EmbeddedPictureCount; ++i) {
        const EmbeddedPicture& p = EmbeddedPictures[i];
        if (name != QLatin1StringView(p.name))
            continue;
        QImage image(p.pixels, p.width, p.height, p.bytesPerLine, p.format);
        if (p.colours)
            image.setColorTable(QList<QRgb>(p.colours, p.colours + p.colourCount));
        return image;
    }
    return {};
}

} // namespace resources
