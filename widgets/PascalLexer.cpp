#include "widgets/PascalLexer.h"

namespace {

// Reserved words, directives and the two words with special meaning ("at",
// "on") of Delphi 7.
const char DelphiKeywords[] =
    "absolute abstract and array as asm assembler at automated begin case cdecl class const "
    "constructor contains default deprecated destructor dispid dispinterface div do downto "
    "dynamic else end except export exports external far file finalization finally for "
    "forward function goto if implementation implements in index inherited initialization "
    "inline interface is label library local message mod name near nil nodefault not object "
    "of on or out overload override package packed pascal platform private procedure program "
    "property protected public published raise read readonly record register reintroduce "
    "repeat requires resident resourcestring safecall set shl shr stdcall stored string then "
    "threadvar to try type unit until uses var varargs virtual while with write writeonly xor";

constexpr int DisplayFontPixels = 15;

} // namespace

QFont codeFont(int pixels) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Scintilla takes sizes in points; the design's pixels are at 96 dpi.
    font.setPointSizeF(pixels * 72.0 / 96.0);
    return font;
}

PascalLexer::PascalLexer(QObject* parent) : QsciLexerPascal(parent) {
    // The lexer-wide defaults paint the area beyond the text.
    setDefaultFont(codeFont(DisplayFontPixels));
    setDefaultColor(CodeColours::Text);
    setDefaultPaper(CodeColours::Paper);
}

const char* PascalLexer::keywords(int set) const {
    return set == 1 ? DelphiKeywords : nullptr;
}

QColor PascalLexer::defaultColor(int style) const {
    switch (style) {
    case Keyword:
        return CodeColours::Navy;
    case Comment:
    case CommentParenthesis:
    case CommentLine:
        return CodeColours::Green;
    case PreProcessor:
    case PreProcessorParenthesis:
        return CodeColours::HotLight;
    case Number:
    case HexNumber:
    case SingleQuotedString:
    case UnclosedString:
        return CodeColours::Blue;
    default:
        return CodeColours::Text;
    }
}

QFont PascalLexer::defaultFont(int style) const {
    QFont font = codeFont(DisplayFontPixels);
    switch (style) {
    case Keyword:
        font.setBold(true);
        break;
    case Comment:
    case CommentParenthesis:
    case CommentLine:
    case PreProcessor:
    case PreProcessorParenthesis:
        font.setItalic(true);
        break;
    default:
        break;
    }
    return font;
}

QColor PascalLexer::defaultPaper(int) const {
    return CodeColours::Paper;
}
