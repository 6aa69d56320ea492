#include "levels.h"

namespace workbench {

const QString& levelCaption(bool level)
{
    static const QString zero = QStringLiteral("0");
    static const QString one = QStringLiteral("1");
    return level ? one : zero;
}

} // namespace workbench
