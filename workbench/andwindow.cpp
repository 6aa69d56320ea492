#include "andwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

// One row per control, in columns: the formatter leaves the tables as written.
// clang-format off
const LineDef Wires[] = {
    // name     index      x1    y1    x2    y2  width colour
    {"Line1",  NoIndex,   720, 1200, 1320, 1200, 2, WindowText}, // ends 8 pixels inside imgX1
    {"Line10", NoIndex,  1800, 1200, 2640, 1200, 2, WindowText}, // from imgX1's 40th column into imgX2
    {"Line11", NoIndex,  3240, 1200, 3720, 1200, 2, WindowText}, // from imgX2's last column
};

const InputPictureDef Switches[] = {
    // name     left  top
    {"imgX1",  1200, 840},
    {"imgX2",  2520, 840},
};

const LabelDef Labels[] = {
    // name    index  left  top  width height caption font   text        back
    {"Label1", 0,    1320, 480, 495, 255, "X1 =", NameFont, ButtonText, White},
    {"lblX1",  0,    1800, 480, 255, 255, "0",    NameFont, Blue,       White},
    {"Label2", 0,    2640, 480, 495, 255, "X2 =", NameFont, ButtonText, White},
    {"lblX2",  0,    3120, 480, 255, 255, "0",    NameFont, Blue,       White},
};

const TruthValue TruthTable[] = {
    // Label4 index and value, row by row: X1, X2, Y
    {0, false}, {1, false}, {2, false},
    {3, false}, {6, true},  {10, false},
    {7, true},  {4, false}, {11, false},
    {5, true},  {8, true},  {9, true},
};
// clang-format on

const OperationDef Definition{
    .name = "frmAnd",
    .caption = "Логическое умножение (И, AND, Конъюнкция)",
    .icon = "and",
    .restingOutput = false,
    .lblYWidth = 375,
    .wires = Wires,
    .dots = {},
    .inputPictures = Switches,
    .inputLabels = Labels,
    .truthTable = TruthTable,
};

} // namespace

FrmAnd::FrmAnd() : TwoInputWindow(Definition) {}

bool FrmAnd::Output() const
{
    if (blnX1 == 0)
        return false; // X2 is not examined
    return blnX2 != 0;
}

} // namespace workbench
