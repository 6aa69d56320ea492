#include "operationwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

constexpr Colour Grey = 0x00808080;     // the grids' outer border
constexpr Colour Dark = 0x00404040;     // under the header, before the Y column
constexpr Colour LightBlue = 0x00FFC0C0; // input columns
constexpr Colour LightPink = 0x00FFC0FF; // output column
constexpr Colour Thin = WindowText;
// The image lists' mask colour; no picture holds it, so every pixel shows.
constexpr Colour MaskColour = 0x00C0C0C0;

const LineDef BatteryLoop[] = {
    // name     index      x1    y1    x2    y2  width colour
    {"Line2",  NoIndex,   720, 1800,  720, 1200, 2, WindowText},
    {"Line3",  NoIndex,   360, 1800, 1080, 1800, 3, WindowText},
    {"Line4",  NoIndex,   480, 2040,  960, 2040, 4, WindowText},
    {"Line5",  NoIndex,   720, 2040,  720, 2640, 2, WindowText},
    {"Line6",  NoIndex,   240, 1560,  480, 1560, 3, Red},
    {"Line7",  NoIndex,   360, 1440,  360, 1680, 3, Red},
    {"Line8",  NoIndex,   240, 2280,  480, 2280, 3, Blue},
    {"Line9",  NoIndex,   720, 2640, 3720, 2640, 2, WindowText},
    {"Line12", NoIndex,  3720, 1200, 3720, 1680, 2, WindowText},
    {"Line13", NoIndex,  3720, 2640, 3720, 2160, 2, WindowText},
};

const FrameDef Frames[] = {
    // name      left  top   width height caption                back
    {"fraAnd",  5040, 1080, 1935, 1575, "Состояние сигналов", White},
    {"Frame1",  5040, 3000, 1935, 3015, "Таблица истинности", White},
};

struct Cell {
    int index;
    int left, top;
    Colour fill;
};

// The grids of both frames, the live values and the table's cells. The
// fills come first: they lie behind every line and label of their frame.
struct FrameVariant {
    std::span<const ShapeDef> stateFills;
    std::span<const LineDef> stateGrid;
    std::span<const LabelDef> stateLabels; // headers and the live X values
    int outputLeft;                        // of lblY(1)
    std::span<const ShapeDef> tableFills;
    std::span<const LineDef> tableGrid;
    std::span<const LabelDef> tableHeaders;
    std::span<const Cell> cells;
};

namespace two {

const ShapeDef StateFills[] = {
    // name     index     kind                 left  top  width height fill              colour     border                  border colour
    {"Shape4", NoIndex, ShapeKind::Rectangle,  240, 360,  975,  975, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape3", NoIndex, ShapeKind::Rectangle, 1200, 360,  495,  975, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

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

const LabelDef StateLabels[] = {
    // name    index  left  top  width height caption font    text        back
    {"Label1", 1,     360, 480, 255, 255, "X1", NameFont,  ButtonText, LightBlue},
    {"Label2", 1,     840, 480, 255, 255, "X2", NameFont,  ButtonText, LightBlue},
    {"Label3", 1,    1320, 480, 255, 255, "Y",  NameFont,  ButtonText, LightPink},
    {"lblX1",  1,     360, 960, 255, 255, "0",  ValueFont, Blue,       LightBlue},
    {"lblX2",  1,     840, 960, 255, 255, "0",  ValueFont, Blue,       LightBlue},
};

const ShapeDef TableFills[] = {
    {"Shape2", NoIndex, ShapeKind::Rectangle,  240, 360,  975, 2415, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape1", NoIndex, ShapeKind::Rectangle, 1200, 360,  495, 2415, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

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

const Cell Cells[] = {
    // Label4 index, left, top: rows top to bottom, columns X1, X2, Y
    {0, 360,  960, LightBlue}, {1, 840,  960, LightBlue}, {2,  1320,  960, LightPink},
    {3, 360, 1440, LightBlue}, {6, 840, 1440, LightBlue}, {10, 1320, 1440, LightPink},
    {7, 360, 1920, LightBlue}, {4, 840, 1920, LightBlue}, {11, 1320, 1920, LightPink},
    {5, 360, 2400, LightBlue}, {8, 840, 2400, LightBlue}, {9,  1320, 2400, LightPink},
};

const FrameVariant Variant{StateFills, StateGrid, StateLabels, 1320, TableFills, TableGrid, TableHeaders, Cells};

} // namespace two

namespace one {

const ShapeDef StateFills[] = {
    {"Shape4", NoIndex, ShapeKind::Rectangle, 480, 360, 495, 975, FillStyle::Solid, LightBlue, ShapeBorder::Transparent, WindowText},
    {"Shape3", NoIndex, ShapeKind::Rectangle, 960, 360, 495, 975, FillStyle::Solid, LightPink, ShapeBorder::Transparent, WindowText},
};

const LineDef StateGrid[] = {
    {"Line14", 0,  480,  360, 1440,  360, 2, Grey},
    {"Line19", 0,  480,  840, 1440,  840, 2, Dark},
    {"Line20", 0,  480, 1320, 1440, 1320, 2, Grey},
    {"Line17", 0,  480,  360,  480, 1320, 2, Grey},
    {"Line16", 0,  960,  360,  960, 1320, 2, Dark},
    {"Line18", 0, 1440,  360, 1440, 1320, 2, Grey},
};

const LabelDef StateLabels[] = {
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
    {0, 600,  960, LightBlue}, {6,  1080,  960, LightPink},
    {7, 600, 1440, LightBlue}, {10, 1080, 1440, LightPink},
};

const FrameVariant Variant{StateFills, StateGrid, StateLabels, 1080, TableFills, TableGrid, TableHeaders, Cells};

} // namespace one

const Cell& cellOf(const FrameVariant& variant, int index)
{
    for (const Cell& cell : variant.cells)
        if (cell.index == index)
            return cell;
    throw RuntimeError(RuntimeError::NoSuchControl, QStringLiteral("Нет клетки Label4(%1)").arg(index));
}

} // namespace

OperationWindow::OperationWindow(const OperationDef& def)
    : Form({
        .name = def.name,
        .caption = def.caption,
        .kind = FormKind::MdiChild,
        .minButton = true,
        .maxButton = false,
        .showInTaskbar = true,
        .clientWidth = 7260,
        .clientHeight = 6285,
        .anchor = Anchor::OuterCorner,
        .left = 0,
        .top = 0,
        .backColour = White,
        .icon = def.icon,
        .picture = nullptr,
    })
    , imlY(QSize(33, 33), MaskColour, true, WindowBackground, {":/pictures/lamp-off.png", ":/pictures/lamp-on.png"})
    , imlX(QSize(49, 41), MaskColour, true, WindowBackground,
           def.inputs == 2 ? std::initializer_list<const char*>{":/pictures/switch-open.png", ":/pictures/switch-closed.png"}
                           : std::initializer_list<const char*>{":/pictures/button-up.png", ":/pictures/button-down.png"})
    , m_hand(loadPicture(QStringLiteral(":/pictures/hand-input.png")))
{
    const bool y = def.restingOutput;
    const FrameVariant& variant = def.inputs == 2 ? two::Variant : one::Variant;

    add(BatteryLoop);
    add(def.wires);
    add(def.dots);

    imgY = add(ImageDef{"imgY", NoIndex, 3480, 1680, 495, 495, nullptr, Border::None});
    imgY->setPicture(imlY.Overlay(pictureNumber(y), pictureNumber(y)));

    for (const InputPictureDef& input : def.inputPictures) {
        Image* picture = add(ImageDef{input.name, NoIndex, input.left, input.top, 735, 615, nullptr, Border::None});
        picture->setPicture(imlX.Overlay(1, 1));
        // An icon as a pointer: its hot spot is the picture's centre.
        picture->setMouseIcon(m_hand, QPoint(16, 16));
    }

    const LabelDef outputLabels[] = {
        {"Label3", 0, 4080, 1680, 375, 255, "Y =", NameFont, ButtonText, White},
        {"lblY", 0, 4440, 1680, def.lblYWidth, 255, levelDigit(y), NameFont, levelColour(y), White},
    };
    add(outputLabels);
    add(def.inputLabels);

    // The figure for the resting output lies in front of the other one.
    const ImageDef figures[] = {
        {"img0", NoIndex, 695, 3080, 3060, 2955, ":/pictures/figure-displeased.png", Border::FixedSingle},
        {"img1", NoIndex, 695, 3080, 3060, 2955, ":/pictures/figure-smiling.png", Border::FixedSingle},
    };
    if (y) {
        img0 = add(figures[0]);
        img1 = add(figures[1]);
    } else {
        img1 = add(figures[1]);
        img0 = add(figures[0]);
    }
    for (Image* figure : {img0, img1})
        figure->setToolTipText(QStringLiteral("Петя"));

    Frame* state = add(Frames[0]);
    add(variant.stateFills, state);
    add(variant.stateGrid, state);
    add(variant.stateLabels, state);
    add(LabelDef{"lblY", 1, variant.outputLeft, 960, 255, 255, levelDigit(y), ValueFont, levelColour(y), LightPink}, state);

    Frame* table = add(Frames[1]);
    add(variant.tableFills, table);
    add(variant.tableGrid, table);
    add(variant.tableHeaders, table);
    for (const TruthValue& value : def.truthTable) {
        const Cell& cell = cellOf(variant, value.index);
        add(LabelDef{"Label4", value.index, cell.left, cell.top, 255, 255, levelDigit(value.level), ValueFont,
                     levelColour(value.level), cell.fill},
            table);
    }

    lblY = array<Label>("lblY");
}

} // namespace workbench
