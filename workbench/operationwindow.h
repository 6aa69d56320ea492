#pragma once

#include "forms/form.h"
#include "forms/imagelist.h"

#include <span>

namespace workbench {

// An input picture: a switch or the push-button. Size, border and pointer
// are the same for all of them.
struct InputPictureDef {
    const char* name;
    int left, top;
};

// A value of the truth table and the Label4 element that shows it.
struct TruthValue {
    int index;
    bool level;
};

// What one operation window adds to the frame the three share.
struct OperationDef {
    const char* name;
    const char* caption;
    const char* icon;
    int inputs;         // 2: X1 and X2 on switches; 1: X on a push-button
    bool restingOutput; // Y as the window opens
    int lblYWidth;      // of lblY(0), in twips
    std::span<const forms::LineDef> wires;
    std::span<const forms::ShapeDef> dots;
    std::span<const InputPictureDef> inputPictures;
    std::span<const forms::LabelDef> inputLabels;
    std::span<const TruthValue> truthTable;
};

// What the AND, OR and NOT windows share: a fixed child window of the frame
// with the battery loop and the lamp, the Y label, the figure pair, the
// signal-state and truth-table frames, and the two image lists. It opens
// with its outer corner on the corner of the frame's client area.
class OperationWindow : public forms::Form {
    Q_OBJECT
protected:
    explicit OperationWindow(const OperationDef& def);

    forms::ImageList imlY; // 1 the dark lamp, 2 the lit lamp
    forms::ImageList imlX; // 1 the input at rest, 2 active

    forms::Image* imgY;
    forms::Image* img0; // the displeased figure
    forms::Image* img1; // the smiling figure
    forms::ControlArray<forms::Label> lblY;

private:
    forms::Picture m_hand;
};

} // namespace workbench
