/*
 * Keeps a set of equally sized pictures in two parallel vectors and lays one over another by a
 * mask colour. The constructor loads and checks each picture once, storing an RGB32 image for
 * reading pixels and the loaded picture for handing back unchanged. Overlay reaches the images
 * through at(), whose range check also covers its own indexing of m_pictures.
 */
#include "imagelist.h"

#include "runtime.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {

ImageList::ImageList(QSize imageSize, Colour maskColour, bool useMask, Colour backColour,
                     std::span<const char* const> pictures)
    : m_imageSize(imageSize)
    , m_mask(toQColor(maskColour, QGuiApplication::palette()).rgb())
    , m_useMask(useMask)
    , m_backColour(backColour)
{
    m_images.reserve(pictures.size());
    m_pictures.reserve(pictures.size());
    for (const char* name : pictures) {
        const QString resource = QString::fromLatin1(name);
        Picture picture = loadPicture(resource);
        if (picture.size() != imageSize)
            throw RuntimeError(RuntimeError::BadPicture,
                               QStringLiteral("Рисунок %1 размером %2×%3 не подходит к списку %4×%5")
                                   .arg(resource)
                                   .arg(picture.width())
                                   .arg(picture.height())
                                   .arg(imageSize.width())
                                   .arg(imageSize.height()));
        // RGB32 holds 0xFF in the alpha byte, as QColor::rgb() does for m_mask, so a pixel can
        // equal the mask as a whole word.
        m_images.push_back(picture.toImage().convertToFormat(QImage::Format_RGB32));
        m_pictures.push_back(std::move(picture));
    }
}

const QImage& ImageList::at(qint16 index) const
{
    if (index < 1 || index > count())
        throw RuntimeError(RuntimeError::IndexOutOfRange,
                           QStringLiteral("В списке рисунков нет рисунка %1").arg(index));
    return m_images[std::size_t(index - 1)];
}

Picture ImageList::Overlay(qint16 index1, qint16 index2) const
{
    // Both numbers are checked before the shortcuts, so a bad index1 is an error even when only
    // index2 would be used.
    const QImage& lower = at(index1);
    const QImage& upper = at(index2);
    if (index1 == index2)
        return m_pictures[std::size_t(index1 - 1)]; // the overlay of a picture on itself is the picture
    if (!m_useMask)
        return m_pictures[std::size_t(index2 - 1)];

    // Both are RGB32, every pixel opaque, so pixels compare as they are.
    const QRgb back = toQColor(m_backColour, QGuiApplication::palette()).rgb();
    QImage result(m_imageSize, QImage::Format_RGB32);
    for (int y = 0; y < m_imageSize.height(); ++y) {
        const auto* lo = reinterpret_cast<const QRgb*>(lower.constScanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(upper.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        // With a white mask, white over red gives red, blue over red gives blue, and white over
        // white gives back.
        for (int x = 0; x < m_imageSize.width(); ++x)
            out[x] = up[x] != m_mask ? up[x] : lo[x] != m_mask ? lo[x] : back;
    }
    return QPixmap::fromImage(std::move(result));
}

} // namespace forms
