#include "core/SettingsFile.h"
#include "support/FolderGuards.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using SettingsFile::StartState;

Q_DECLARE_METATYPE(SettingsFile::StartState)

class TestSettingsFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path;

private slots:
    void init() {
        QVERIFY(dir.isValid());
        path = dir.filePath(QStringLiteral("Settings.txt"));
        QFile::remove(path);
    }

    // Only the first line counts, compared with "1" and "0" exactly.
    void firstLineDecides_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<StartState>("expected");
        QTest::newRow("first-start file") << QByteArray("1\r\n0\r\n") << StartState::Maximised;
        QTest::newRow("saved 0") << QByteArray("0\r\n") << StartState::Normal;
        QTest::newRow("saved 1") << QByteArray("1\r\n") << StartState::Maximised;
        QTest::newRow("no line end") << QByteArray("1") << StartState::Maximised;
        QTest::newRow("LF only") << QByteArray("0\n1\n") << StartState::Normal;
        QTest::newRow("CR only") << QByteArray("1\r0") << StartState::Maximised;
        QTest::newRow("empty file") << QByteArray() << StartState::Unchanged;
        QTest::newRow("empty first line") << QByteArray("\r\n1\r\n") << StartState::Unchanged;
        QTest::newRow("2") << QByteArray("2\r\n") << StartState::Unchanged;
        QTest::newRow("trailing blank") << QByteArray("1 \r\n") << StartState::Unchanged;
        QTest::newRow("leading blank") << QByteArray(" 0\r\n") << StartState::Unchanged;
        QTest::newRow("10") << QByteArray("10\r\n") << StartState::Unchanged;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "1\r\n")
                                         << StartState::Unchanged;
        QTest::newRow("NUL after 1") << QByteArray("1\0\r\n", 4) << StartState::Unchanged;
    }
    void firstLineDecides() {
        QFETCH(QByteArray, content);
        QFETCH(StartState, expected);
        QCOMPARE(SettingsFile::startStateOf(content), expected);
        writeFile(path, content);
        const SettingsFile::ReadResult read = SettingsFile::read(path);
        QVERIFY(!read.failure.failed());
        QCOMPARE(read.state, expected);
    }

    // A first line longer than what is read at once still counts as neither.
    void longFirstLine() {
        writeFile(path, "1" + QByteArray(10000, ' ') + "\r\n");
        QCOMPARE(SettingsFile::read(path).state, StartState::Unchanged);
    }

    void missingFileCannotBeRead() {
        const SettingsFile::ReadResult read = SettingsFile::read(path);
        QCOMPARE(read.failure.kind, SettingsFile::Failure::Open);
        QCOMPARE(read.failure.path, path);
        QVERIFY(!read.failure.reason.isEmpty());
    }

    void firstStartCreatesTwoLines() {
        QVERIFY(!SettingsFile::createIfMissing(path).failed());
        QCOMPARE(contentOf(path), QByteArray("1\r\n0\r\n"));
    }

    void existingFileIsNotRecreated() {
        writeFile(path, "2\r\n");
        QVERIFY(!SettingsFile::createIfMissing(path).failed());
        QCOMPARE(contentOf(path), QByteArray("2\r\n"));
    }

    // Saving replaces the whole file with one line.
    void saveWritesOneLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file, unchecked") << QByteArray() << false << QByteArray("0\r\n");
        QTest::newRow("no file, checked") << QByteArray() << true << QByteArray("1\r\n");
        QTest::newRow("first-start file, unchecked")
            << QByteArray("1\r\n0\r\n") << false << QByteArray("0\r\n");
        QTest::newRow("long file, checked") << QByteArray(5000, 'x') << true << QByteArray("1\r\n");
    }
    void saveWritesOneLine() {
        QFETCH(QByteArray, before);
        QFETCH(bool, maximised);
        QFETCH(QByteArray, after);
        if (!before.isEmpty())
            writeFile(path, before);
        QVERIFY(!SettingsFile::save(path, maximised).failed());
        QCOMPARE(contentOf(path), after);
        // Nothing else is left in the folder: no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Settings.txt")});
    }

    void saveInAMissingFolderFails() {
        const QString nowhere = dir.filePath(QStringLiteral("no such folder/Settings.txt"));
        const SettingsFile::Failure failure = SettingsFile::save(nowhere, true);
        QCOMPARE(failure.kind, SettingsFile::Failure::Create);
        QCOMPARE(failure.path, nowhere);
        QVERIFY(!failure.reason.isEmpty());
    }

    void saveInAnUnwritableFolderKeepsTheOldFile() {
        writeFile(path, "1\r\n0\r\n");
        UnwritableFolder guard(dir.path());
        if (guard.writable())
            QSKIP("this folder cannot be made unwritable here");
        QCOMPARE(SettingsFile::save(path, false).kind, SettingsFile::Failure::Create);
        QCOMPARE(contentOf(path), QByteArray("1\r\n0\r\n"));
        QCOMPARE(SettingsFile::createIfMissing(dir.filePath(QStringLiteral("Other.txt"))).kind,
                 SettingsFile::Failure::Create);
    }

    // A read-only settings file: the system's reason, and the file as it was.
    void saveOverAReadOnlyFileGivesTheSystemsReason() {
        writeFile(path, "1\r\n0\r\n");
        UnwritableFile locked(path);
        if (locked.systemReason().isEmpty())
            QSKIP("neither permissions nor the immutable flag stop this user");
        const SettingsFile::Failure failure = SettingsFile::save(path, false);
        QCOMPARE(failure.kind, SettingsFile::Failure::Create);
        QCOMPARE(failure.reason, locked.systemReason());
        QCOMPARE(contentOf(path), QByteArray("1\r\n0\r\n"));
    }

#ifdef Q_OS_LINUX
    // A write that fails part-way (here: a file-size limit of one byte, as a
    // full disk would) leaves the old file as it was.
    void failureDuringSaveKeepsTheOldFile() {
        writeFile(path, "0\r\n");
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        tiny.rlim_cur = 1;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tiny) == 0);
        const SettingsFile::Failure failure = SettingsFile::save(path, true);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(failure.kind, SettingsFile::Failure::Create);
        QVERIFY(!failure.reason.isEmpty());
        QCOMPARE(contentOf(path), QByteArray("0\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Settings.txt")});
    }
#endif

    void screenSizeRule_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("maximise");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << true;
        QTest::newRow("768 x 1024") << QSize(768, 1024) << false;
        QTest::newRow("1024 x 767") << QSize(1024, 767) << false;
        QTest::newRow("1025 x 768") << QSize(1025, 768) << false;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
        QTest::newRow("800 x 600") << QSize(800, 600) << false;
    }
    void screenSizeRule() {
        QFETCH(QSize, screen);
        QFETCH(bool, maximise);
        QCOMPARE(SettingsFile::screenAsksMaximised(screen), maximise);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
