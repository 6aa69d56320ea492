#include "twoinputwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

TwoInputWindow::TwoInputWindow(const OperationDef& def)
    : OperationWindow(def)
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
    blnX1 = 0;
    blnX2 = 0;
}

void TwoInputWindow::imgX1_Click()
{
    Flip(blnX1, *imgX1, lblX1);
}

void TwoInputWindow::imgX2_Click()
{
    Flip(blnX2, *imgX2, lblX2);
}

void TwoInputWindow::Flip(qint16& level, Image& picture, const ControlArray<Label>& labels)
{
    level = qint16(~level);
    const bool on = level != 0;
    const qint16 number = pictureNumber(on);
    picture.setPicture(imlX.Overlay(number, number));
    labels(0).setCaption(levelCaption(on));
    labels(0).setForeColor(levelColour(on));
    labels(1).setCaption(levelCaption(on));
    labels(1).setForeColor(levelColour(on));
    UpdateOutput();
}

void TwoInputWindow::UpdateOutput()
{
    const bool y = Output();
    const qint16 number = pictureNumber(y);
    lblY(0).setCaption(levelCaption(y));
    lblY(0).setForeColor(levelColour(y));
    lblY(1).setCaption(levelCaption(y));
    lblY(1).setForeColor(levelColour(y));
    imgY->setPicture(imlY.Overlay(number, number));
    img0->setVisible(!y);
}

} // namespace workbench
