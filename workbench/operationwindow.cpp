#include "operationwindow.h"

#include "levels.h"

namespace workbench {

using namespace forms;

namespace {

// The image lists' mask colour; no picture holds it, so every pixel shows.
constexpr Colour MaskColour = 0x00C0C0C0;

const char* const LampPictures[] = {":/pictures/lamp-off.png", ":/pictures/lamp-on.png"};

// One row per control, in columns: the formatter leaves the tables as written.
// clang-format off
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

// Exactly its 33 by 33 pixel picture, which comes from imlY.
const ImageDef Lamp{"imgY", NoIndex, 3480, 1680, 495, 495, nullptr, Border::None};

// Figures[level] shows the output `level`.
const ImageDef Figures[] = {
    {"img0", NoIndex, 695, 3080, 3060, 2955, ":/pictures/figure-displeased.png", Border::FixedSingle},
    {"img1", NoIndex, 695, 3080, 3060, 2955, ":/pictures/figure-smiling.png",    Border::FixedSingle},
};

const FrameDef Frames[] = {
    // name      left  top   width height caption                back
    {"fraAnd",  5040, 1080, 1935, 1575, "Состояние сигналов", White},
    {"Frame1",  5040, 3000, 1935, 3015, "Таблица истинности", White},
};
// clang-format on

const Cell& cellOf(const FrameGrids& grids, int index)
{
    for (const Cell& cell : grids.cells)
        if (cell.index == index)
            return cell;
    throw RuntimeError(RuntimeError::NoSuchControl, QStringLiteral("Нет клетки Label4(%1)").arg(index));
}

} // namespace

OperationWindow::OperationWindow(const OperationDef& def, std::span<const char* const> imlXPictures,
                                 const FrameGrids& grids)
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
    , imlY(QSize(33, 33), MaskColour, true, WindowBackground, LampPictures)
    , imlX(QSize(49, 41), MaskColour, true, WindowBackground, imlXPictures)
    // An icon as a pointer: its hot spot is the picture's centre.
    , m_hand(loadMouseIcon(QStringLiteral(":/pictures/hand-input.png"), QPoint(16, 16)))
{
    const bool y = def.restingOutput;

    add(BatteryLoop);
    add(def.wires);
    add(def.dots);

    imgY = add(Lamp);
    imgY->setPicture(imlY.Overlay(pictureNumber(y), pictureNumber(y)));

    for (const InputPictureDef& input : def.inputPictures) {
        Image* picture = add(ImageDef{input.name, NoIndex, input.left, input.top, 735, 615, nullptr, Border::None});
        picture->setPicture(imlX.Overlay(1, 1));
        picture->setMouseIcon(m_hand);
    }

    add(LabelDef{"Label3", 0, 4080, 1680, 375, 255, "Y =", NameFont, ButtonText, White});
    add(LabelDef{"lblY", 0, 4440, 1680, def.lblYWidth, 255, levelDigit(y), NameFont, levelColour(y), White});
    add(def.inputLabels);

    // The figure that shows the resting output lies in front of the other.
    add(Figures[!y]);
    add(Figures[y]);
    img0 = &control<Image>("img0");
    img1 = &control<Image>("img1");
    for (Image* figure : {img0, img1})
        figure->setToolTipText(QStringLiteral("Петя"));

    Frame* state = add(Frames[0]);
    add(grids.stateFills, state);
    add(grids.stateGrid, state);
    add(grids.stateLabels, state);
    add(LabelDef{"lblY", 1, grids.outputLeft, 960, 255, 255, levelDigit(y), ValueFont, levelColour(y), LightPink},
        state);

    Frame* table = add(Frames[1]);
    add(grids.tableFills, table);
    add(grids.tableGrid, table);
    add(grids.tableHeaders, table);
    for (const TruthValue& value : def.truthTable) {
        const Cell& cell = cellOf(grids, value.index);
        add(LabelDef{"Label4", value.index, cell.left, cell.top, 255, 255, levelDigit(value.level), ValueFont,
                     levelColour(value.level), cell.fill},
            table);
    }

    lblY = array<Label>("lblY");
}

} // namespace workbench
