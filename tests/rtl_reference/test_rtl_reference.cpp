#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "core/ContentPaths.h"
#include "core/RtlCatalogue.h"
#include "core/TextDecoding.h"
#include "rtl/RtlEntryPage.h"
#include "rtl/RtlReference.h"
#include "rtl/RtlTable.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/CodeDisplay.h"
#include "widgets/Controls.h"
#include "widgets/PageStack.h"

#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Design colours, written $BBGGRR.
QColor bgr(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
const QColor linkColour = bgr(0xDE0000);
const QColor hoverColour = bgr(0x003300);
const QColor black = bgr(0x000000);

QString fileText(const QString& relative) {
    DecodedText decoded;
    if (!readTextFile(ContentPaths::contentFile(relative), decoded))
        qFatal("missing content file %s", qPrintable(relative));
    return decoded.text;
}

} // namespace

class RtlReferenceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    RecordingShell shell;
    std::unique_ptr<RecordingMessages> messages;
    QStringList fixtureFiles;

    template <typename T = QWidget> T* find(const QString& name) {
        T* object = home->findChild<T*>(name);
        if (!object)
            qFatal("nothing named %s", qPrintable(name));
        return object;
    }
    RtlCell* cell(const char* column, int row) {
        return find<RtlCell>(QStringLiteral("Label_RTL_%1_%2").arg(QLatin1String(column)).arg(row));
    }
    RtlCell* nameCell(const QString& name) {
        for (int n = 1; n <= 449; ++n)
            if (cell("Name", n)->text() == name)
                return cell("Name", n);
        qFatal("no name cell %s", qPrintable(name));
        return nullptr;
    }
    QWidget* front() { return home->pages().front(); }
    // Which of an entry's three files the staged content folder holds.
    static int filesOf(const QString& name) {
        int count = 0;
        for (const QString& relative :
             {ContentPaths::rtlSnippetRelativePath(name), ContentPaths::rtlOutputRelativePath(name),
              ContentPaths::rtlDescriptionRelativePath(name)})
            count += QFile::exists(ContentPaths::contentFile(relative));
        return count;
    }
    // The first entry that has none of its files, with the list filtered by its
    // letter; null when every entry has its page.
    QString listNameWithoutFiles() {
        for (const RtlEntry& e : home->rtl->catalogue().entries()) {
            const QString name = e.name;
            if (filesOf(name) == 0) {
                filter(name.startsWith(QLatin1Char('$')) ? QStringLiteral("$") : name.left(1));
                return name;
            }
        }
        return QString();
    }
    QScrollArea* box(const char* name) { return find<QScrollArea>(QLatin1String(name)); }

    void openFilterPage() {
        QTest::mouseClick(find<QPushButton>(QStringLiteral("Button47")), Qt::LeftButton);
        QCOMPARE(front(), box("ScrollBox_RTL1"));
    }
    QPushButton* filterButton(const QString& caption) {
        for (const char* group : {"By_first_letter", "By_Category"})
            for (QPushButton* b : find(QLatin1String(group))->findChildren<QPushButton*>())
                if (b->text() == caption)
                    return b;
        qFatal("no filter button %s", qPrintable(caption));
        return nullptr;
    }
    // Through the filter page, as the user does.
    void filter(const QString& caption) {
        if (front() != box("ScrollBox_RTL1"))
            openFilterPage();
        QTest::mouseClick(filterButton(caption), Qt::LeftButton);
        QCOMPARE(front(), box("ScrollBox_RTL2"));
    }
    QStringList shownNames() {
        QStringList names;
        for (int n = 1; n <= 449; ++n) {
            const bool shown = cell("Name", n)->isVisible();
            // A row's three cells are shown or hidden together.
            if (cell("Type", n)->isVisible() != shown || cell("Summary", n)->isVisible() != shown)
                qFatal("row %d is split", n);
            if (shown)
                names << cell("Name", n)->text();
        }
        return names;
    }
    // Makes the list page's scroll box the given width.
    void setPageWidth(QWidget* page, int width) {
        home->resize(home->width() + width - page->width(), 640);
        QTRY_COMPARE(page->width(), width);
    }
    // Real mouse input through the window, so enter and leave follow it.
    QPoint inWindow(RtlCell* c) { return c->column()->mapTo(home, c->geometry().center()); }
    void hover(RtlCell* c) {
        QScrollArea* list = box("ScrollBox_RTL2");
        const QPoint atContent = c->column()->mapTo(list->widget(), c->geometry().center());
        list->ensureVisible(atContent.x(), atContent.y());
        // From elsewhere first: a move to where the mouse already is does nothing.
        QTest::mouseMove(home->windowHandle(), QPoint(1, 1));
        QTest::mouseMove(home->windowHandle(), inWindow(c));
    }
    void hoverAndClick(RtlCell* c) {
        hover(c);
        QTest::mouseClick(home->windowHandle(), Qt::LeftButton, {}, inWindow(c));
    }

private slots:
    void init() {
        Shell::setInstance(&shell);
        messages = std::make_unique<RecordingMessages>();
        app = std::make_unique<Application>();
        home = &app->home();
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
        home->resize(1104, 640);
    }
    void cleanup() {
        app.reset();
        messages.reset();
        Shell::setInstance(nullptr);
        for (const QString& file : std::as_const(fixtureFiles))
            QFile::remove(file);
        fixtureFiles.clear();
    }

    void pagesAreBuiltOnFirstUse() {
        QVERIFY(!home->findChild<QWidget*>(QStringLiteral("By_first_letter")));
        QVERIFY(!home->findChild<RtlCell*>(QStringLiteral("Label_RTL_Name_1")));
        QVERIFY(!home->findChild<QWidget*>(QStringLiteral("SynMemo2")));
        openFilterPage();
        QVERIFY(home->findChild<QWidget*>(QStringLiteral("By_first_letter")));
        QVERIFY(!home->findChild<RtlCell*>(QStringLiteral("Label_RTL_Name_1")));
        filter(QStringLiteral("A"));
        int cells = 0;
        for (const char* column : {"Type", "Name", "Summary"})
            for (int n = 1; n <= 449; ++n)
                cells += cell(column, n) ? 1 : 0;
        QCOMPARE(cells, 1347);
        QCOMPARE(box("ScrollBox_RTL2")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(cell("Name", 1)->text(), QStringLiteral("$A"));
        QCOMPARE(cell("Type", 449)->text(), QStringLiteral("Compiler Directive"));
        QCOMPARE(cell("Summary", 449)->text(),
                 QStringLiteral("Sets the minimum storage used to hold enumerated types"));
    }

    void showAllOpensTheFilterPage() {
        home->Panel2->show();
        openFilterPage();
        QVERIFY(!home->menuLeftVisible());
        QVERIFY(home->Panel2->isHidden());
        QCOMPARE(box("ScrollBox_RTL1")->verticalScrollBar()->singleStep(), 50);

        const QStringList letters =
            QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X "
                           "Y Z $")
                .split(' ');
        auto* group = find(QStringLiteral("By_first_letter"));
        QCOMPARE(group->height(), 70);
        QCOMPARE(group->y(), 48);
        for (int i = 0; i < letters.size(); ++i) {
            const QString name = letters[i] == "$" ? QStringLiteral("CD") : letters[i];
            auto* b = find<QPushButton>(QStringLiteral("BitBtn_RTL_") + name);
            QCOMPARE(b->text(), letters[i]);
            QCOMPARE(b->parentWidget(), group);
            QCOMPARE(b->y(), 37 + 3);
            QCOMPARE(b->height(), 25);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
        // The hidden groups take no room: "By Category" follows directly.
        QVERIFY(find(QStringLiteral("By_Functionality"))->isHidden());
        QVERIFY(find(QStringLiteral("By_Unit"))->isHidden());
        QCOMPARE(find(QStringLiteral("By_Category"))->y(), 48 + 70);
        QCOMPARE(find(QStringLiteral("By_Category"))->height(), 122);

        const struct {
            const char* column;
            QStringList captions;
        } columns[] = {
            {"Panel85", {"Compiler Directives", "Directives", "Keywords"}},
            {"Panel86", {"Types", "Variables", "Constants"}},
            {"Panel84", {"Functions", "Procedures"}},
        };
        const int third = find(QStringLiteral("Panel83"))->width() / 3;
        int left = 0;
        for (const auto& c : columns) {
            QWidget* column = find(QLatin1String(c.column));
            QCOMPARE(column->x(), left);
            QCOMPARE(column->width(), third);
            left += third;
            const auto buttons = column->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), c.captions.size());
            for (int i = 0; i < buttons.size(); ++i) {
                QCOMPARE(buttons[i]->text(), c.captions[i]);
                QCOMPARE(buttons[i]->geometry(), QRect(3, 3 + 25 * i, third - 6, 25));
            }
        }
    }

    void hiddenGroupsAnswerComingSoon() {
        openFilterPage();
        const auto functionality =
            find(QStringLiteral("By_Functionality"))->findChildren<QPushButton*>();
        const auto units = find(QStringLiteral("By_Unit"))->findChildren<QPushButton*>();
        QCOMPARE(functionality.size(), 37);
        QCOMPARE(units.size(), 12);
        for (QPushButton* b : functionality + units)
            b->click();
        QCOMPARE(messages->messages, QStringList(49, QStringLiteral("Coming Soon!")));
        QCOMPARE(front(), box("ScrollBox_RTL1"));
    }

    void letterButtonWidths_data() {
        QTest::addColumn<int>("groupWidth");
        QTest::addColumn<int>("buttonWidth");
        QTest::newRow("685") << 685 << 25;
        QTest::newRow("675") << 675 << 24;
        QTest::newRow("702") << 702 << 26;
        QTest::newRow("540") << 540 << 20;
    }
    void letterButtonWidths() {
        QFETCH(int, groupWidth);
        QFETCH(int, buttonWidth);
        openFilterPage();
        QWidget* group = find(QStringLiteral("By_first_letter"));
        setPageWidth(group, groupWidth);
        const auto buttons = group->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 27);
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->width(), buttonWidth);
            QCOMPARE(buttons[i]->x(), 3 + i * buttonWidth);
        }
    }

    void letterFilter_data() {
        QTest::addColumn<int>("count");
        const QList<QPair<QString, int>> counts = {
            {"A", 37}, {"B", 11}, {"C", 28}, {"D", 38}, {"E", 27}, {"F", 31}, {"G", 6},
            {"H", 5},  {"I", 36}, {"J", 0},  {"K", 0},  {"L", 16}, {"M", 14}, {"N", 7},
            {"O", 13}, {"P", 32}, {"Q", 1},  {"R", 31}, {"S", 46}, {"T", 43}, {"U", 6},
            {"V", 6},  {"W", 10}, {"X", 2},  {"Y", 2},  {"Z", 1},  {"$", 37},
        };
        for (const auto& [letter, count] : counts)
            QTest::newRow(qPrintable(letter)) << count;
    }
    void letterFilter() {
        QFETCH(int, count);
        const QString letter = QString::fromLatin1(QTest::currentDataTag());
        filter(QStringLiteral("Keywords")); // the opposite topic first
        QCOMPARE(find<QLabel>(QStringLiteral("Label_RTLTopic"))->text(),
                 QStringLiteral("    By Category"));
        filter(letter);
        const QStringList names = shownNames();
        QCOMPARE(names.size(), count);
        for (const QString& name : names)
            QVERIFY2(name.startsWith(letter) || name.startsWith('$' + letter), qPrintable(name));
        QCOMPARE(messages->messages,
                 count ? QStringList() : QStringList{QStringLiteral("NO RESULTS FOUND!")});
        QCOMPARE(find<QLabel>(QStringLiteral("Label_RTLTopic"))->text(),
                 QStringLiteral("    By first letter"));
    }

    void shortListsCloseUp_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Q") << "Q" << QStringList{"$Q"};
        QTest::newRow("Z") << "Z" << QStringList{"$Z"};
        QTest::newRow("X") << "X" << QStringList{"$X", "Xor"};
        QTest::newRow("J") << "J" << QStringList{};
    }
    void shortListsCloseUp() {
        QFETCH(QString, letter);
        QFETCH(QStringList, names);
        filter(letter);
        QCOMPARE(shownNames(), names);
        for (int i = 0; i < names.size(); ++i) {
            RtlCell* name = nameCell(names[i]);
            const QString row = name->objectName().mid(15);
            for (const char* column : {"Type", "Name", "Summary"}) {
                const QRect r =
                    find<RtlCell>(QStringLiteral("Label_RTL_%1_%2").arg(QLatin1String(column), row))
                        ->geometry();
                QCOMPARE(r.top(), 39 + 24 * i);
                QCOMPARE(r.left(), 10);
                QCOMPARE(r.height(), 19);
            }
        }
        // Columns at their places; Type and Name fit their rows plus 10 px;
        // the Summary column is given the Type column's height.
        const struct {
            const char* name;
            int left;
        } columns[] = {{"Panel89", 0}, {"Panel91", 176}, {"pnl_RTL_Summary", 408}};
        for (const auto& c : columns) {
            QCOMPARE(find(QLatin1String(c.name))->x(), c.left);
            QCOMPARE(find(QLatin1String(c.name))->y(), 85);
        }
        QCOMPARE(find(QStringLiteral("Panel89"))->width(), 176);
        QCOMPARE(find(QStringLiteral("Panel91"))->width(), 233);
        if (!names.isEmpty()) {
            QCOMPARE(find(QStringLiteral("Panel89"))->height(),
                     39 + 24 * int(names.size() - 1) + 19 + 10);
        }
        QCOMPARE(find(QStringLiteral("Panel91"))->height(),
                 find(QStringLiteral("Panel89"))->height());
        QCOMPARE(find(QStringLiteral("pnl_RTL_Summary"))->height(),
                 find(QStringLiteral("Panel89"))->height());
    }

    void categoryFilter_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("Functions") << "Function" << 184;
        QTest::newRow("Types") << "Type" << 61;
        QTest::newRow("Procedures") << "Procedure" << 60;
        QTest::newRow("Keywords") << "Keyword" << 54;
        QTest::newRow("Compiler Directives") << "Compiler Directive" << 37;
        QTest::newRow("Variables") << "Variable" << 31;
        QTest::newRow("Directives") << "Directive" << 13;
        QTest::newRow("Constants") << "Constant" << 9;
    }
    void categoryFilter() {
        QFETCH(QString, type);
        QFETCH(int, count);
        filter(QStringLiteral("K")); // the opposite topic first, and no rows
        messages->messages.clear();
        filter(QString::fromLatin1(QTest::currentDataTag()));
        int shown = 0;
        for (int n = 1; n <= 449; ++n) {
            const bool matches = cell("Type", n)->text() == type;
            QCOMPARE(cell("Type", n)->isVisible(), matches);
            shown += matches ? 1 : 0;
        }
        QCOMPARE(shown, count);
        QCOMPARE(shownNames().size(), count);
        QVERIFY(messages->messages.isEmpty());
        QCOMPARE(find<QLabel>(QStringLiteral("Label_RTLTopic"))->text(),
                 QStringLiteral("    By Category"));
        // The keyword "Type" is listed under "Keywords", never under "Types".
        QCOMPARE(shownNames().contains(QStringLiteral("Type")), type == QLatin1String("Keyword"));
    }

    void summaryWidthFollowsPageAndScrollBar_data() {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("summaryWidth");
        QTest::newRow("706, Q fits") << 706 << "Q" << 297;
        QTest::newRow("706, A scrolls") << 706 << "A" << 278;
        QTest::newRow("950, Q fits") << 950 << "Q" << 950 - 176 - 233;
        QTest::newRow("950, A scrolls") << 950 << "A" << 950 - 176 - 233 - 19;
    }
    void summaryWidthFollowsPageAndScrollBar() {
        QFETCH(int, pageWidth);
        QFETCH(QString, letter);
        QFETCH(int, summaryWidth);
        const bool scrolls = letter == QLatin1String("A");
        filter(scrolls ? QStringLiteral("Q") : QStringLiteral("A")); // the other state first
        QScrollArea* list = box("ScrollBox_RTL2");
        setPageWidth(list, pageWidth);
        filter(letter);
        QCOMPARE(find(QStringLiteral("pnl_RTL_Summary"))->width(), summaryWidth);
        QTRY_COMPARE(list->verticalScrollBar()->isVisible(), scrolls);
        // The Summary column ends inside the page, beside the scroll bar.
        QVERIFY(find(QStringLiteral("pnl_RTL_Summary"))->geometry().right() <
                list->viewport()->width());

        // The main window's resize runs the rule again.
        setPageWidth(list, pageWidth + 54);
        QCOMPARE(find(QStringLiteral("pnl_RTL_Summary"))->width(), summaryWidth + 54);
    }

    void linkEntriesOpenTheirPage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("summary");
        QTest::newRow("AnsiPos") << "AnsiPos"
                                 << "Find the position of one string in another";
        QTest::newRow("AnsiChar") << "AnsiChar"
                                  << "A character type guaranteed to be 8 bits in size";
        QTest::newRow("AnsiContainsStr") << "AnsiContainsStr"
                                         << "Returns true if a string contains a substring";
    }
    void linkEntriesOpenTheirPage() {
        QFETCH(QString, name);
        QFETCH(QString, summary);
        filter(QStringLiteral("A"));
        RtlCell* link = nameCell(name);
        QCOMPARE(link->fontColor(), linkColour);
        hoverAndClick(link);
        QCOMPARE(front(), box("ScrollBox_RTL_Display"));
        QCOMPARE(find<QLabel>(QStringLiteral("Panel99"))->text(), "  " + name);
        QCOMPARE(find<QLabel>(QStringLiteral("Panel100"))->text(), "    " + summary);
        const QString folder = QStringLiteral("/Code Examples/Run Time Library (RTL)/");
        auto* snippet = find<CodeDisplay>(QStringLiteral("SynMemo2"));
        QCOMPARE(snippet->text(), fileText(folder + name + ".txt"));
        QVERIFY(!snippet->text().isEmpty());
        QVERIFY(snippet->isReadOnly());
        QCOMPARE(snippet->options(), EditorOptionSets::editor());
        QCOMPARE(find<QPlainTextEdit>(QStringLiteral("Memo_RTL_Output"))->toPlainText(),
                 fileText(folder + name + "_Output.txt"));
        QCOMPARE(find<QPlainTextEdit>(QStringLiteral("Memo_RTL_Description"))->toPlainText(),
                 fileText(folder + name + "_Description.txt"));
        QVERIFY(messages->errors.isEmpty());
        // The header caption of the right-hand area is left alone.
        QCOMPARE(home->Label1->text(), TForm_Home::HomeCaption);
    }

    void hoverRuleOnLinks() {
        filter(QStringLiteral("A"));
        RtlCell* link = nameCell(QStringLiteral("AnsiPos"));
        RtlCell* other = nameCell(QStringLiteral("Abs"));
        hover(link);
        QCOMPARE(link->fontColor(), hoverColour);
        QCOMPARE(link->column()->cursor().shape(), Qt::PointingHandCursor);
        hover(other);
        QCOMPARE(link->fontColor(), linkColour);
        QCOMPARE(other->fontColor(), hoverColour);

        const QString without = listNameWithoutFiles();
        if (without.isNull())
            QSKIP("every entry has its page: no black name to hover");
        RtlCell* plain = nameCell(without);
        hover(plain);
        QCOMPARE(other->fontColor(), linkColour);
        QCOMPARE(plain->fontColor(), black);
        QCOMPARE(plain->column()->cursor().shape(), Qt::ArrowCursor);
    }

    // An entry is drawn as a link, with the hand cursor, exactly when its
    // three files are there; the others are black with the arrow.
    void linksAreTheEntriesWithFiles() {
        filter(QStringLiteral("$"));
        int links = 0;
        for (int n = 1; n <= 449; ++n) {
            RtlCell* c = cell("Name", n);
            const int files = filesOf(c->text());
            QVERIFY2(files == 0 || files == 3, qPrintable(c->text()));
            const bool link = files == 3;
            QVERIFY2(c->fontColor() == (link ? linkColour : black), qPrintable(c->text()));
            QCOMPARE(c->cursor(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
            links += link;
        }
        QVERIFY(links >= 3);
        // Each shown link opens its page.
        for (int n = 1; n <= 449; ++n) {
            RtlCell* c = cell("Name", n);
            if (!c->isVisible() || c->fontColor() != linkColour)
                continue;
            hoverAndClick(c);
            QCOMPARE(front(), box("ScrollBox_RTL_Display"));
            QCOMPARE(find<QLabel>(QStringLiteral("Panel99"))->text(), "  " + c->text());
            filter(QStringLiteral("$"));
        }
        QVERIFY(messages->errors.isEmpty());
    }

    void blackCellsDoNothing() {
        const QString without = listNameWithoutFiles();
        if (without.isNull())
            QSKIP("every entry has its page");
        RtlCell* plain = nameCell(without);
        QCOMPARE(plain->fontColor(), black);
        hoverAndClick(plain);
        QCOMPARE(plain->fontColor(), black);
        QCOMPARE(front(), box("ScrollBox_RTL2"));
        // The Type and Summary cells of a link row.
        filter(QStringLiteral("A"));
        RtlCell* pos = nameCell(QStringLiteral("AnsiPos"));
        const QString row = pos->objectName().mid(15);
        for (RtlCell* c :
             {find<RtlCell>("Label_RTL_Type_" + row), find<RtlCell>("Label_RTL_Summary_" + row)}) {
            hoverAndClick(c);
            QCOMPARE(c->fontColor(), black);
            QCOMPARE(front(), box("ScrollBox_RTL2"));
        }
        // A link name not under the mouse is not in the hover colour: no page.
        home->rtl->Label_RTL_Name_2Click(pos);
        QCOMPARE(front(), box("ScrollBox_RTL2"));
        QVERIFY(!home->findChild<QWidget*>(QStringLiteral("SynMemo2")));
    }

    void closeButtonsLeadToTheFilterPage() {
        filter(QStringLiteral("Q"));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("BitBtn91")), Qt::LeftButton);
        QCOMPARE(front(), box("ScrollBox_RTL1"));
        QVERIFY(!home->menuLeftVisible());
        // The list keeps its last filter.
        QCOMPARE(shownNames(), QStringList{"$Q"});

        filter(QStringLiteral("A"));
        hoverAndClick(nameCell(QStringLiteral("AnsiPos")));
        QCOMPARE(front(), box("ScrollBox_RTL_Display"));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("BitBtn92")), Qt::LeftButton);
        QCOMPARE(front(), box("ScrollBox_RTL1"));

        // The filter page's own "X" closes it like every full-page list.
        QTest::mouseClick(find<QPushButton>(QStringLiteral("BitBtn18")), Qt::LeftButton);
        QCOMPARE(front(), home->PanelRight);
        QVERIFY(home->menuLeftVisible());
    }

    // A name drawn as a link whose files went missing after the build: here
    // an entry without files, coloured as a link by the test.
    void missingDescriptionStopsAndKeepsTheRest() {
        const QString name = listNameWithoutFiles();
        if (name.isNull())
            QSKIP("every entry has its page");
        const QString snippet = QStringLiteral("begin\nend.");
        for (const auto& [relative, text] :
             {std::pair{ContentPaths::rtlSnippetRelativePath(name), snippet},
              std::pair{ContentPaths::rtlOutputRelativePath(name), QStringLiteral("printed")}}) {
            const QString path = ContentPaths::contentFile(relative);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            fixtureFiles << path;
        }
        const QString description =
            ContentPaths::contentFile(ContentPaths::rtlDescriptionRelativePath(name));
        QVERIFY(!QFile::exists(description));

        RtlCell* cell = nameCell(name);
        cell->setFontColor(linkColour);
        hoverAndClick(cell);
        QCOMPARE(front(), box("ScrollBox_RTL_Display"));
        QCOMPARE(find<QLabel>(QStringLiteral("Panel99"))->text(), "  " + name);
        QCOMPARE(messages->errors.size(), 1);
        QVERIFY2(messages->errors[0].startsWith("Cannot open file \"" + description + "\". "),
                 qPrintable(messages->errors[0]));
        QVERIFY(messages->errors[0].size() > description.size() + 20); // the system's reason
        QCOMPARE(find<CodeDisplay>(QStringLiteral("SynMemo2"))->text(), snippet);
        QCOMPARE(find<QPlainTextEdit>(QStringLiteral("Memo_RTL_Output"))->toPlainText(),
                 QStringLiteral("printed"));
        QCOMPARE(find<QPlainTextEdit>(QStringLiteral("Memo_RTL_Description"))->toPlainText(),
                 QStringLiteral("Memo_RTL_Description"));
    }

    void placeholdersUntilAnEntryLoads() {
        RtlEntryPage& page = home->rtl->entryPage();
        QCOMPARE(page.Panel99->text(), QStringLiteral("  Name"));
        QCOMPARE(page.Panel100->text(), QStringLiteral("    Summary"));

        const QString name = listNameWithoutFiles();
        if (name.isNull())
            QSKIP("every entry has its page");
        RtlCell* cell = nameCell(name);
        cell->setFontColor(linkColour);
        hoverAndClick(cell); // no file at all: the first load fails
        QCOMPARE(messages->errors.size(), 1);
        QCOMPARE(page.Panel99->text(), "  " + name);
        const QString row = cell->objectName().mid(15);
        QCOMPARE(page.Panel100->text(), "    " + find<RtlCell>("Label_RTL_Summary_" + row)->text());
        QCOMPARE(page.SynMemo2->text(), QString());
        for (QPlainTextEdit* memo : {page.Memo_RTL_Output, page.Memo_RTL_Description})
            QCOMPARE(memo->toPlainText(), QStringLiteral("Memo_RTL_Description"));
    }

    void droppedFilesAnswerComingSoon() {
        filter(QStringLiteral("A"));
        hoverAndClick(nameCell(QStringLiteral("AnsiPos")));
        auto* snippet = find<CodeDisplay>(QStringLiteral("SynMemo2"));
        const QString before = snippet->text();
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/dropped.pas"))});
        const QPoint at = snippet->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(snippet->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(snippet->viewport(), &drop);
        QCOMPARE(messages->messages, QStringList{QStringLiteral("Coming Soon!")});
        QCOMPARE(snippet->text(), before);
    }
};

QTEST_MAIN(RtlReferenceTest)
#include "test_rtl_reference.moc"
