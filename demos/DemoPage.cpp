#include "demos/DemoPage.h"

#include "platform/Shell.h"
#include "widgets/Controls.h"
#include "widgets/DockLayout.h"
#include "widgets/Host.h"
#include "widgets/Messages.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace Demo {

namespace {

constexpr int WideEnoughForMenu = 1216;

QTextCharFormat formatOf(Token kind) {
    QTextCharFormat format;
    format.setFontWeight(kind == Token::Keyword ? QFont::Bold : QFont::Normal);
    switch (kind) {
    case Token::Plain:
        format.setForeground(vclColor(0x000000));
        break;
    case Token::Comment:
        format.setForeground(vclColor(0x006000));
        break;
    case Token::Keyword:
    case Token::Navy:
        format.setForeground(vclColor(0x800000));
        break;
    case Token::Literal:
        format.setForeground(vclColor(0xFF3A3A));
        break;
    }
    return format;
}

} // namespace

bool runsWindowsPrograms(const QString& shownOnly) {
    if (Shell::instance().runsWindowsPrograms())
        return true;
    Messages::message(shownOnly);
    return false;
}

void writeSnippet(QTextEdit* display, const Snippet& snippet) {
    QTextCursor cursor(display->document());
    cursor.movePosition(QTextCursor::End);
    bool first = display->document()->isEmpty();
    for (const SnippetLine& pieces : snippet) {
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const Piece& piece : pieces)
            cursor.insertText(piece.text, formatOf(piece.kind));
    }
}

void setScrollBars(QTextEdit* display, bool vertical) {
    display->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    display->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void openPage(Host& host, QWidget* page, QPushButton* closeButton, QWidget* buttonBlock) {
    host.Panel2->show();
    host.bringToFront(host.PanelRight);
    host.setMenuLeftVisible(true);
    host.pnl_YouTube_Recommended->hide();
    host.RichEditSmallButtonClick();
    host.RichEdit1->clear();
    host.RichEdit1->setAlignment(Qt::AlignLeft);
    host.BitBtn6->setVisible(!host.ExecuteMode);
    host.BitBtn7->setVisible(host.ExecuteMode);
    host.DelphiHomePanel->show();
    page->show();
    // Sending the left menu to the back: a narrow window spread it over
    // PanelRight, which lies just behind it.
    host.bringToFront(host.PanelRight);
    host.AuthorInfo->hide();
    host.setMenuLeftVisible(host.windowWidth() >= WideEnoughForMenu);
    closeButton->hide();
    // The display's width once the menu has gone or stayed.
    layOutAncestors(host.RichEdit1);
    buttonBlock->move((host.RichEdit1->width() - buttonBlock->width()) / 2, buttonBlock->y());
}

} // namespace Demo
