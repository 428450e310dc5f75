// Run by test_install as a copy beside the installed executable, from another
// current folder: it looks for the content and the browser plugin through the
// same code the application uses, so it sees what the installed application sees.
#include "core/ContentPaths.h"
#include "widgets/WebDisplay.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

class InstalledProbe : public QObject {
    Q_OBJECT
private slots:
    void contentRootIsTheSharedFolder() {
        const QString root = QDir::fromNativeSeparators(ContentPaths::contentRoot());
        QCOMPARE(root,
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/codalune") +
                     "/");
    }

    void contentFilesAreFound_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("code example")
            << ContentPaths::codeExampleRelativePath("A global exception handler     (VCL)");
        QTest::newRow("rtl entry, doubled separator")
            << ContentPaths::rtlSnippetRelativePath("AnsiPos");
        QTest::newRow("placeholder page") << QStringLiteral("Loading.html");
        QTest::newRow("text tutorial") << QStringLiteral("Tutorials/Hello World!     (VCL).htm");
        QTest::newRow("paper list") << QStringLiteral("Test Papers\\Grade 10\\stringgrid.txt");
        // The quick search reads a paper's statement from its source beside the PDF.
        QTest::newRow("paper source")
            << QStringLiteral("All Ireland Programming Olympiad\\Practice Paper 1 - Simulation.md");
        QTest::newRow("documentation") << QStringLiteral("Documentation Files\\License.txt");
        QTest::newRow("built sample document") << QStringLiteral("test.docx");
    }
    void contentFilesAreFound() {
        QFETCH(QString, relative);
        const QString path = ContentPaths::contentFile(relative);
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }

    void builtPapersAreInstalled() {
        const QString folder = ContentPaths::contentFile("All Ireland Programming Olympiad\\");
        QVERIFY2(!QDir(folder).entryList({"*.pdf"}, QDir::Files).isEmpty(), qPrintable(folder));
    }

    void webDisplayLoadsPluginAndShowsContentPage() {
        WebDisplay display;
        display.resize(400, 300);
        display.show();
        QSignalSpy finished(&display, &WebDisplay::loadFinished);
        QVERIFY2(display.navigate(ContentPaths::contentFile("Loading.html")),
                 "the browser plugin was not found");
        QVERIFY(finished.wait(60000));
        QVERIFY(display.isCreated());
        QCOMPARE(finished.last().first().toBool(), true);
    }
};

int main(int argc, char* argv[]) {
    // As the application does: the browser shares GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    InstalledProbe probe;
    return QTest::qExec(&probe, argc, argv);
}

#include "installed_probe.moc"
