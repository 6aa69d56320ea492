#include "levels.h"

namespace workbench {

const QString& levelCaption(bool level)
{
    static const QString zero = QString::fromLatin1(levelDigit(false));
    static const QString one = QString::fromLatin1(levelDigit(true));
    return level ? one : zero;
}

} // namespace workbench
