#include "links/IntroductionToDelphi.h"

#include "widgets/Controls.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {

enum class Style { Title, Heading, Body, Link };

struct Piece {
    Style style;
    const char* text;
};

// One paragraph: up to three pieces, each continuing the paragraph.
struct Paragraph {
    Piece pieces[3];
};

constexpr char Blank[] = " ";
constexpr char Hyphens[] = "----------------------------------------------------------------------"
                           "----------------------------------------------------------------------"
                           "------------------------------------------------------------";
static_assert(sizeof(Hyphens) - 1 == 200);
constexpr char Equals[] = "======================================================================"
                          "===================";
static_assert(sizeof(Equals) - 1 == 89);

const Paragraph document[] = {
    {{{Style::Title, "Introduction to Delphi:"}}},
    {{{Style::Title, Equals}}},
    {{{Style::Heading, "What is Delphi?"}}},
    {{{Style::Body,
       "Delphi is both a programming language and an integrated development environment (IDE). "
       "The language, also called Object Pascal, is an object-oriented descendant of Pascal: "
       "programs are built from classes and objects with fields, methods, properties and "
       "events."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body,
       "The most widely used Delphi IDE comes from Embarcadero Technologies. Already its "
       "version 10.1 Berlin, released in 2016, built console, desktop, web and mobile "
       "applications from the same language; newer versions have followed since, so look on "
       "the vendor's site for the current one."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, Hyphens}}},
    {{{Style::Heading, "Delphi History:    (Wikipedia)"}}},
    {{{Style::Body, "Delphi began at Borland as a codename. "},
      {Style::Body, "The name pointed to the Oracle at Delphi of ancient Greece, "},
      {Style::Body, "because the new tool was made to talk to databases, Oracle's among "
                    "them."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, "Borland's marketing wanted a name that said what the product does, "},
      {Style::Body, "and prepared to release it as \"Borland AppBuilder\"."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body,
       "Shortly before the release Novell brought out a product called AppBuilder, so the "
       "codename stayed: Delphi 1 came out in 1995 under the name Delphi."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body,
       "Delphi's chief architect, Anders Hejlsberg, had earlier written Turbo Pascal; in 1996 "
       "he moved to Microsoft."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, "In 2006 Borland placed its development tools in a company of their own, "
                    "CodeGear. "},
      {Style::Body, "In 2008 Embarcadero Technologies bought CodeGear, "},
      {Style::Body, "and Delphi has been sold under the Embarcadero name ever since."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, Hyphens}}},
    {{{Style::Heading, "Where can I find/Download Delphi?"}}},
    {{{Style::Body,
       "If you are willing to buy the newest Embarcadero Delphi, then go ahead and buy it "
       "from: "},
      {Style::Link, "https://www.embarcadero.com/products/delphi"}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, "The paid editions cost a good deal, and cracked copies turn up on download "
                    "sites (the made-up name "},
      {Style::Link, "www.example.com"},
      {Style::Body, " stands for any of them here). Stay away from them: such copies often "
                    "carry malware, and using one is piracy. Do not crack software (It is "
                    "against the law)."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, "To start, Embarcadero offers Delphi Community Edition free of charge to "
                    "hobbyists, students and very small businesses (its licence sets the "
                    "limits); it builds VCL and FireMonkey applications. "},
      {Style::Body, "Old versions such as Delphi 7 build 32-bit Windows applications only."}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body,
       "Free alternatives: Lazarus, a free and open-source IDE built on the Free Pascal "
       "compiler, which runs on Windows, Linux and macOS and compiles much Delphi code; or "
       "Turbo Delphi, a free edition Borland released in 2006 that is no longer offered."}}},
    {{{Style::Body, Hyphens}}},
    {{{Style::Body, ""}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, Blank}}},
    {{{Style::Body, Blank}}},
};

QTextCharFormat formatOf(Style style) {
    QTextCharFormat format;
    const bool title = style == Style::Title;
    const bool heading = style == Style::Heading;
    format.setFontWeight(title || heading ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(title ? 18 : heading ? 14 : 11);
    format.setForeground(heading                ? vclColor(0x0000C1)
                         : style == Style::Link ? vclColor(0xFF0000)
                                                : vclColor(Colors::Black));
    return format;
}

} // namespace

void writeIntroductionToDelphi(QTextEdit* display) {
    display->setAlignment(Qt::AlignLeft);
    display->clear();
    QTextCursor cursor(display->document());
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    bool first = true;
    for (const Paragraph& paragraph : document) {
        if (first)
            cursor.setBlockFormat(left);
        else
            cursor.insertBlock(left);
        first = false;
        for (const Piece& piece : paragraph.pieces) {
            if (!piece.text)
                break;
            cursor.insertText(QString::fromUtf8(piece.text), formatOf(piece.style));
        }
        // An empty paragraph still carries the Body attributes.
        if (!paragraph.pieces[0].text[0])
            cursor.setBlockCharFormat(formatOf(Style::Body));
    }
}

QString introductionToDelphiText() {
    QString text;
    for (const Paragraph& paragraph : document) {
        for (const Piece& piece : paragraph.pieces) {
            if (!piece.text)
                break;
            text += QString::fromUtf8(piece.text);
        }
        text += QLatin1Char('\n');
    }
    return text;
}
