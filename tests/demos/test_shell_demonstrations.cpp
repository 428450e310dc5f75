/*
 * Tests the shell demonstrations page of the home window, which is opened with Label7Click. With
 * Execute off (BitBtn7Click) its buttons and two accessory lists only show Delphi snippets in
 * SynMemo1 or RichEdit1. With Execute on (BitBtn6Click) they also make calls to the recording
 * shell, and tests compare the records in f.shell.calls with expected ones built through
 * RecordingShell. Messages shown to the user are collected in f.messages.messages. Setting
 * f.shell.windowsShell to false stands in for a non-Windows system, and waitResult or whileWaiting
 * steer how a waited start ends.
 */
#include "DemoFixture.h"

#include "core/ContentPaths.h"
#include "core/EditorOptions.h"
#include "demos/ShellDemonstrations.h"
#include "support/FolderGuards.h"
#include "widgets/CodeDisplay.h"
#include "widgets/PageStack.h"
#include "widgets/SideWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// The note Label1 shows whenever a snippet is on display.
const QString ShellApi =
    QStringLiteral("Add ShellApi to the Interface uses list before using these source codes.");
// The texts each list and its edit go back to when the other list or a button is used instead.
const QString Placeholder1 = QStringLiteral("Open Windows Accessories - (1)");
const QString Placeholder2 = QStringLiteral("Open Windows Accessories - (2)");
// The targets the Notepad and Paint entries are expected to start.
const QString NotepadPath = QStringLiteral(R"(c:\Windows\System32\notepad.exe)");
const QString PaintPath = QStringLiteral(R"(c:\Windows\System32\mspaint.exe)");
// Fifty-five dashes, the text of every separator entry in both lists.
const QString Separator = QString(55, QLatin1Char('-'));

} // namespace

class ShellDemonstrationsTest : public QObject {
    Q_OBJECT
    DemoFixture f;

    // The demonstration object held by the home window; its lists, edits and accessory fields are
    // read directly.
    ShellDemonstrations& demos() { return *f.home->shellDemonstrations; }
    // A choice from an accessory list, as the user makes it.
    void choose(QComboBox* list, const QString& entry) {
        // On a missing entry QVERIFY2 fails the test and returns from this helper only, so the
        // caller goes on with nothing chosen.
        const int index = list->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt only sends for user choices, so it is
        // emitted by hand to act like the user.
        emit list->activated(index);
    }
    // Splitting on newlines keeps empty lines, and a trailing newline would add an empty last
    // element, so comparisons are exact line for line.
    QStringList codeLines() { return f.home->SynMemo1->text().split(QLatin1Char('\n')); }
    // A typed empty list, so QCOMPARE against f.shell.calls compiles with matching types.
    QList<RecordingShell::Record> none() { return {}; }

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    // 1215 and 1216 sit on either side of the width at which opening the page keeps the left menu;
    // 800 is narrow enough to hide it.
    void opensPage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("executeMode");
        QTest::addColumn<bool>("menuShown");
        QTest::newRow("1215 wide hides the menu") << 1215 << false << false;
        QTest::newRow("1216 wide keeps it, Execute on") << 1216 << true << true;
        QTest::newRow("narrow window spreads and hides it") << 800 << false << false;
    }
    // Each row sets up the opposite of what opening the page must produce, so every check proves
    // that Label7Click itself reset that state.
    void opensPage() {
        QFETCH(int, width);
        QFETCH(bool, executeMode);
        QFETCH(bool, menuShown);
        TForm_Home* home = f.home;
        f.setWidth(width);
        if (executeMode)
            home->BitBtn6Click();
        // The opposite state first.
        home->Button19Click();
        home->pnl_YouTube_Recommended->show();
        home->setMenuLeftVisible(!menuShown);

        home->Label7Click();
        QVERIFY(!home->Panel2->isHidden());
        QCOMPARE(home->pages().front(), home->PanelRight);
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QCOMPARE(home->menuLeftVisible(), menuShown);
        QVERIFY(home->pnl_YouTube_Recommended->isHidden());
        QVERIFY(!home->DelphiHomePanel->isHidden());
        QVERIFY(!home->DelphiExamplesExecute->isHidden());
        QVERIFY(home->DelphiExamplesTaskbar->isHidden());
        QVERIFY(home->HomeCloseButton->isHidden());
        QVERIFY(home->AuthorInfo->isHidden());
        QCOMPARE(home->BitBtn6->isHidden(), executeMode);
        QCOMPARE(home->BitBtn7->isHidden(), !executeMode);
        QCOMPARE(home->RichEdit1->toPlainText(), QString());
        QCOMPARE(home->RichEdit1->alignment(), Qt::AlignLeft);
        // 169 dots is the label's idle text when no snippet is shown.
        QCOMPARE(home->Label1->text(), QString(169, QLatin1Char('.')));
        // Centred over the display as it is once the menu has gone or stayed.
        const int display = f.displayWidth(menuShown);
        QCOMPARE(home->Panel1->x(), (display - 823) / 2);
        // Delivers pending layout requests so the display has its final width before it is
        // measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(home->RichEdit1->width(), display);
    }

    // ExecuteMode outlives leaving the page: Label36Click hides both toggles, and reopening shows
    // BitBtn7 because Execute is still on.
    void toggleLookFollowsModeOnReopen() {
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6->click();
        QVERIFY(home->ExecuteMode);
        QVERIFY(home->BitBtn6->isHidden() && !home->BitBtn7->isHidden());
        home->Label36Click();
        QVERIFY(home->BitBtn6->isHidden() && home->BitBtn7->isHidden());
        home->Label7Click();
        QVERIFY(home->BitBtn6->isHidden() && !home->BitBtn7->isHidden());
        home->BitBtn7->click();
        QVERIFY(!home->ExecuteMode);
        QVERIFY(!home->BitBtn6->isHidden() && home->BitBtn7->isHidden());
    }

    // The block's left edge at the designed client width, where the menu
    // goes, and at 1280, where it stays: half of what the display leaves
    // beside the block's 823 pixels.
    void blockAtDesignedWidths_data() {
        // 1104 without the menu gives (1104 - 823) / 2 = 140; at 1280 the menu stays, and a left
        // edge of 29 means the display is 58 or 59 pixels wider than the block.
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<int>("blockLeft");
        QTest::newRow("1104, the designed width") << 1104 << false << 140;
        QTest::newRow("1280") << 1280 << true << 29;
    }
    void blockAtDesignedWidths() {
        QFETCH(int, clientWidth);
        QFETCH(bool, menuShown);
        QFETCH(int, blockLeft);
        TForm_Home* home = f.home;
        // Resizes the home window to the row's width before the page opens, so opening lays out at
        // that width.
        home->resize(clientWidth, 672);
        // Opening from another demonstration page checks the layout the way a user switching pages
        // gets it.
        home->Label17Click(); // the other demonstration page first
        home->setMenuLeftVisible(!menuShown);

        home->Label7Click();
        QCOMPARE(home->menuLeftVisible(), menuShown);
        QCOMPARE(home->Panel1->x(), blockLeft);
    }

    // Sample files are opened where they ship, in the content folder, as
    // full paths; a program given a sample's name works in that folder.
    void buttons_data() {
        // Each row gives a button's object name, the snippet lines it shows, and the target,
        // parameters and working folder of the shell call it makes with Execute on.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("folder");

        const QString mail = ShellDemonstrations::ContactMail;
        const QString site = ShellDemonstrations::SearchEngineAddress;
        const QString root = ContentPaths::contentRoot();
        // Three empty lines that some snippets start with.
        const QStringList emptied{QString(), QString(), QString()};
        // The snippet names a relative test.docx, but the call is given the full path, because the
        // content root is joined straight to the file name.
        QTest::newRow("Open Files According to File Extension")
            << "Button19"
            << emptied + QStringList{"//Execute text.docx with your default program",
                                     "ShellExecute(Handle, 'open', 'test.docx', nil, nil, "
                                     "SW_SHOWNORMAL);"}
            << root + "test.docx"
            << ""
            << "";
        QTest::newRow("Open Batch Files")
            << "Button18"
            << QStringList{"//Execute a batch file with your default program",
                           "ShellExecute(Handle, 'open', 'test.bat', nil, nil, SW_SHOWNORMAL);"}
            << root + "test.bat"
            << ""
            << "";
        // The shell is given the content root folder itself, not a file inside it.
        QTest::newRow("Open File Location")
            << "Button20"
            << emptied + QStringList{"//Open your exe File Location",
                                     "ShellExecute(Handle, 'open', ', nil, nil, SW_SHOWNORMAL);"}
            << root << ""
            << "";
        QTest::newRow("Open a Folder")
            << "Button22"
            << QStringList{"//Open a folder",
                           "ShellExecute(Handle, 'open', 'New Folder', nil, nil, SW_SHOWNORMAL);"}
            << root + "New Folder"
            << ""
            << "";
        // The expected address joins mailto, the contact address and a query with subject and
        // body, the same way the snippet builds email_address.
        QTest::newRow("Send an Email")
            << "Button24"
            << QStringList{"//Send an Email from your default program",
                           "Var",
                           "   email_subject, email_body, email_address : String;",
                           "begin",
                           "     email_subject := 'Message subject text goes here';",
                           "     email_body := 'Message body text goes here';",
                           "     //'" + mail +
                               "'  is our email_address, you can now enter your own email there.",
                           "     email_address := 'mailto:" + mail + "?subject=' +",
                           "     email_subject + '&body=' + email_body;",
                           "",
                           "     ShellExecute(Handle, 'open', PChar(email_address), nil, nil, "
                           "SW_SHOWNORMAL);",
                           "end;"}
            << "mailto:" + mail +
                   "?subject=This is the subject line&body=Message body text goes here"
            << ""
            << "";
        QTest::newRow("Open web site")
            << "Button23"
            << emptied + QStringList{"//Open a website in your default program",
                                     "ShellExecute(Handle, 'open', '" + site +
                                         "', nil, nil, SW_SHOWNORMAL);"}
            << site << ""
            << "";
        // The only row with parameters and a working folder: Notepad is the target, test.bat is
        // passed to it, and the content root is the folder it works in.
        QTest::newRow("Open a Certain File in Notepad")
            << "Button12"
            << QStringList{"//Open a Certain File in Notepad",
                           " ShellExecute(Handle, 'open', 'c:\\windows\\notepad.exe', 'test.bat', "
                           "nil, SW_SHOWNORMAL);"}
            << "c:\\windows\\notepad.exe"
            << "test.bat" << root;
        // The backslash in the relative name is turned into a local path before it is joined to
        // the root.
        QTest::newRow("Open a File Within a Folder")
            << "Button10"
            << QStringList{" //Execute a file within a folder",
                           "ShellExecute(Handle, 'open', 'New Folder\\test.txt', nil, nil, "
                           "SW_SHOWNORMAL);"}
            << ContentPaths::toLocalPath(root + "New Folder\\test.txt") << ""
            << "";
    }
    // Both lists are set first so the test can check that a button click puts them back to their
    // placeholders.
    void buttons() {
        QFETCH(QString, button);
        QFETCH(QStringList, lines);
        QFETCH(QString, target);
        QFETCH(QString, parameters);
        QFETCH(QString, folder);
        TForm_Home* home = f.home;
        home->Label7Click();
        choose(demos().ComboBox3, QStringLiteral("Paint"));
        choose(demos().ComboBox4, QStringLiteral("Notepad"));
        // Clears calls left over from opening the page and making the choices, so only this
        // button's calls are compared.
        f.shell.calls.clear();

        // Execute off: the snippet only, twice leaving one copy.
        auto* pushButton = f.find<QPushButton>(button);
        // Clicking twice and still getting the exact lines shows the snippet replaces the display
        // text and is not appended.
        pushButton->click();
        pushButton->click();
        QCOMPARE(f.shell.calls, none());
        QCOMPARE(codeLines(), lines);
        QCOMPARE(home->Label1->text(), ShellApi);
        QCOMPARE(home->displays().front(), static_cast<QWidget*>(home->SynMemo1));
        QCOMPARE(home->SynMemo1->options(), EditorOptionSets::viewer());
        QVERIFY(!home->AuthorInfo->isHidden());
        QCOMPARE(home->AuthorName->text(), ShellDemonstrations::DemonstrationAuthor.name);
        QCOMPARE(home->AuthorEmail->text(), ShellDemonstrations::DemonstrationAuthor.email);
        QCOMPARE(home->AuthorWebsite->text(), ShellDemonstrations::DemonstrationAuthor.website);
        QCOMPARE(demos().ComboBox3->currentText(), Placeholder1);
        QCOMPARE(demos().Edit3->text(), Placeholder1);
        QCOMPARE(demos().ComboBox4->currentText(), Placeholder2);
        QCOMPARE(demos().Edit4->text(), Placeholder2);

        // Execute on: the snippet and the shell call it shows.
        home->BitBtn6Click();
        pushButton->click();
        QCOMPARE(codeLines(), lines);
        const QList<RecordingShell::Record> expected{RecordingShell::shellOpened(
            home, QStringLiteral("open"), target, parameters, folder, 1)};
        QCOMPARE(f.shell.calls, expected);
    }

    // Started from another folder, even one holding files of the same names,
    // the buttons open the samples that ship with the application.
    void samplesOpenFromTheContentFolder() {
        // Decoy files with the samples' names are created in another folder; mkpath creates the
        // folder again on each pass without harm.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        for (const char* name : {"test.docx", "test.bat", "New Folder/test.txt"}) {
            QDir(elsewhere.path()).mkpath(QStringLiteral("New Folder"));
            QFile own(elsewhere.filePath(QLatin1String(name)));
            // Opening for writing creates an empty file, and it is closed when own goes out of
            // scope at the end of the pass.
            QVERIFY(own.open(QIODevice::WriteOnly));
        }
        // Built with the decoy folder's path, so the clicks below run from there instead of from
        // the content folder.
        CurrentFolder here(elsewhere.path());
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        f.shell.calls.clear();
        // The six buttons that open files or folders; mail and the web address are left out
        // because they name no file.
        const QStringList buttons{"Button19", "Button18", "Button20",
                                  "Button22", "Button12", "Button10"};
        for (const QString& button : buttons)
            f.find<QPushButton>(button)->click();

        // Where a shell finds each file or folder it is given: a relative name
        // in the working folder given with it, or else in the current folder.
        const QString root = QDir(ContentPaths::contentRoot()).canonicalPath();
        QCOMPARE(f.shell.calls.size(), buttons.size());
        for (const RecordingShell::Record& call : f.shell.calls) {
            // A call with parameters starts a program, as the Notepad row does, so the sample is
            // the parameter and not the target.
            const bool program = !call.parameters.isEmpty();
            // Follows the shell's lookup: the call's working folder if one is given, otherwise the
            // current folder, which is the decoy folder here.
            const QDir base(call.folder.isEmpty() ? QDir::currentPath() : call.folder);
            const QString sample = base.absoluteFilePath(
                ContentPaths::toLocalPath(program ? call.parameters : call.target));
            QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
            const QString found = QFileInfo(sample).canonicalFilePath();
            // The root itself passes, for the file-location button; anything else must sit inside
            // it, so a decoy file fails.
            QVERIFY2(found == root || found.startsWith(root + QLatin1Char('/')), qPrintable(found));
        }
    }

    // Off Windows, Execute shows a demonstration that starts a Windows program
    // and says so, calling nothing; the snippet is shown as on Windows.
    void windowsProgramsShownNotRun_data() {
        // An empty entry means the control is a button to click; otherwise the entry is chosen in
        // that list.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Open a Certain File in Notepad") << "Button12"
                                                        << "";
        QTest::newRow("Paint in the first list") << "ComboBox3"
                                                 << "Paint";
        QTest::newRow("Notepad in the second list") << "ComboBox4"
                                                    << "Notepad";
    }
    void windowsProgramsShownNotRun() {
        QFETCH(QString, control);
        QFETCH(QString, entry);
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        // Set after turning Execute on and opening the page, so only the action under test sees a
        // non-Windows shell.
        f.shell.windowsShell = false;
        f.shell.calls.clear();
        if (entry.isEmpty())
            f.find<QPushButton>(control)->click();
        else
            choose(f.find<QComboBox>(control), entry);
        QCOMPARE(f.shell.calls, none());
        // Exactly one message, and no calls, shows the start was shown to the user and not run.
        QCOMPARE(f.messages.messages, QStringList{WindowsProgramShown});
        if (entry.isEmpty())
            QVERIFY(f.home->SynMemo1->text().contains(QStringLiteral("notepad.exe")));
        else
            QVERIFY(home->RichEdit1->toPlainText().contains(entry));

        // Execute off: the snippet alone, no message.
        home->BitBtn7Click();
        f.messages.messages.clear();
        if (entry.isEmpty())
            f.find<QPushButton>(control)->click();
        else
            choose(f.find<QComboBox>(control), entry);
        QCOMPARE(f.messages.messages, QStringList());
    }

    // Off Windows, documents, folders, mail and web addresses still open.
    void documentsStillOpenOffWindows() {
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        f.shell.windowsShell = false;
        f.shell.calls.clear();
        const QStringList buttons{"Button19", "Button18", "Button20", "Button22",
                                  "Button24", "Button23", "Button10"};
        for (const QString& button : buttons)
            f.find<QPushButton>(button)->click();
        // All seven calls are opens and there are no others, so nothing was blocked and nothing
        // extra was done.
        QCOMPARE(f.shell.callsOf(RecordingShell::Call::ShellOpen).size(), buttons.size());
        QCOMPARE(f.shell.calls.size(), buttons.size());
        QCOMPARE(f.messages.messages, QStringList());
    }

    // With Execute off the picture button only shows its snippet; with Execute on it also shows
    // Form8, with the same snippet and no shell call.
    void pictureButtonOpensWindowOnlyInExecuteMode() {
        TForm_Home* home = f.home;
        home->Label7Click();
        auto* button = f.find<QPushButton>(QStringLiteral("Button3"));
        QWidget* picture = f.find<SideWindow>(QStringLiteral("Form8"));
        button->click();
        QVERIFY(picture->isHidden());
        const QStringList lines = codeLines();
        const QStringList snippet{
            "//Open Picture in TImage with TButton",
            "begin",
            "     //This will enable you to change the Properties and Events for the Dialog",
            "     with TOpenPictureDialog.Create(self) do",
            "     try",
            "        //Change the Dialog Caption to \"Open Picture\"",
            "        Caption := 'Open Picture';",
            "        //Sets the Dialog options that the Path and File Must exist.",
            "        Options := [ofPathMustExist, ofFileMustExist];",
            "",
            "        //If the dialog executed and everything works fine, then it will load the "
            "Image you selected through the Dialog into the TImage Component",
            "        if Execute then Image1.Picture.LoadFromFile(FileName);",
            "     finally",
            "     Free;",
            "end;"};
        QCOMPARE(lines, snippet);
        QCOMPARE(home->Label1->text(), ShellApi);

        home->BitBtn6Click();
        button->click();
        QVERIFY(picture->isVisible());
        QCOMPARE(codeLines(), lines);
        QCOMPARE(f.shell.calls, none());
    }

    // With Execute on, HomeCloseButtonClick results in one open of test.docx with no parameters or
    // folder, puts RichEdit1 back in front and hides the author panel.
    void closingThePageRunsTheFirstExample() {
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        home->HomeCloseButtonClick();
        const QList<RecordingShell::Record> expected{RecordingShell::shellOpened(
            home, QStringLiteral("open"), ContentPaths::contentRoot() + QStringLiteral("test.docx"),
            QString(), QString(), 1)};
        QCOMPARE(f.shell.calls, expected);
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QVERIFY(home->AuthorInfo->isHidden());
    }

    // The samples the buttons open are staged in the content folder.
    void sampleFilesAreStaged() {
        // The content root is joined to each name, so it must end with a path separator.
        const QString root = ContentPaths::contentRoot();
        for (const char* file : {"test.docx", "test.bat", "New Folder/test.txt"})
            QVERIFY2(QFileInfo(root + QLatin1String(file)).isFile(), file);
        QVERIFY(QFileInfo(root + QStringLiteral("New Folder")).isDir());
    }

    // Every entry of both lists, with the program it starts.
    void accessoryLists() {
        // The expected entries of both lists in order, 34 rows with separators at indices 14, 18,
        // 27 and 31; a null entry and path mark a separator, which must start nothing.
        const struct {
            const char* entry; // nullptr: a separator
            const char* path;
        } design[] = {
            {"Calculator", R"(c:\Windows\System32\Calc.exe)"},
            {"Command Prompt", R"(c:\Windows\System32\cmd.exe)"},
            {"Connect to a Network Projector", R"(c:\Windows\System32\NetProj.exe)"},
            {"Connect to a Projector", R"(c:\Windows\System32\displayswitch.exe)"},
            {"Math Input Panel", R"(C:\Program Files\Common Files\Microsoft Shared\Ink\mip.exe)"},
            {"Notepad", R"(c:\Windows\System32\notepad.exe)"},
            {"Paint", R"(c:\Windows\System32\mspaint.exe)"},
            {"Remote Desktop Connection", R"(c:\Windows\System32\mstsc.exe)"},
            {"Snipping Tool", R"(c:\Windows\System32\SnippingTool.exe)"},
            {"Sound Recorder", R"(c:\Windows\System32\SoundRecorder.exe)"},
            {"Sticky Notes", R"(c:\Windows\System32\StikyNot.exe)"},
            {"Sync Center", R"(c:\Windows\System32\mobsync.exe)"},
            {"Windows Explorer", R"(c:\Windows\explorer.exe)"},
            {"WordPad", R"(C:\Program Files\Windows NT\Accessories\wordpad.exe)"},
            {nullptr, nullptr},
            {"Magnifier", R"(c:\Windows\System32\magnify.exe)"},
            {"Narrator", R"(c:\Windows\System32\narrator.exe)"},
            {"On-Screen Keyboard", R"(c:\Windows\System32\osk.exe)"},
            {nullptr, nullptr},
            {"Character Map", R"(c:\Windows\System32\charmap.exe)"},
            {"Disk Cleanup", R"(c:\Windows\System32\cleanmgr.exe)"},
            {"Disk Defragmenter", R"(c:\Windows\System32\dfrgui.exe)"},
            {"Private Character Editor", R"(c:\Windows\System32\eudcedit.exe)"},
            {"System Information", R"(c:\Windows\System32\msinfo32.exe)"},
            {"System Restore", R"(c:\Windows\System32\rstrui.exe)"},
            {"Windows Easy Transfer Reports", R"(c:\Windows\System32\postmig.exe)"},
            {"Windows Easy Transfer", R"(c:\Windows\System32\migwiz\migwiz.exe)"},
            {nullptr, nullptr},
            {"Personalize Handwriting Recognition",
             R"(c:\Program Files\Common Files\Microsoft Shared\Ink\ShapeCollector.exe)"},
            {"Tablet PC Input Panel",
             R"(c:\Program Files\Common Files\Microsoft Shared\Ink\TabTip.exe)"},
            {"Windows Journal", R"(c:\Program Files\Windows Journal\Journal.exe)"},
            {nullptr, nullptr},
            {"Windows PowerShell ISE",
             R"(c:\Windows\System32\WindowsPowerShell\v1.0\PowerShell_ISE.exe)"},
            {"Windows PowerShell", R"(c:\Windows\System32\WindowsPowerShell\v1.0\powershell.exe)"},
        };
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        // Both lists must hold the same 34 entries and show 23 at a time.
        for (QComboBox* list : {demos().ComboBox3, demos().ComboBox4}) {
            QCOMPARE(list->count(), int(std::size(design)));
            QCOMPARE(list->maxVisibleItems(), 23);
            for (int i = 0; i < list->count(); ++i) {
                const QString entry = design[i].entry ? QLatin1String(design[i].entry) : Separator;
                QCOMPARE(list->itemText(i), entry);
                // Chosen as the user does, with Execute on: the entry's own program starts.
                f.shell.calls.clear();
                list->setCurrentIndex(i);
                emit list->activated(i);
                QStringList started;
                for (const RecordingShell::Record& call : std::as_const(f.shell.calls))
                    started << call.target;
                const QStringList expected =
                    design[i].path ? QStringList{QLatin1String(design[i].path)} : QStringList{};
                QVERIFY2(started == expected, qPrintable(entry + ": " + started.join(", ")));
            }
        }
        // The edits only mirror the lists and cannot be typed into.
        QVERIFY(demos().Edit3->isReadOnly() && demos().Edit4->isReadOnly());
    }

    // The snippet and colouring must be the same whatever the mode; only the shell call depends on
    // it.
    void notepadInFirstList_data() {
        QTest::addColumn<bool>("executeMode");
        QTest::newRow("Execute off") << false;
        QTest::newRow("Execute on") << true;
    }
    void notepadInFirstList() {
        QFETCH(bool, executeMode);
        TForm_Home* home = f.home;
        home->Label7Click();
        // Shows the author panel and puts Paint in the second list first, so the test can check
        // that choosing from the first list hides one and resets the other.
        f.home->shellDemonstrations->Button18Click(); // author panel shown
        choose(demos().ComboBox4, QStringLiteral("Paint"));
        if (executeMode)
            home->BitBtn6Click();
        f.shell.calls.clear();

        choose(demos().ComboBox3, QStringLiteral("Notepad"));
        QCOMPARE(demos().Edit3->text(), QStringLiteral("Notepad"));
        QCOMPARE(demos().ComboBox4->currentText(), Placeholder2);
        QCOMPARE(demos().Edit4->text(), Placeholder2);
        QCOMPARE(home->displays().front(), home->RichEdit1);
        QVERIFY(home->AuthorInfo->isHidden());
        QCOMPARE(home->Label1->text(), ShellApi);
        QCOMPARE(home->RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Two lines: a comment and a ShellExecute call whose parts are coloured as comment,
        // literal, plain and navy runs.
        QCOMPARE(linesOf(home->RichEdit1).size(), 2);
        QCOMPARE(runsOf(home->RichEdit1, 0),
                 QList<Run>{comment("   //Open \"Notepad\" in your default program")});
        const QList<Run> call{plain("   ShellExecute(Handle, "),
                              literal("'open'"),
                              plain(", "),
                              literal("'" + NotepadPath + "'"),
                              plain(","),
                              navy(" nil"),
                              plain(","),
                              navy(" nil"),
                              plain(", SW_SHOWNORMAL);")};
        QCOMPARE(runsOf(home->RichEdit1, 1), call);
        // The cursor is back at the start, so the top of the snippet is what shows.
        QCOMPARE(home->RichEdit1->textCursor().position(), 0);

        QList<RecordingShell::Record> expected;
        if (executeMode)
            expected << RecordingShell::shellOpened(home, QStringLiteral("open"), NotepadPath,
                                                    QString(), QString(), 1);
        QCOMPARE(f.shell.calls, expected);
        QCOMPARE(f.messages.messages, QStringList());
    }

    // Each row pairs a wait result from the recording shell with the messages expected; an
    // unfinished wait shows nothing, and with Execute off nothing runs.
    void notepadInSecondList_data() {
        QTest::addColumn<bool>("executeMode");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("shown");
        using R = Shell::WaitResult;
        QTest::newRow("Execute off") << false << int(R::Ended) << QStringList();
        QTest::newRow("ended") << true << int(R::Ended) << QStringList{"Notepad terminated"};
        QTest::newRow("not started")
            << true << int(R::NotStarted) << QStringList{"Error starting Notepad!"};
        QTest::newRow("still running") << true << int(R::NotEnded) << QStringList();
    }
    // The second list shows the longer ShellExecuteEx snippet with a visible scroll bar and starts
    // the program with a wait.
    void notepadInSecondList() {
        QFETCH(bool, executeMode);
        QFETCH(int, result);
        QFETCH(QStringList, shown);
        TForm_Home* home = f.home;
        home->Label7Click();
        choose(demos().ComboBox3, QStringLiteral("Paint"));
        if (executeMode)
            home->BitBtn6Click();
        f.shell.calls.clear();
        f.shell.waitResult = Shell::WaitResult(result);

        choose(demos().ComboBox4, QStringLiteral("Notepad"));
        QCOMPARE(demos().ComboBox3->currentText(), Placeholder1);
        QCOMPARE(demos().Edit3->text(), Placeholder1);
        QCOMPARE(demos().Edit4->text(), QStringLiteral("Notepad"));
        QCOMPARE(home->Label1->text(), ShellApi);
        QCOMPARE(home->RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QStringList expectedLines{
            "   //Open \"Notepad\" in your default program with expanded code",
            "   Var",
            "      SEInfo :  TShellExecuteInfo;",
            "      ExitCode :  DWORD;",
            "      ExecuteFile : String;",
            "   begin",
            "    //The Application Location is stored into the \"ExecuteFile\" String",
            "    ExecuteFile := '" + NotepadPath + "';",
            "",
            "    FillChar(SEInfo, SizeOf(SEInfo), 0);",
            "    SEInfo.cbSize := SizeOf(TShellExecuteInfo);",
            "",
            "    with SEInfo do",
            "    begin",
            "      fMask := SEE_MASK_NOCLOSEPROCESS;",
            "      Wnd := Application.Handle;",
            "      lpFile := PChar(ExecuteFile);",
            "",
            "      nShow := SW_SHOWNORMAL;",
            "    end;",
            "",
            "    if ShellExecuteEx(@SEInfo) then",
            "    begin",
            "      repeat",
            "        Application.ProcessMessages;",
            "        GetExitCodeProcess(SEInfo.hProcess, ExitCode);",
            "      until (ExitCode <> STILL_ACTIVE) or Application.Terminated;",
            "      //If the Application is Terminated/Closed, then an terminated message is shown",
            "      ShowMessage('Notepad terminated!');",
            "    end",
            "    //If the Application fails to Execute, then an error message is shown",
            "    else ShowMessage('Error starting Notepad!');",
            "end;"};
        QCOMPARE(linesOf(home->RichEdit1), expectedLines);
        // Runs are checked by index counted from zero, on the ExecuteFile declaration, the
        // FillChar line, the until line, the error comment and the else branch.
        QCOMPARE(runsOf(home->RichEdit1, 4),
                 (QList<Run>{plain("      ExecuteFile "), keyword(": String"), plain(";")}));
        QCOMPARE(runsOf(home->RichEdit1, 9),
                 (QList<Run>{plain("    FillChar(SEInfo, SizeOf(SEInfo), "), literal("0"),
                             plain(");")}));
        QCOMPARE(runsOf(home->RichEdit1, 26),
                 (QList<Run>{keyword("      until"), plain(" (ExitCode <> STILL_ACTIVE) "),
                             keyword("or"), plain(" Application.Terminated;")}));
        QCOMPARE(runsOf(home->RichEdit1, 30),
                 QList<Run>{comment(
                     "    //If the Application fails to Execute, then an error message is shown")});
        QCOMPARE(runsOf(home->RichEdit1, 31),
                 (QList<Run>{keyword("    else "), plain("ShowMessage("),
                             literal("'Error starting Notepad!'"), plain(");")}));

        QList<RecordingShell::Record> expected;
        // A single open-and-wait record whatever the result; the result only changes the message.
        if (executeMode)
            expected << RecordingShell::openedAndWaited(home, NotepadPath, QString(), QString(), 1);
        QCOMPARE(f.shell.calls, expected);
        QCOMPARE(f.messages.messages, shown);
    }

    // A second start from the second list runs its own wait inside the first;
    // each message names the program its wait started.
    void nestedWait() {
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        f.shell.calls.clear();
        // The hook runs while Notepad is being waited for and clears itself first, so the nested
        // Paint start does not start Paint again inside its own wait.
        f.shell.whileWaiting = [this] {
            f.shell.whileWaiting = nullptr;
            choose(demos().ComboBox4, QStringLiteral("Paint"));
        };
        choose(demos().ComboBox4, QStringLiteral("Notepad"));
        const QList<RecordingShell::Record> expected{
            RecordingShell::openedAndWaited(home, NotepadPath, QString(), QString(), 1),
            RecordingShell::openedAndWaited(home, PaintPath, QString(), QString(), 1)};
        QCOMPARE(f.shell.calls, expected);
        // Paint's wait ends inside Notepad's, so its message comes first, and the last chosen
        // accessory stays Paint.
        QCOMPARE(f.messages.messages, (QStringList{"Paint terminated", "Notepad terminated"}));
        QCOMPARE(demos().AccessoryName, QStringLiteral("Paint"));
    }

    void separatorStartsNothing_data() {
        QTest::addColumn<bool>("firstList");
        QTest::newRow("first list") << true;
        QTest::newRow("second list") << false;
    }
    // Notepad is chosen first, so the test can check that a separator keeps the previous
    // accessory, clears the display and starts nothing.
    void separatorStartsNothing() {
        QFETCH(bool, firstList);
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        choose(demos().ComboBox3, QStringLiteral("Notepad"));
        f.shell.calls.clear();

        QComboBox* list = firstList ? demos().ComboBox3 : demos().ComboBox4;
        // Index 18 and index 27 are both separators, and both lists hold the same entries, so
        // either index is a separator in either list.
        list->setCurrentIndex(firstList ? 18 : 27);
        emit list->activated(list->currentIndex());
        QCOMPARE(home->RichEdit1->toPlainText(), QString());
        QCOMPARE(home->Label1->text(), QString(169, QLatin1Char('.')));
        QCOMPARE(home->RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(f.shell.calls, none());
        QCOMPARE(f.messages.messages, QStringList());
        QCOMPARE(demos().AccessoryName, QStringLiteral("Notepad"));
        QCOMPARE(demos().AccessoryPath, NotepadPath);
        QCOMPARE((firstList ? demos().Edit3 : demos().Edit4)->text(), Separator);
    }

    // Typing a whole entry name into a list is one choice: one start, although
    // the list's field loses the focus to the display and the list then
    // reports the entry as chosen.
    void typedEntryStartsOnce_data() {
        QTest::addColumn<bool>("firstList");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Paint in the first list") << true << "Paint";
        QTest::newRow("Notepad in the second list") << false << "Notepad";
    }
    void typedEntryStartsOnce() {
        QFETCH(bool, firstList);
        QFETCH(QString, entry);
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        // Focus can only be set and tracked when the home window is active, so the test waits for
        // that first.
        QVERIFY(QTest::qWaitForWindowActive(home));
        QComboBox* list = firstList ? demos().ComboBox3 : demos().ComboBox4;
        list->lineEdit()->clear();
        list->lineEdit()->setFocus();
        QVERIFY(list->lineEdit()->hasFocus());
        f.shell.calls.clear();
        f.messages.messages.clear();

        // Typing the full name makes one choice: the first list gives a plain open, the second an
        // open with a wait and its terminated message.
        QTest::keyClicks(list->lineEdit(), entry);
        const QString path = firstList ? PaintPath : NotepadPath;
        const QList<RecordingShell::Record> expected{
            firstList ? RecordingShell::shellOpened(home, QStringLiteral("open"), path, QString(),
                                                    QString(), 1)
                      : RecordingShell::openedAndWaited(home, path, QString(), QString(), 1)};
        QCOMPARE(f.shell.calls, expected);
        QCOMPARE(f.messages.messages,
                 firstList ? QStringList() : QStringList{entry + QStringLiteral(" terminated")});
        // The line edit has lost focus to the display, which must not cause a second start.
        QVERIFY(!list->lineEdit()->hasFocus());
        QCOMPARE(demos().AccessoryName, entry);
        QCOMPARE((firstList ? demos().Edit3 : demos().Edit4)->text(), entry);

        // Leaving the display again reports nothing new.
        list->setFocus();
        home->RichEdit1->setFocus();
        QCOMPARE(f.shell.calls, expected);
    }

    // Every keystroke in a list is a change; text that names no entry shows
    // no snippet and starts nothing, not even the accessory chosen before.
    void typedTextStartsNothing_data() {
        QTest::addColumn<bool>("firstList");
        QTest::newRow("first list") << true;
        QTest::newRow("second list") << false;
    }
    // Paint is chosen first, then "Note" is typed; it names no entry, so the edit mirrors the text
    // while the snippet, the calls and the chosen accessory stay as they were.
    void typedTextStartsNothing() {
        QFETCH(bool, firstList);
        TForm_Home* home = f.home;
        home->Label7Click();
        home->BitBtn6Click();
        QComboBox* list = firstList ? demos().ComboBox3 : demos().ComboBox4;
        choose(list, QStringLiteral("Paint"));
        const QString snippet = home->RichEdit1->toPlainText();
        f.shell.calls.clear();
        f.messages.messages.clear();

        list->lineEdit()->clear();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("Note"));
        QCOMPARE((firstList ? demos().Edit3 : demos().Edit4)->text(), QStringLiteral("Note"));
        QCOMPARE(f.shell.calls, none());
        QCOMPARE(f.messages.messages, QStringList());
        QCOMPARE(home->RichEdit1->toPlainText(), snippet);
        QCOMPARE(demos().AccessoryName, QStringLiteral("Paint"));
        QCOMPARE(demos().AccessoryPath, PaintPath);
    }
};

// The environment is prepared before QApplication is constructed, as in the picture window test.
int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    ShellDemonstrationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_demonstrations.moc"
