#include "RtlWindow.h"

// The entry page: which names open it, what it shows, and its failures.
class RtlEntryPageTest : public QObject, protected RtlWindow {
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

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

    // Two link names in turn, then a black one (an entry without a page is
    // drawn so; when every entry has one, the test colours a name so).
    void hoverRuleOnLinks() {
        filter(QStringLiteral("A"));
        RtlCell* first = nameCell(QStringLiteral("AnsiPos"));
        RtlCell* second = nameCell(QStringLiteral("AnsiChar"));
        hover(first);
        QCOMPARE(first->fontColor(), hoverColour);
        QCOMPARE(first->column()->cursor().shape(), Qt::PointingHandCursor);
        hover(second);
        QCOMPARE(first->fontColor(), linkColour);
        QCOMPARE(second->fontColor(), hoverColour);

        RtlCell* plain = blackName();
        hover(plain);
        QCOMPARE(second->fontColor(), linkColour);
        QCOMPARE(plain->fontColor(), black);
        QCOMPARE(plain->column()->cursor().shape(), plain->cursor());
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
        RtlCell* plain = blackName();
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

    // A name drawn as a link whose files went missing after the build: a name
    // cell of row 2 ("$Align") that names an entry without files, made by the
    // test, clicked while in the hover colour.
    void missingDescriptionStopsAndKeepsTheRest() {
        filter(QStringLiteral("A"));
        const QString name = QStringLiteral("RtlEntryPageTestMissing");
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

        RtlColumn column(QStringLiteral("TestColumn"), QStringLiteral("Name"), nullptr);
        clickLink(column.addCell(QStringLiteral("Label_RTL_Name_2"), name));
        QCOMPARE(front(), box("ScrollBox_RTL_Display"));
        QCOMPARE(find<QLabel>(QStringLiteral("Panel99"))->text(), "  " + name);
        QCOMPARE(find<QLabel>(QStringLiteral("Panel100"))->text(),
                 QStringLiteral("    Determines whether data is aligned or packed"));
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

        filter(QStringLiteral("A"));
        const QString name = QStringLiteral("RtlEntryPageTestNoFiles");
        RtlColumn column(QStringLiteral("TestColumn"), QStringLiteral("Name"), nullptr);
        clickLink(column.addCell(QStringLiteral("Label_RTL_Name_2"), name)); // the first load fails
        QCOMPARE(messages->errors.size(), 1);
        QCOMPARE(page.Panel99->text(), "  " + name);
        QCOMPARE(page.Panel100->text(),
                 QStringLiteral("    Determines whether data is aligned or packed"));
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

QTEST_MAIN(RtlEntryPageTest)
#include "test_rtl_entry_page.moc"
