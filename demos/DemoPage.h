#pragma once

#include <QList>
#include <QString>

class Host;
class QPushButton;
class QTextEdit;
class QWidget;

// What the demonstration pages share: their header caption, the coloured
// snippets of the rich-text display and the way a page is opened.
namespace Demo {

inline const QString ShellApiCaption =
    QStringLiteral("Add ShellApi to the Interface uses list before using these source codes.");

// What Execute shows, on a system that runs no Windows programs, instead of
// starting one or acting on the Windows taskbar.
inline const QString WindowsProgramShown = QStringLiteral(
    "This demonstration starts a Windows program; on this system it is shown, not run.");
inline const QString WindowsTaskbarShown = QStringLiteral(
    "This demonstration changes the Windows taskbar; on this system it is shown, not run.");

// Whether the platform shell runs Windows programs and taskbar calls; where
// it does not, shows `shownOnly` in a message and answers false.
bool runsWindowsPrograms(const QString& shownOnly);

// How a piece of snippet text is coloured, as a code editor highlights it.
enum class Token {
    Plain,   // black
    Comment, // $006000
    Keyword, // bold navy
    Literal, // strings and numbers, $FF3A3A
    Navy     // regular navy ("nil")
};

struct Piece {
    Token kind;
    QString text;
};
using SnippetLine = QList<Piece>;
using Snippet = QList<SnippetLine>;

// A line that is one piece.
inline SnippetLine line(Token kind, const QString& text) {
    return {{kind, text}};
}

// Writes the snippet at the end of the rich-text display, one line each,
// every piece in its token's colour and weight.
void writeSnippet(QTextEdit* display, const Snippet& snippet);
// Scroll bars off (the snippets are short), or only the vertical one on.
void setScrollBars(QTextEdit* display, bool vertical);

// Opens a demonstration page of the page holder over the home state: the
// "Execute" pair as the mode says, the left menu only in a window at least
// 1216 wide, the page's close button hidden and its button block centred
// over the rich-text display.
void openPage(Host& host, QWidget* page, QPushButton* closeButton, QWidget* buttonBlock);

} // namespace Demo
