#pragma once

#include "forms/form.h"

namespace about {

// The makers' web address: the link's text and what a click on it opens.
inline constexpr char WebAddress[] = "https://trovalen.example/";

// The About window: a top-level dialog of its own, outside the frame, with
// no owner, so the other windows stay usable and it may outlive them.
class FrmAbout final : public forms::Form {
    Q_OBJECT
public:
    FrmAbout();

    // Asks the shell to open `strURL`; `iWindowStyle` is the show command for
    // the opener's window. Whether anything opens is not looked at.
    void RunBrowser(const QString& strURL, const qint16& iWindowStyle);

private:
    void cmdOK_Click();
    void lblWebSite_Click();

    QCursor m_hand; // the link's pointer, released with the window
    forms::CommandButton* cmdOK;
    forms::Label* lblWebSite;
};

FrmAbout& frmAbout();

} // namespace about
