#include "platform/ShellDesktop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using WaitResult = Shell::WaitResult;
Q_DECLARE_METATYPE(WaitResult)

namespace {

// Table texts name the current folder and the test's own folder by tokens.
QString resolve(QString text, const QString& dir) {
    return text.replace(QLatin1String("{cwd}"), QDir::currentPath())
        .replace(QLatin1String("{dir}"), dir);
}

} // namespace

class TestShellDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runsNoWindowsPrograms();
    void targetUrl_data();
    void targetUrl();
    void planOpen_data();
    void planOpen();
    void openAndWait_data();
    void openAndWait();
    void waitSleepsUntilTheProgramEnds();
    // Last: quitting leaves the application unable to run event loops.
    void quittingEndsTheWaitAndLeavesTheProgramRunning();

private:
    QString script(const QString& name, const QByteArray& body);

    QTemporaryDir dir_;
};

void TestShellDesktop::initTestCase() {
    QVERIFY(dir_.isValid());
    QFile program(dir_.filePath(QStringLiteral("tool")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
    QFile document(dir_.filePath(QStringLiteral("notes.txt")));
    QVERIFY(document.open(QIODevice::WriteOnly));
}

// Off Windows the demonstrations show Windows programs and taskbar calls
// instead of running them.
void TestShellDesktop::runsNoWindowsPrograms() {
    QVERIFY(!ShellDesktop().runsWindowsPrograms());
}

void TestShellDesktop::targetUrl_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        const char* target;
        const char* folder;
        bool local;
        const char* expected;
    } rows[] = {
        {"www address goes to http", "www.example.com/path", "", false,
         "http://www.example.com/path"},
        {"www in capitals", "WWW.Example.com", "", false, "http://WWW.Example.com"},
        {"web address kept", "https://example.com/a?b=c", "", false, "https://example.com/a?b=c"},
        {"mail link kept", "mailto:someone@example.com?subject=Hi&body=Hello", "", false,
         "mailto:someone@example.com?subject=Hi&body=Hello"},
        {"relative file in the current folder", "test.docx", "", true, "{cwd}/test.docx"},
        {"backslashes separate folders", "New Folder\\test.txt", "", true,
         "{cwd}/New Folder/test.txt"},
        {"relative file joined with the folder", "notes.txt", "/srv/docs", true,
         "/srv/docs/notes.txt"},
        {"relative folder under the current folder", "notes.txt", "docs", true,
         "{cwd}/docs/notes.txt"},
        {"parent folder resolved", "../x.txt", "/srv/docs", true, "/srv/x.txt"},
        {"empty target is the current folder", "", "", true, "{cwd}"},
        {"empty target with a folder is that folder", "", "/srv/docs", true, "/srv/docs"},
        {"absolute path kept as it is", "/tmp/a b#c.txt", "/srv", true, "/tmp/a b#c.txt"},
        // A drive path stays a path of its own, written as Qt writes it here.
        {"drive letter is not a scheme", "C:\\Windows\\notepad.exe", "/srv", true,
         "/C:/Windows/notepad.exe"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.target)
                                << QString::fromLatin1(row.folder) << row.local
                                << QString::fromLatin1(row.expected);
}

void TestShellDesktop::targetUrl() {
    QFETCH(QString, target);
    QFETCH(QString, folder);
    QFETCH(bool, local);
    QFETCH(QString, expected);

    const QUrl url = ShellDesktop::targetUrl(target, folder);
    if (local) {
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), resolve(expected, dir_.path()));
    } else {
        QCOMPARE(url, QUrl(expected));
    }
}

void TestShellDesktop::planOpen_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("workFolder");
    QTest::addColumn<QString>("url");

    using Plan = ShellDesktop::OpenPlan;
    const struct {
        const char* name;
        const char* verb;
        const char* target;
        const char* parameters;
        const char* folder;
        Plan::Kind kind;
        const char* program;
        QStringList arguments;
        const char* workFolder;
        const char* url;
    } rows[] = {
        {"program started with its parameters",
         "open",
         "{dir}/tool",
         "test.bat \"two words\"",
         "",
         Plan::StartProgram,
         "{dir}/tool",
         {"test.bat", "two words"},
         "{cwd}",
         ""},
        {"no verb opens as well",
         "",
         "{dir}/tool",
         "",
         "",
         Plan::StartProgram,
         "{dir}/tool",
         {},
         "{cwd}",
         ""},
        {"verb in capitals",
         "Open",
         "{dir}/tool",
         "",
         "",
         Plan::StartProgram,
         "{dir}/tool",
         {},
         "{cwd}",
         ""},
        {"program found and started in the folder",
         "open",
         "tool",
         "",
         "{dir}",
         Plan::StartProgram,
         "{dir}/tool",
         {},
         "{dir}",
         ""},
        {"document opened by its address",
         "open",
         "{dir}/notes.txt",
         "",
         "",
         Plan::OpenUrl,
         "",
         {},
         "",
         "file://{dir}/notes.txt"},
        {"missing file opened by its address",
         "open",
         "{dir}/missing",
         "",
         "",
         Plan::OpenUrl,
         "",
         {},
         "",
         "file://{dir}/missing"},
        {"web address opened",
         "open",
         "www.example.com",
         "",
         "",
         Plan::OpenUrl,
         "",
         {},
         "",
         "http://www.example.com"},
        {"other verbs do nothing",
         "print",
         "{dir}/notes.txt",
         "",
         "",
         Plan::Ignore,
         "",
         {},
         "",
         ""},
    };
    for (const auto& row : rows) {
        const auto text = [this](const char* s) {
            return resolve(QString::fromUtf8(s), dir_.path());
        };
        QTest::newRow(row.name) << text(row.verb) << text(row.target) << text(row.parameters)
                                << text(row.folder) << int(row.kind) << text(row.program)
                                << row.arguments << text(row.workFolder) << text(row.url);
    }
}

void TestShellDesktop::planOpen() {
    QFETCH(QString, verb);
    QFETCH(QString, target);
    QFETCH(QString, parameters);
    QFETCH(QString, folder);
    QFETCH(int, kind);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, workFolder);
    QFETCH(QString, url);

    const ShellDesktop::OpenPlan plan = ShellDesktop::planOpen(verb, target, parameters, folder);
    QCOMPARE(int(plan.kind), kind);
    if (plan.kind == ShellDesktop::OpenPlan::StartProgram) {
        QCOMPARE(plan.program, program);
        QCOMPARE(plan.arguments, arguments);
        QCOMPARE(plan.folder, workFolder);
    }
    if (plan.kind == ShellDesktop::OpenPlan::OpenUrl)
        QCOMPARE(plan.url, QUrl(url));
}

QString TestShellDesktop::script(const QString& name, const QByteArray& body) {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    return file.fileName();
}

void TestShellDesktop::openAndWait_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<WaitResult>("result");
    QTest::newRow("Windows program path fails to start")
        << R"(c:\Windows\System32\notepad.exe)" << WaitResult::NotStarted;
    QTest::newRow("missing program fails to start")
        << "{dir}/missing.exe" << WaitResult::NotStarted;
    QTest::newRow("program that ends") << "{dir}/tool" << WaitResult::Ended;
}

void TestShellDesktop::openAndWait() {
    QFETCH(QString, target);
    QFETCH(WaitResult, result);
    ShellDesktop shell;
    QCOMPARE(shell.openAndWait(nullptr, resolve(target, dir_.path()), QString(), QString(),
                               Shell::SW_SHOWNORMAL),
             result);
}

// The wait must not keep a processor core busy while the program runs: the
// event loop wakes for events, not over and over.
void TestShellDesktop::waitSleepsUntilTheProgramEnds() {
    const QString sleeper = script(QStringLiteral("sleeper"), "sleep 0.6");
    ShellDesktop shell;
    int wakeUps = 0;
    const QMetaObject::Connection counting =
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                [&wakeUps] { ++wakeUps; });
    QElapsedTimer wall;
    wall.start();
    QCOMPARE(shell.openAndWait(nullptr, sleeper, QString(), QString(), Shell::SW_SHOWNORMAL),
             WaitResult::Ended);
    disconnect(counting);
    QVERIFY(wall.elapsed() >= 500);
    QVERIFY2(wakeUps < 100, qPrintable(QStringLiteral("%1 wake-ups").arg(wakeUps)));
}

void TestShellDesktop::quittingEndsTheWaitAndLeavesTheProgramRunning() {
    const QString marker = dir_.filePath(QStringLiteral("outlived"));
    const QString lingerer =
        script(QStringLiteral("lingerer"), "sleep 0.5; touch '" + marker.toUtf8() + "'");
    ShellDesktop shell;
    // What quit() does in a running application; the test runs no main loop.
    QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(0); });
    QCOMPARE(shell.openAndWait(nullptr, lingerer, QString(), QString(), Shell::SW_SHOWNORMAL),
             WaitResult::NotEnded);
    QVERIFY(!QFile::exists(marker));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
}

QTEST_MAIN(TestShellDesktop)
#include "test_shell_desktop.moc"
