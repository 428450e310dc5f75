#include "support/RecordingMessages.h"

#include <QTest>

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void fileErrors_data();
    void fileErrors();
};

void TestMessages::fileErrors_data() {
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cannot open")
        << false << QStringLiteral("C:\\Codalune\\Code Examples\\Missing.txt")
        << QStringLiteral("The system cannot find the file specified")
        << QStringLiteral("Cannot open file \"C:\\Codalune\\Code Examples\\Missing.txt\". "
                          "The system cannot find the file specified");
    QTest::newRow("cannot create")
        << true << QStringLiteral("/read-only/test.pas") << QStringLiteral("Access is denied")
        << QStringLiteral("Cannot create file \"/read-only/test.pas\". Access is denied");
    QTest::newRow("percent signs in the path stay as they are")
        << false << QStringLiteral("50%2 off %1.txt") << QStringLiteral("No such file")
        << QStringLiteral("Cannot open file \"50%2 off %1.txt\". No such file");
}

void TestMessages::fileErrors() {
    QFETCH(bool, create);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(QString, expected);

    RecordingMessages shown;
    if (create)
        Messages::cannotCreate(path, reason);
    else
        Messages::cannotOpen(path, reason);
    QCOMPARE(shown.errors, QStringList{expected});
    QVERIFY(shown.messages.isEmpty());
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
