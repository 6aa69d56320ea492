/*
 * Lays out the two frames shared by the two-switch windows and runs their switches. A click goes
 * through its handler to Flip, which inverts one stored level, redraws that switch and its labels,
 * then calls UpdateOutput. That asks the derived class for the result through Output and shows it.
 * The levels blnX1 and blnX2 are the state that links the clicks to the output.
 */
#include "twoinputwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

// One row per control, in columns: the formatter leaves the tables as written.
// clang-format off
// imlX: 1 the open switch, 2 the closed one.
const char* const SwitchPictures[] = {":/pictures/switch-open.png", ":/pictures/switch-closed.png"};

// The frames' grids with the columns X1, X2 and Y.
const ShapeDef StateFills[] = {
    // name     index     kind                 left  top  width height fill              colour     border                  border colour
    {"Shape4", NoIndex, ShapeKind::Rectangle,  240, 360,  975,  975, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape3", NoIndex, ShapeKind::Rectangle, 1200, 360,  495,  975, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

// Columns are 480 apart (240, 720, 1200, 1680) and so are rows, so a line that moves takes its
// fill and labels with it.
const LineDef StateGrid[] = {
    // name     index   x1    y1    x2    y2  width colour
    {"Line14", 0,      240,  360, 1680,  360, 2, Grey},
    {"Line19", 0,      240,  840, 1680,  840, 2, Dark},
    {"Line20", 0,      240, 1320, 1680, 1320, 2, Grey},
    {"Line17", 0,      240,  360,  240, 1320, 2, Grey},
    {"Line15", 0,      720,  360,  720, 1320, 1, Thin},
    {"Line16", 0,     1200,  360, 1200, 1320, 2, Dark},
    {"Line18", 0,     1680,  360, 1680, 1320, 2, Grey},
};

// The "0" captions of lblX1 and lblX2 match the levels that Form_Load sets.
const LabelDef StateLabels[] = {
    // name    index  left  top  width height caption font    text        back
    {"Label1", 1,     360, 480, 255, 255, "X1", NameFont,  ButtonText, LightBlue},
    {"Label2", 1,     840, 480, 255, 255, "X2", NameFont,  ButtonText, LightBlue},
    {"Label3", 1,    1320, 480, 255, 255, "Y",  NameFont,  ButtonText, LightPink},
    {"lblX1",  1,     360, 960, 255, 255, "0",  ValueFont, Blue,       LightBlue},
    {"lblX2",  1,     840, 960, 255, 255, "0",  ValueFont, Blue,       LightBlue},
};

// Fills reach 15 units past their closing grid line: 360 + 2415 = 2775 against Line20 at 2760.
const ShapeDef TableFills[] = {
    {"Shape2", NoIndex, ShapeKind::Rectangle,  240, 360,  975, 2415, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape1", NoIndex, ShapeKind::Rectangle, 1200, 360,  495, 2415, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

// Names shared with StateGrid have index 1 here and 0 there, which keeps each name and index pair
// distinct. Line21 to Line23 occur only in this table.
const LineDef TableGrid[] = {
    {"Line14", 1,       240,  360, 1680,  360, 2, Grey},
    {"Line19", 1,       240,  840, 1680,  840, 2, Dark},
    {"Line21", NoIndex, 240, 1320, 1680, 1320, 1, Thin},
    {"Line22", NoIndex, 240, 1800, 1680, 1800, 1, Thin},
    {"Line23", NoIndex, 240, 2280, 1680, 2280, 1, Thin},
    {"Line20", 1,       240, 2760, 1680, 2760, 2, Grey},
    {"Line17", 1,       240,  360,  240, 2760, 2, Grey},
    {"Line15", 1,       720,  360,  720, 2760, 1, Thin},
    {"Line16", 1,      1200,  360, 1200, 2760, 2, Dark},
    {"Line18", 1,      1680,  360, 1680, 2760, 2, Grey},
};

const LabelDef TableHeaders[] = {
    {"Label1", 2,  360, 480, 255, 255, "X1", NameFont, ButtonText, LightBlue},
    {"Label2", 2,  840, 480, 255, 255, "X2", NameFont, ButtonText, LightBlue},
    {"Label3", 2, 1320, 480, 255, 255, "Y",  NameFont, ButtonText, LightPink},
};

// Indexes don't follow reading order: the second row is 3, 6, 10. Code that addresses a cell must
// take its index from here, not compute it from row and column.
const Cell Cells[] = {
    // Label4 index, left, top: rows top to bottom, columns X1, X2, Y
    {0, 360,  960, LightBlue}, {1, 840,  960, LightBlue}, {2,  1320,  960, LightPink},
    {3, 360, 1440, LightBlue}, {6, 840, 1440, LightBlue}, {10, 1320, 1440, LightPink},
    {7, 360, 1920, LightBlue}, {4, 840, 1920, LightBlue}, {11, 1320, 1920, LightPink},
    {5, 360, 2400, LightBlue}, {8, 840, 2400, LightBlue}, {9,  1320, 2400, LightPink},
};

const FrameGrids TwoInputGrids{StateFills, StateGrid, StateLabels, 1320, TableFills, TableGrid, TableHeaders, Cells};
// clang-format on

} // namespace

TwoInputWindow::TwoInputWindow(const OperationDef& def)
    : OperationWindow(def, SwitchPictures, TwoInputGrids)
    , imgX1(&control<Image>("imgX1"))
    , imgX2(&control<Image>("imgX2"))
    , lblX1(array<Label>("lblX1"))
    , lblX2(array<Label>("lblX2"))
{
    on(imgX1, &Image::Click, this, &TwoInputWindow::imgX1_Click);
    on(imgX2, &Image::Click, this, &TwoInputWindow::imgX2_Click);
}

void TwoInputWindow::Form_Load()
{
    // Only the levels are reset; UpdateOutput first runs on a click.
    blnX1 = 0;
    blnX2 = 0;
}

void TwoInputWindow::imgX1_Click() { Flip(blnX1, *imgX1, lblX1); }

void TwoInputWindow::imgX2_Click() { Flip(blnX2, *imgX2, lblX2); }

// level refers to blnX1 or blnX2 itself, so the new value must be stored before UpdateOutput,
// whose Output call reads those members.
void TwoInputWindow::Flip(qint16& level, Image& picture, const ControlArray<Label>& labels)
{
    // The complement turns 0 into -1 and -1 back into 0. Any other value would stick at true: 1
    // would become -2, which is still not 0.
    level = qint16(~level);
    const bool on = level != 0;
    const qint16 number = pictureNumber(on);
    picture.setPicture(imlX.Overlay(number, number));
    showLevel(labels, on, PairOrder::EachLabel);
    UpdateOutput();
}

// Output is pure virtual here, so this must not be called from the constructor.
void TwoInputWindow::UpdateOutput()
{
    const bool y = Output();
    const qint16 number = pictureNumber(y);
    showLevel(lblY, y, PairOrder::EachLabel);
    imgY->setPicture(imlY.Overlay(number, number));
    // img0 shows exactly while the output is false.
    img0->setVisible(!y);
}

} // namespace workbench
