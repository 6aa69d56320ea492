#include "notwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

// One row per control, in columns: the formatter leaves the tables as written.
// clang-format off
const LineDef Wires[] = {
    // name     index      x1    y1    x2    y2  width colour
    {"Line1",  NoIndex,   720, 1200, 1320, 1200, 2, WindowText}, // ends 8 pixels inside imgX
    {"Line11", NoIndex,  1920, 1200, 3720, 1200, 2, WindowText}, // from imgX's last column
};

const InputPictureDef PushButton[] = {
    // name    left  top
    {"imgX",  1200, 840},
};

const LabelDef Labels[] = {
    // name    index  left  top  width height caption font      text        back
    {"Label1", 0,    1320, 480, 495, 255, "X =", NameFont, ButtonText, White},
    {"lblX",   0,    1680, 480, 255, 255, "0",   NameFont, Blue,       White}, // in front of Label1(0)
};

const TruthValue TruthTable[] = {
    // Label4 index and value, row by row: X, Y
    {0, false}, {6, true},
    {7, true},  {10, false},
};

// imlX: 1 the push-button at rest, its contact closed; 2 pressed, open.
const char* const PushButtonPictures[] = {":/pictures/button-up.png", ":/pictures/button-down.png"};

// The frames' grids with the columns X and Y: no thin line between input columns.
const ShapeDef StateFills[] = {
    // name     index     kind                 left top  width height fill              colour     border                  border colour
    {"Shape4", NoIndex, ShapeKind::Rectangle, 480, 360, 495, 975, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape3", NoIndex, ShapeKind::Rectangle, 960, 360, 495, 975, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

const LineDef StateGrid[] = {
    // name     index x1    y1    x2    y2  width colour
    {"Line14", 0,  480,  360, 1440,  360, 2, Grey},
    {"Line19", 0,  480,  840, 1440,  840, 2, Dark},
    {"Line20", 0,  480, 1320, 1440, 1320, 2, Grey},
    {"Line17", 0,  480,  360,  480, 1320, 2, Grey},
    {"Line16", 0,  960,  360,  960, 1320, 2, Dark},
    {"Line18", 0, 1440,  360, 1440, 1320, 2, Grey},
};

const LabelDef StateLabels[] = {
    // name    index left  top  width height caption font   text        back
    {"Label1", 1,  600, 480, 255, 255, "X", NameFont,  ButtonText, LightBlue},
    {"Label3", 1, 1080, 480, 255, 255, "Y", NameFont,  ButtonText, LightPink},
    {"lblX",   1,  600, 960, 255, 255, "0", ValueFont, Blue,       LightBlue},
};

const ShapeDef TableFills[] = {
    {"Shape2", NoIndex, ShapeKind::Rectangle, 480, 360, 495, 1455, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape1", NoIndex, ShapeKind::Rectangle, 960, 360, 495, 1455, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

const LineDef TableGrid[] = {
    {"Line14", 1,        480,  360, 1440,  360, 2, Grey},
    {"Line19", 1,        480,  840, 1440,  840, 2, Dark},
    {"Line21", NoIndex,  480, 1320, 1440, 1320, 1, Thin},
    {"Line20", 1,        480, 1800, 1440, 1800, 2, Grey},
    {"Line17", 1,        480,  360,  480, 1800, 2, Grey},
    {"Line16", 1,        960,  360,  960, 1800, 2, Dark},
    {"Line18", 1,       1440,  360, 1440, 1800, 2, Grey},
};

const LabelDef TableHeaders[] = {
    {"Label1", 2,  600, 480, 255, 255, "X", NameFont, ButtonText, LightBlue},
    {"Label3", 2, 1080, 480, 255, 255, "Y", NameFont, ButtonText, LightPink},
};

const Cell Cells[] = {
    // Label4 index, left, top: rows top to bottom, columns X, Y
    {0, 600,  960, LightBlue}, {6,  1080,  960, LightPink},
    {7, 600, 1440, LightBlue}, {10, 1080, 1440, LightPink},
};

const FrameGrids OneInputGrids{StateFills, StateGrid, StateLabels, 1080, TableFills, TableGrid, TableHeaders, Cells};
// clang-format on

const OperationDef Definition{
    .name = "frmNot",
    .caption = "Логическое отрицание (НЕ, NOT, Инверсия)",
    .icon = "not",
    .restingOutput = true,
    .lblYWidth = 255,
    .wires = Wires,
    .dots = {},
    .inputPictures = PushButton,
    .inputLabels = Labels,
    .truthTable = TruthTable,
};

} // namespace

FrmNot::FrmNot()
    : OperationWindow(Definition, PushButtonPictures, OneInputGrids)
    , imgX(&control<Image>("imgX"))
    , lblX(array<Label>("lblX"))
{
    on(imgX, &Image::MouseDown, this, &FrmNot::imgX_MouseDown);
    on(imgX, &Image::MouseUp, this, &FrmNot::imgX_MouseUp);
}

void FrmNot::imgX_MouseDown(qint16, qint16, float, float) { ShowInput(true); }

void FrmNot::imgX_MouseUp(qint16, qint16, float, float) { ShowInput(false); }

void FrmNot::ShowInput(bool x)
{
    const bool y = !x;
    imgX->setPicture(imlX.Overlay(pictureNumber(x), pictureNumber(x)));
    imgY->setPicture(imlY.Overlay(pictureNumber(y), pictureNumber(y)));
    showLevel(lblX, x, PairOrder::CaptionsFirst);
    showLevel(lblY, y, PairOrder::CaptionsFirst);
    img1->setVisible(y);
}

} // namespace workbench
