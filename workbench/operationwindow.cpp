#include "operationwindow.h"

namespace workbench {

using namespace forms;

namespace {

FormDef definition(const char* name, const char* caption, const char* icon)
{
    return {
        .name = name,
        .caption = caption,
        .kind = FormKind::MdiChild,
        .border = FormBorder::FixedSingle,
        .minButton = true,
        .maxButton = false,
        .showInTaskbar = true,
        .clientWidth = 7260,
        .clientHeight = 6285,
        .anchor = Anchor::OuterCorner,
        .left = 0,
        .top = 0,
        .backColour = White,
        .icon = icon,
        .picture = nullptr,
    };
}

} // namespace

OperationWindow::OperationWindow(const char* name, const char* caption, const char* icon)
    : Form(definition(name, caption, icon))
{
}

} // namespace workbench
