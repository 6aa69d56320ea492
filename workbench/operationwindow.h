#pragma once

#include "forms/form.h"
#include "forms/imagelist.h"

#include <span>

namespace workbench {

// The colours of the two frames' grids and fills.
inline constexpr forms::Colour Grey = 0x00808080;        // the outer border
inline constexpr forms::Colour Dark = 0x00404040;        // under the header, before the Y column
inline constexpr forms::Colour Thin = forms::WindowText; // between input columns and value rows
inline constexpr forms::Colour LightBlue = 0x00FFC0C0;   // input columns
inline constexpr forms::Colour LightPink = 0x00FFC0FF;   // output column

// Where a truth-table value stands in Frame1: the Label4 element, its
// place, and the fill of its column.
struct Cell {
    int index;
    int left, top;
    forms::Colour fill;
};

// The grids of both frames, which differ between one input and two: the
// fills (behind every line and label of their frame), the lines, the
// headers and live X values of the signal-state frame, and the places of
// the truth-table values.
struct FrameGrids {
    std::span<const forms::ShapeDef> stateFills;
    std::span<const forms::LineDef> stateGrid;
    std::span<const forms::LabelDef> stateLabels; // headers and the live X values
    int outputLeft;                               // of lblY(1)
    std::span<const forms::ShapeDef> tableFills;
    std::span<const forms::LineDef> tableGrid;
    std::span<const forms::LabelDef> tableHeaders;
    std::span<const Cell> cells;
};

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
    bool restingOutput; // Y as the window opens; the figure that shows it lies in front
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
// with its outer corner on the corner of the frame's client area. The
// window hands in what is its own, and the pictures of imlX and the grids,
// which it shares with the windows of as many inputs.
class OperationWindow : public forms::Form {
    Q_OBJECT
protected:
    OperationWindow(const OperationDef& def, std::span<const char* const> imlXPictures, const FrameGrids& grids);

    forms::ImageList imlY; // 1 the dark lamp, 2 the lit lamp
    forms::ImageList imlX; // 1 the input at rest, 2 active

    forms::Image* imgY;
    forms::Image* img0; // the displeased figure
    forms::Image* img1; // the smiling figure
    forms::ControlArray<forms::Label> lblY;

private:
    QCursor m_hand; // the inputs' pointer
};

} // namespace workbench
