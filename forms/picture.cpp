#include "picture.h"

#include "runtime.h"

#include <QImage>

namespace forms {

Picture loadPicture(const QString& resource)
{
    QImage image(resource);
    if (image.isNull())
        throw RuntimeError(RuntimeError::BadPicture, QStringLiteral("Нет рисунка %1").arg(resource));
    return QPixmap::fromImage(std::move(image));
}

QIcon loadIcon(const QString& name)
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(loadPicture(QStringLiteral(":/pictures/%1-%2.png").arg(name).arg(size)));
    return icon;
}

} // namespace forms
