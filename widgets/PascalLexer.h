#pragma once

#include <QColor>
#include <QFont>
#include <Qsci/qscilexerpascal.h>

// Colours of the Pascal highlighting and of the code displays.
namespace CodeColours {
inline const QColor Navy(0, 0, 128);      // reserved words
inline const QColor Green(0, 128, 0);     // comments
inline const QColor Blue(0, 0, 255);      // numbers and strings
inline const QColor Text(0, 0, 0);        // identifiers, symbols, characters, blanks
inline const QColor Paper(255, 255, 193); // display background
// The system's hot-track (link) colour of the classic Windows scheme, used
// for compiler directives.
inline const QColor HotLight(0, 102, 204);
} // namespace CodeColours

// Courier New, fixed pitch, at a size given in pixels of the 96 dpi design.
QFont codeFont(int pixels);

// Pascal highlighting with the Delphi 7 reserved words and directives.
// Matching is case-insensitive: the lexer lower-cases every word before it
// looks it up in the lower-case list.
class PascalLexer : public QsciLexerPascal {
    Q_OBJECT
public:
    explicit PascalLexer(QObject* parent = nullptr);

    const char* keywords(int set) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    QColor defaultPaper(int style) const override;
};
