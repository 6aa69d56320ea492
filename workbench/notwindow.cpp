#include "notwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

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

} // namespace

FrmNot::FrmNot()
    : OperationWindow({
        .name = "frmNot",
        .caption = "Логическое отрицание (НЕ, NOT, Инверсия)",
        .icon = "not",
        .inputs = 1,
        .restingOutput = true,
        .lblYWidth = 255,
        .wires = Wires,
        .dots = {},
        .inputPictures = PushButton,
        .inputLabels = Labels,
        .truthTable = TruthTable,
    })
    , imgX(&control<Image>("imgX"))
    , lblX(array<Label>("lblX"))
{
    on(imgX, &Image::MouseDown, this, &FrmNot::imgX_MouseDown);
    on(imgX, &Image::MouseUp, this, &FrmNot::imgX_MouseUp);
}

void FrmNot::imgX_MouseDown(qint16, qint16, float, float)
{
    ShowInput(true);
}

void FrmNot::imgX_MouseUp(qint16, qint16, float, float)
{
    ShowInput(false);
}

void FrmNot::ShowInput(bool x)
{
    const bool y = !x;
    imgX->setPicture(imlX.Overlay(pictureNumber(x), pictureNumber(x)));
    imgY->setPicture(imlY.Overlay(pictureNumber(y), pictureNumber(y)));
    lblX(0).setCaption(levelCaption(x));
    lblX(1).setCaption(levelCaption(x));
    lblX(0).setForeColor(levelColour(x));
    lblX(1).setForeColor(levelColour(x));
    lblY(0).setCaption(levelCaption(y));
    lblY(1).setCaption(levelCaption(y));
    lblY(0).setForeColor(levelColour(y));
    lblY(1).setForeColor(levelColour(y));
    img1->setVisible(y);
}

} // namespace workbench
