/*
 * Writes a logic level onto a pair of labels as digit and colour, both derived from the one bool
 * so that they cannot disagree.
 */
#include "levels.h"

namespace workbench {

const QString& levelCaption(bool level)
{
    // Built on the first call and kept, so the returned reference outlives the call.
    static const QString zero = QString::fromLatin1(levelDigit(false));
    static const QString one = QString::fromLatin1(levelDigit(true));
    return level ? one : zero;
}

void showLevel(const forms::ControlArray<forms::Label>& pair, bool level, PairOrder order)
{
    const QString& caption = levelCaption(level);
    const forms::Colour colour = levelColour(level);
    if (order == PairOrder::EachLabel) {
        for (int i : {0, 1}) {
            pair(i).setCaption(caption);
            pair(i).setForeColor(colour);
        }
    } else {
        for (int i : {0, 1})
            pair(i).setCaption(caption);
        for (int i : {0, 1})
            pair(i).setForeColor(colour);
    }
}

} // namespace workbench
