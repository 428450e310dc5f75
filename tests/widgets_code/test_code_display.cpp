#include "widgets/CodeDisplay.h"
#include "widgets/PascalLexer.h"

#include <QFontInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

// Colours as the design writes them, $BBGGRR, the order Scintilla stores too.
QColor designColour(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

struct Attributes {
    quint32 bgr;
    bool bold;
    bool italic;
};

const Attributes ReservedWord{0x800000, true, false}; // clNavy
const Attributes CommentText{0x008000, false, true};  // clGreen
// clHotLight of the classic Windows scheme.
const Attributes Directive{0xCC6600, false, true};
const Attributes Literal{0xFF0000, false, false}; // clBlue
const Attributes Plain{0x000000, false, false};   // the display's black font colour
constexpr quint32 Paper = 0xC1FFFF;

// A text with '|' where the caret stands.
struct Marked {
    QString text;
    int caret;
};

Marked unmark(const QString& marked) {
    const int caret = int(marked.indexOf(QLatin1Char('|')));
    return {QString(marked).remove(caret, 1), caret};
}

QString mark(const QString& text, long caret) {
    return QString(text).insert(int(caret), QLatin1Char('|'));
}

} // namespace

Q_DECLARE_METATYPE(Attributes)

class TestCodeDisplay : public QObject {
    Q_OBJECT
private slots:
    void highlighting_data();
    void highlighting();
    void fontsAndBackground();
    void keys_data();
    void keys();
    void drops_data();
    void drops();
    void fileDropsAreCopies_data();
    void fileDropsAreCopies();
};

void TestCodeDisplay::highlighting_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("token");
    QTest::addColumn<Attributes>("expected");

    const struct {
        const char* name;
        const char* source;
        const char* token;
        Attributes expected;
    } rows[] = {
        {"reserved word", "begin x := 1; end;", "begin", ReservedWord},
        {"reserved word in capitals", "BEGIN x := 1; END;", "BEGIN", ReservedWord},
        {"reserved word in mixed case", "Procedure Foo;", "Procedure", ReservedWord},
        {"directive word", "procedure Foo; overload;", "overload", ReservedWord},
        {"reserved word of Delphi 7", "s: resourcestring;", "resourcestring", ReservedWord},
        {"package directive of Delphi 7", "requires rtl;", "requires", ReservedWord},
        {"word reserved only after Delphi 7", "strict private", "strict", Plain},
        {"property directive in a property", "property X: Integer read FX;", "read", ReservedWord},
        {"property directive used as a name", "read := 1;", "read", Plain},
        {"identifier starting with a reserved word", "beginning := 1;", "beginning", Plain},
        {"identifier", "Counter := 1;", "Counter", Plain},
        {"symbols", "Counter := 1;", ":=", Plain},
        {"character code", "c := #13;", "#13", Plain},
        {"brace comment", "x; { a note } y", "{ a note }", CommentText},
        {"parenthesis comment", "x; (* a note *) y", "(* a note *)", CommentText},
        {"line comment", "x; // a note", "// a note", CommentText},
        {"compiler directive", "{$R *.dfm}", "{$R *.dfm}", Directive},
        {"parenthesis compiler directive", "(*$I+*) x", "(*$I+*)", Directive},
        {"integer", "x := 42;", "42", Literal},
        {"floating-point number", "x := 3.14;", "3.14", Literal},
        {"number with exponent", "x := 2.5e10;", "2.5e10", Literal},
        {"hexadecimal number", "x := $1F;", "$1F", Literal},
        {"string", "s := 'it''s';", "'it''s'", Literal},
        {"unclosed string", "s := 'open", "'open", Literal},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.source) << QString::fromLatin1(row.token)
                                << row.expected;
}

void TestCodeDisplay::highlighting() {
    QFETCH(QString, source);
    QFETCH(QString, token);
    QFETCH(Attributes, expected);

    CodeDisplay display;
    display.setText(source);
    display.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);

    const int start = int(source.indexOf(token));
    QVERIFY(start >= 0);
    for (int pos = start; pos < start + token.size(); ++pos) {
        const int style = int(display.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
        const QFont font = display.pascalLexer()->font(style);
        QCOMPARE(display.pascalLexer()->color(style), designColour(expected.bgr));
        QCOMPARE(display.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style),
                 long(expected.bgr));
        QCOMPARE(font.bold(), expected.bold);
        QCOMPARE(font.italic(), expected.italic);
    }
}

void TestCodeDisplay::fontsAndBackground() {
    CodeDisplay display;
    for (int style = 0; style <= QsciLexerPascal::Asm; ++style) {
        const QFont font = display.pascalLexer()->font(style);
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QVERIFY(font.fixedPitch());
        QCOMPARE(QFontInfo(font).pixelSize(), 15);
        QCOMPARE(display.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style), long(Paper));
    }
    QCOMPARE(display.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK,
                                   QsciScintillaBase::STYLE_DEFAULT),
             long(Paper));

    // The gutter shows line numbers in an 11 px Courier New: 8.25 pt at 96 dpi.
    QCOMPARE(display.marginType(0), QsciScintilla::NumberMargin);
    QVERIFY(display.marginWidth(0) > 0);
    QCOMPARE(display.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                   QsciScintillaBase::STYLE_LINENUMBER),
             825L);
}

void TestCodeDisplay::keys_data() {
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("virtualSpace");
    QTest::addColumn<QString>("selected");

    using O = EditorOption;
    const EditorOptions none;
    const struct {
        const char* name;
        EditorOptions added;
        EditorOptions removed;
        const char* before;
        QKeySequence keys;
        const char* after;
        int virtualSpace;
        const char* selected;
    } cases[] = {
        {"End goes behind the last non-blank", none, none, "|  abc   ", QKeySequence(Qt::Key_End),
         "  abc|   ", 0, ""},
        {"second End goes to the line end", none, none, "|  abc   ",
         QKeySequence(Qt::Key_End, Qt::Key_End), "  abc   |", 0, ""},
        {"End behind the last non-blank goes to the line end", none, none, "  abc|   ",
         QKeySequence(Qt::Key_End), "  abc   |", 0, ""},
        {"Shift+End selects up to the last non-blank", none, none, "|  abc   \nx",
         QKeySequence(Qt::SHIFT | Qt::Key_End), "  abc|   \nx", 0, "  abc"},
        {"End without the enhancement goes to the line end", none, O::EnhanceEndKey, "|  abc   ",
         QKeySequence(Qt::Key_End), "  abc   |", 0, ""},
        {"Home goes to the line start", none, none, "  ab|c", QKeySequence(Qt::Key_Home), "|  abc",
         0, ""},
        {"enhanced Home goes to the first non-blank", O::EnhanceHomeKey, none, "  ab|c",
         QKeySequence(Qt::Key_Home), "  |abc", 0, ""},
        {"Tab inserts blanks up to the tab stop", none, none, "|x", QKeySequence(Qt::Key_Tab),
         "        |x", 0, ""},
        {"Tab without TabsToSpaces inserts a tab", none, O::TabsToSpaces | O::SmartTabs, "|x",
         QKeySequence(Qt::Key_Tab), "\t|x", 0, ""},
        {"smart Tab goes under the next word above", none, none, "begin  writeln;\n|",
         QKeySequence(Qt::Key_Tab), "begin  writeln;\n       |", 0, ""},
        {"smart Tab looks past blank lines", none, none, "  if x then\n    y;\n\n   \n|",
         QKeySequence(Qt::Key_Tab), "  if x then\n    y;\n\n   \n    |", 0, ""},
        {"smart Tab twice", none, none, "a  bb  c\n|", QKeySequence(Qt::Key_Tab, Qt::Key_Tab),
         "a  bb  c\n       |", 0, ""},
        {"smart Tab inside a line", none, none, "a   b\nx|y", QKeySequence(Qt::Key_Tab),
         "a   b\nx   |y", 0, ""},
        {"smart Tab reads tabs above as blanks", none, none, "\tb\n|", QKeySequence(Qt::Key_Tab),
         "\tb\n        |", 0, ""},
        {"smart Tab from past the line end", none, none, "a       b\n|",
         QKeySequence(Qt::Key_Right, Qt::Key_Tab), "a       b\n        |", 0, ""},
        {"smart Tab beyond the words above uses the tab stop", none, none, "ab\n   |",
         QKeySequence(Qt::Key_Tab), "ab\n        |", 0, ""},
        {"Tab without SmartTabs uses the tab stop", none, O::SmartTabs, "begin  writeln;\n|",
         QKeySequence(Qt::Key_Tab), "begin  writeln;\n        |", 0, ""},
        {"Backspace in leading blanks goes back one level", none, none, "begin\n  if\n    |x",
         QKeySequence(Qt::Key_Backspace), "begin\n  if\n  |x", 0, ""},
        {"Backspace twice goes back two levels", none, none, "begin\n  if\n    |x",
         QKeySequence(Qt::Key_Backspace, Qt::Key_Backspace), "begin\n  if\n|x", 0, ""},
        {"Backspace ignores blank lines above", none, none, "  a\n\n    |b",
         QKeySequence(Qt::Key_Backspace), "  a\n\n  |b", 0, ""},
        {"Backspace with no shallower line above goes to column 1", none, none, "    a\n    |b",
         QKeySequence(Qt::Key_Backspace), "    a\n|b", 0, ""},
        {"Backspace after text deletes one character", none, none, "  ab|c",
         QKeySequence(Qt::Key_Backspace), "  a|c", 0, ""},
        {"Backspace without SmartTabDelete deletes one blank", none, O::SmartTabDelete,
         "  a\n    |b", QKeySequence(Qt::Key_Backspace), "  a\n   |b", 0, ""},
        {"Enter starts the new line at column 1", none, none, "    x := 1;|",
         QKeySequence(Qt::Key_Return), "    x := 1;\n|", 0, ""},
        {"Enter with AutoIndent keeps the indentation", O::AutoIndent, none, "    x := 1;|",
         QKeySequence(Qt::Key_Return), "    x := 1;\n    |", 0, ""},
        {"Right at the line end moves past it", none, none, "ab|\ncd", QKeySequence(Qt::Key_Right),
         "ab|\ncd", 1, ""},
        {"Right at the line end without ScrollPastEol goes to the next line", none,
         O::ScrollPastEol, "ab|\ncd", QKeySequence(Qt::Key_Right), "ab\n|cd", 0, ""},
        {"typing undoes as one step", none, none, "|",
         QKeySequence(QKeyCombination(Qt::Key_A), QKeyCombination(Qt::Key_B),
                      QKeyCombination(Qt::Key_C), Qt::CTRL | Qt::Key_Z),
         "|", 0, ""},
        {"typing without GroupUndo undoes key by key", none, O::GroupUndo, "|",
         QKeySequence(QKeyCombination(Qt::Key_A), QKeyCombination(Qt::Key_B),
                      QKeyCombination(Qt::Key_C), Qt::CTRL | Qt::Key_Z),
         "ab|", 0, ""},
        {"a moving key without GroupUndo is no undo step", none, O::GroupUndo, "x|",
         QKeySequence(QKeyCombination(Qt::Key_A), QKeyCombination(Qt::Key_Home),
                      Qt::CTRL | Qt::Key_Z),
         "x|", 0, ""},
    };
    const struct {
        const char* name;
        EditorOptions options;
    } sets[] = {{"viewer", EditorOptionSets::viewer()}, {"editor", EditorOptionSets::editor()}};
    for (const auto& set : sets) {
        for (const auto& c : cases) {
            const EditorOptions options = (set.options | c.added) & ~c.removed;
            QTest::addRow("%s: %s", set.name, c.name)
                << int(options.toInt()) << QString::fromLatin1(c.before) << c.keys
                << QString::fromLatin1(c.after) << c.virtualSpace
                << QString::fromLatin1(c.selected);
        }
    }
}

void TestCodeDisplay::keys() {
    QFETCH(int, options);
    QFETCH(QString, before);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);
    QFETCH(int, virtualSpace);
    QFETCH(QString, selected);

    CodeDisplay display;
    display.setEolMode(QsciScintilla::EolUnix);
    display.setOptions(EditorOptions::fromInt(options));
    const Marked start = unmark(before);
    display.setText(start.text);
    display.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, start.caret);

    QTest::keySequence(&display, keys);

    const long caret = display.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    QCOMPARE(mark(display.text(), caret), after);
    QCOMPARE(display.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0L),
             long(virtualSpace));
    QCOMPARE(display.selectedText(), selected);
}

void TestCodeDisplay::drops_data() {
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("accepted");

    const EditorOptions viewer = EditorOptionSets::viewer();
    const EditorOptions editor = EditorOptionSets::editor();
    const EditorOptions noDragEditing = editor & ~EditorOptions(EditorOption::DragDropEditing);
    const struct {
        const char* name;
        EditorOptions options;
        bool readOnly;
        bool files;
        bool accepted;
    } rows[] = {
        {"viewer set refuses files", viewer, false, true, false},
        {"viewer set refuses files when read-only", viewer, true, true, false},
        {"editor set takes files", editor, false, true, true},
        {"editor set takes files when read-only", editor, true, true, true},
        {"viewer set takes dragged text", viewer, false, false, true},
        {"editor set takes dragged text", editor, false, false, true},
        {"dragged text refused when read-only", editor, true, false, false},
        {"dragged text refused without DragDropEditing", noDragEditing, false, false, false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << int(row.options.toInt()) << row.readOnly << row.files
                                << row.accepted;
}

void TestCodeDisplay::drops() {
    QFETCH(int, options);
    QFETCH(bool, readOnly);
    QFETCH(bool, files);
    QFETCH(bool, accepted);

    CodeDisplay display;
    display.resize(400, 300);
    display.setOptions(EditorOptions::fromInt(options));
    display.setText(QStringLiteral("begin\nend;\n"));
    display.setReadOnly(readOnly);
    QSignalSpy dropped(&display, &CodeDisplay::filesDropped);

    const QStringList paths{QStringLiteral("/tmp/one.pas"), QStringLiteral("/tmp/two words.dpr")};
    QMimeData mime;
    if (files)
        mime.setUrls({QUrl::fromLocalFile(paths[0]), QUrl::fromLocalFile(paths[1])});
    else
        mime.setText(QStringLiteral("dragged"));

    // Drag events reach the display through its viewport.
    const QPoint at = display.viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(display.viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (accepted) {
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(display.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(display.viewport(), &drop);
        QVERIFY(drop.isAccepted());
    }

    const bool filesTaken = files && accepted;
    QCOMPARE(dropped.count(), filesTaken ? 1 : 0);
    if (filesTaken)
        QCOMPARE(dropped.at(0).at(0).toStringList(), paths);
    // Files never enter the text; dragged text does when it is taken.
    QCOMPARE(display.text().contains(QStringLiteral("dragged")), !files && accepted);
    QVERIFY(display.text().contains(QStringLiteral("begin\nend;")));
}

// A file drop never tells its source that the file was moved: it is taken as
// a copy, or refused when the source offers no copy.
void TestCodeDisplay::fileDropsAreCopies_data() {
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("taken");

    const int copyOrMove = int(Qt::CopyAction | Qt::MoveAction);
    QTest::newRow("copy or move, move proposed") << copyOrMove << int(Qt::ShiftModifier) << true;
    QTest::newRow("copy or move, copy proposed") << copyOrMove << int(Qt::NoModifier) << true;
    QTest::newRow("copy, move or link")
        << int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << int(Qt::ShiftModifier) << true;
    QTest::newRow("move only") << int(Qt::MoveAction) << int(Qt::NoModifier) << false;
    QTest::newRow("link only") << int(Qt::LinkAction) << int(Qt::NoModifier) << false;
}

void TestCodeDisplay::fileDropsAreCopies() {
    QFETCH(int, offered);
    QFETCH(int, modifiers);
    QFETCH(bool, taken);

    CodeDisplay display;
    display.resize(400, 300);
    display.setOptions(EditorOptionSets::editor());
    QSignalSpy dropped(&display, &CodeDisplay::filesDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.pas"))});
    const auto actions = Qt::DropActions::fromInt(offered);
    const auto keys = Qt::KeyboardModifiers::fromInt(modifiers);
    const QPoint at = display.viewport()->rect().center();

    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(display.viewport(), &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(display.viewport(), &move);
    QCOMPARE(move.isAccepted(), taken);
    QDropEvent drop(at, actions, &mime, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(display.viewport(), &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCOMPARE(dropped.count(), taken ? 1 : 0);
    if (taken) {
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QCOMPARE(move.dropAction(), Qt::CopyAction);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
}

QTEST_MAIN(TestCodeDisplay)
#include "test_code_display.moc"
