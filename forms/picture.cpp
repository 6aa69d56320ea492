#include "picture.h"

#include "runtime.h"

#include "resources/pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>

namespace forms {

Picture loadPicture(const QString& resource)
{
    const QImage image = resources::picture(resource);
    if (image.isNull())
        throw RuntimeError(RuntimeError::BadPicture, QStringLiteral("Нет рисунка %1").arg(resource));
    return QPixmap::fromImage(image);
}

QCursor loadMouseIcon(const QString& resource, QPoint hotSpot)
{
    return QCursor(loadPicture(resource), hotSpot.x(), hotSpot.y());
}

namespace {

// Draws a window icon from the window's own images, each at its own size:
// below 32 pixels the 16-pixel image, from 32 on the 32-pixel one, centred
// in a larger box and never scaled, so that every pixel is the image's.
// (Qt's pixmap icon engine would shrink the 32-pixel image to a title bar's
// 18 pixels, and keep every copy it draws in the global pixmap cache, where
// the copies of each window built anew would pile up.)
class WindowIconEngine final : public QIconEngine {
public:
    explicit WindowIconEngine(QList<QPixmap> images) : m_images(std::move(images)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return imageFor(size).size(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return imageFor(size); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        QPixmap image = imageFor(size * scale);
        image.setDevicePixelRatio(scale);
        return image;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap image = scaledPixmap(rect.size(), mode, state, scale);
        const QSize shown = (QSizeF(image.size()) / scale).toSize();
        painter->drawPixmap(
            QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2),
                  shown),
            image);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const QPixmap& image : m_images)
            sizes << image.size();
        return sizes;
    }

    QIconEngine* clone() const override { return new WindowIconEngine(m_images); }
    QString key() const override { return QStringLiteral("forms-window-icon"); }

private:
    // The largest image whose width fits the box, else the smallest.
    const QPixmap& imageFor(const QSize& box) const
    {
        const QPixmap* found = &m_images.first();
        for (const QPixmap& image : m_images)
            if (image.width() <= box.width())
                found = &image;
        return *found;
    }

    QList<QPixmap> m_images; // from small to large
};

} // namespace

QIcon loadIcon(const QString& name)
{
    QList<QPixmap> images;
    for (int size : {16, 32})
        images << loadPicture(QStringLiteral(":/pictures/%1-%2.png").arg(name).arg(size));
    return QIcon(new WindowIconEngine(std::move(images)));
}

} // namespace forms
