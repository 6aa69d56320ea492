#include "orwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

// One row per control, in columns: the formatter leaves the tables as written.
// clang-format off
const LineDef Wires[] = {
    // name     index      x1    y1    x2    y2  width colour
    {"Line1",  NoIndex,   720, 1200, 1440, 1200, 2, WindowText}, // to the left junction
    {"Line29", NoIndex,  1440,  720, 1440, 1200, 2, WindowText}, // up to the upper branch
    {"Line25", NoIndex,  1440, 1200, 1440, 1680, 2, WindowText}, // down to the lower branch
    {"Line10", NoIndex,  1560,  720, 1440,  720, 2, WindowText}, // into imgX1's left edge
    {"Line24", NoIndex,  1440, 1680, 1560, 1680, 2, WindowText}, // into imgX2's left edge
    {"Line26", NoIndex,  2280,  720, 2400,  720, 2, WindowText}, // from imgX1's right end
    {"Line27", NoIndex,  2280, 1680, 2400, 1680, 2, WindowText}, // from imgX2's right end
    {"Line30", NoIndex,  2400,  720, 2400, 1200, 2, WindowText}, // down to the right junction
    {"Line28", NoIndex,  2400, 1200, 2400, 1680, 2, WindowText}, // up to the right junction
    {"Line11", NoIndex,  2400, 1200, 3720, 1200, 2, WindowText}, // on to the lamp's column
};

const ShapeDef Dots[] = {
    // name    index kind               left  top  width height fill              colour border              border colour
    {"Shape5", 0, ShapeKind::Circle,  1370, 1123, 135, 135, FillStyle::Solid, Black, ShapeBorder::Solid, WindowText},
    {"Shape5", 1, ShapeKind::Circle,  2335, 1123, 135, 135, FillStyle::Solid, Black, ShapeBorder::Solid, WindowText},
};

const InputPictureDef Switches[] = {
    // name     left  top
    {"imgX1",  1560,  360},
    {"imgX2",  1560, 1320},
};

const LabelDef Labels[] = {
    // name    index  left  top   width height caption font      text        back
    {"Label1", 0,    1560,  120, 495, 255, "X1 =", NameFont, ButtonText, White},
    {"lblX1",  0,    2040,  120, 255, 255, "0",    NameFont, Blue,       White},
    {"Label2", 0,    1560, 1080, 495, 255, "X2 =", NameFont, ButtonText, White},
    {"lblX2",  0,    2040, 1080, 255, 255, "0",    NameFont, Blue,       White},
};

const TruthValue TruthTable[] = {
    // Label4 index and value, row by row: X1, X2, Y
    {0, false}, {1, false}, {2, false},
    {3, false}, {6, true},  {10, true},
    {7, true},  {4, false}, {11, true},
    {5, true},  {8, true},  {9, true},
};
// clang-format on

const OperationDef Definition{
    .name = "frmOr",
    .caption = "Логическое сложение (ИЛИ, OR, Дизъюнкция)",
    .icon = "or",
    .restingOutput = false,
    .lblYWidth = 375,
    .wires = Wires,
    .dots = Dots,
    .inputPictures = Switches,
    .inputLabels = Labels,
    .truthTable = TruthTable,
};

} // namespace

FrmOr::FrmOr() : TwoInputWindow(Definition) {}

bool FrmOr::Output() const
{
    if (blnX1 != 0)
        return true; // X2 is not examined
    return blnX2 != 0;
}

} // namespace workbench
