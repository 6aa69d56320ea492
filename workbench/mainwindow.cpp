/*
 * Builds the frame window with its menu and gives access to the program's windows. startUp shows
 * the frame, whose load handler opens the AND, OR and NOT windows; the menu handlers show them
 * again later. Load handler and menu handlers reach a window through the same accessor functions,
 * so both act on whatever instance<T>() returns for its type.
 */
#include "mainwindow.h"

#include "about/aboutwindow.h"
#include "andwindow.h"
#include "notwindow.h"
#include "orwindow.h"
#include "windows.h"

namespace workbench {

using namespace forms;

namespace {

const MDIFormDef Definition{
    .name = "frmMain",
    .caption = "Кварелин",
    .clientWidth = 4680,
    .clientHeight = 3195,
    .startState = WindowState::Maximized,
    .backColour = ApplicationWorkspace,
    .icon = "app",
};

// One row per control, in columns: the formatter leaves the tables as written.
// clang-format off
const MenuDef Menus[] = {
    // name          caption                           drop-down
    {"mnuWindow",   "&Кварелин",                       nullptr},
    {"mnuShowAnd",  "Логическое умножение (&И)",       "mnuWindow"},
    {"mnuShowOr",   "Логическое сложение (И&ли)",      "mnuWindow"},
    {"mnuShowNot",  "Логическое отрицание (&Не)",      "mnuWindow"},
    {"mnuAbout",    "&О программе...",                 nullptr},
};
// clang-format on

} // namespace

FrmMain::FrmMain() : MDIForm(Definition)
{
    // The items must exist before the lookups by name that follow.
    add(Menus);
    on(&control<Menu>("mnuShowAnd"), &Menu::Click, this, &FrmMain::mnuShowAnd_Click);
    on(&control<Menu>("mnuShowOr"), &Menu::Click, this, &FrmMain::mnuShowOr_Click);
    on(&control<Menu>("mnuShowNot"), &Menu::Click, this, &FrmMain::mnuShowNot_Click);
    on(&control<Menu>("mnuAbout"), &Menu::Click, this, &FrmMain::mnuAbout_Click);
}

// Leaves the three operation windows open in their normal state, with NOT shown last.
void FrmMain::MDIForm_Load()
{
    frmAnd().Show();
    frmAnd().setState(WindowState::Normal);
    frmOr().Show();
    frmOr().setState(WindowState::Normal);
    frmNot().Show();
    frmNot().setState(WindowState::Normal);
}

void FrmMain::mnuShowAnd_Click()
{
    frmAnd().Show();
    // Setting Normal as well as showing covers a window the user has minimised, which its minimise
    // button permits.
    frmAnd().setState(WindowState::Normal);
}

void FrmMain::mnuShowOr_Click()
{
    frmOr().Show();
    frmOr().setState(WindowState::Normal);
}

void FrmMain::mnuShowNot_Click()
{
    frmNot().Show();
    frmNot().setState(WindowState::Normal);
}

void FrmMain::mnuAbout_Click() { about::frmAbout().Show(); }

FrmMain& frmMain() { return instance<FrmMain>(); }
FrmAnd& frmAnd() { return instance<FrmAnd>(); }
FrmOr& frmOr() { return instance<FrmOr>(); }
FrmNot& frmNot() { return instance<FrmNot>(); }

void startUp() { frmMain().Show(); }

} // namespace workbench
