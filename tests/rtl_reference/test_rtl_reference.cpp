#include "RtlWindow.h"

// The filter page and the list page.
class RtlReferenceTest : public QObject, protected RtlWindow {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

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
};

QTEST_MAIN(RtlReferenceTest)
#include "test_rtl_reference.moc"
