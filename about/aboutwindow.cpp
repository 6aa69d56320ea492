#include "aboutwindow.h"

#include "forms/shell.h"

namespace about {

using namespace forms;

namespace {

constexpr Colour Blue = 0x00FF0000;
constexpr Colour Grey = 0x00808080;

constexpr Font LinkFont{"MS Sans Serif", 8.25, true};

// The shell's show command for a normal window.
constexpr qint16 ShowNormal = 1;

const FormDef Definition{
    .name = "frmAbout",
    .caption = "О программе",
    .kind = FormKind::TopLevel,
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
    .picture = ":/pictures/about-background.png",
};

// The controls back to front: the runtime puts each row in front of the rows
// before it, so this is the window's front-to-back list read from the end.
// One row per control: the formatter leaves the rows as written.
// clang-format off
//   name             index      left  top  width height caption  font  text  back
const LabelDef Disclaimer{"lblDisclaimer", NoIndex, 240, 3780, 3990, 585,
    "Назначение программы - наглядная иллюстрация принципа выполнения основных логических операций.",
    DefaultFont, Black, White};
//   name     index  x1    y1    x2    y2  width colour
const LineDef Separator{"Line1", 1, 120, 3600, 5880, 3600, 1, Grey};
const LabelDef Audience{"Label1", NoIndex, 240, 4500, 3735, 255, "Для школьников и абитуриентов.",
    DefaultFont, ButtonText, White};
// In front of Label1's right end; its lower edge lies 6 twips below the client area.
const LabelDef WebSite{"lblWebSite", NoIndex, 3600, 4506, 2415, 375, WebAddress, LinkFont, Blue, White};
//   name     left  top   width height caption default cancel
const CommandButtonDef OK{"cmdOK", 4547, 3840, 1260, 345, "OK", true, true};
// clang-format on

} // namespace

FrmAbout::FrmAbout()
    : Form(Definition)
    // The tip of the finger points.
    , m_hand(loadMouseIcon(QStringLiteral(":/pictures/hand-link.png"), QPoint(12, 1)))
{
    add(Disclaimer);
    add(Separator);
    add(Audience);
    lblWebSite = add(WebSite);
    cmdOK = add(OK);

    lblWebSite->setMouseIcon(m_hand);
    lblWebSite->setToolTipText(QStringLiteral("Сайт Тровален"));

    on(cmdOK, &CommandButton::Click, this, &FrmAbout::cmdOK_Click);
    on(lblWebSite, &Label::Click, this, &FrmAbout::lblWebSite_Click);
}

void FrmAbout::cmdOK_Click() { Unload(); }

void FrmAbout::lblWebSite_Click()
{
    QString strURL = QString::fromUtf8(WebAddress);
    qint16 iWindowStyle = ShowNormal;
    RunBrowser(strURL, iWindowStyle);
}

void FrmAbout::RunBrowser(const QString& strURL, const qint16& iWindowStyle)
{
    // The 8-bit copy of the address lives until the call returns. The result
    // is not looked at: the shell reports nothing, and neither do we.
    shellExecute(hWnd(), "Open", strURL.toLocal8Bit().constData(), nullptr, nullptr, qint32(iWindowStyle));
}

FrmAbout& frmAbout() { return instance<FrmAbout>(); }

} // namespace about
