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

namespace {

// Draws a window icon from the window's own images. Qt's pixmap icon engine
// keeps every scaled copy it draws in the global pixmap cache, keyed by the
// image it came from; each window built anew would leave its copies there
// until the cache filled up, though a window's pictures should go with it.
class WindowIconEngine final : public QIconEngine {
public:
    explicit WindowIconEngine(QList<QPixmap> images) : m_images(std::move(images)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = best(size).size();
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize wanted = size * scale;
        const QPixmap& image = best(wanted);
        if (image.width() <= wanted.width() && image.height() <= wanted.height())
            return image;
        return image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap pm = scaledPixmap(rect.size(), mode, state, scale);
        const QSize shown = pm.size() / scale;
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2), shown), pm);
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
    // The smallest image at least as large as `size`, else the largest.
    const QPixmap& best(const QSize& size) const
    {
        const QPixmap* found = &m_images.last();
        for (const QPixmap& image : m_images)
            if (image.width() >= size.width() && image.height() >= size.height() && image.width() < found->width())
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
