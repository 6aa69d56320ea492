#include "aboutwindow.h"

namespace about {

using namespace forms;

namespace {

const FormDef Definition{
    .name = "frmAbout",
    .caption = "О программе",
    .kind = FormKind::TopLevel,
    .border = FormBorder::FixedDialog,
    .minButton = false,
    .maxButton = false,
    .showInTaskbar = false,
    .clientWidth = 6030,
    .clientHeight = 4875,
    .anchor = Anchor::ClientCorner,
    .left = 2340,
    .top = 1935,
    .backColour = White,
    .icon = "app",
    .picture = nullptr,
};

} // namespace

FrmAbout::FrmAbout() : Form(Definition) {}

FrmAbout& frmAbout() { return instance<FrmAbout>(); }

} // namespace about
