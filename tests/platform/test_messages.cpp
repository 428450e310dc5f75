#include "support/RecordingMessages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void fileErrors_data();
    void fileErrors();
    void boxesFitTheTitle_data();
    void boxesFitTheTitle();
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

void TestMessages::boxesFitTheTitle_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("Correct") << false << QStringLiteral("Correct") << false;
    QTest::newRow("incorrect") << false << QStringLiteral("incorrect") << false;
    QTest::newRow("Coming Soon!") << false << QStringLiteral("Coming Soon!") << false;
    QTest::newRow("version") << false << QStringLiteral("Version: 4.3.2") << false;
    QTest::newRow("long message")
        << false
        << QStringLiteral("The text holds characters that the file's original encoding cannot "
                          "store, so it was saved as UTF-8.")
        << true;
    QTest::newRow("error box") << true << QStringLiteral("Cannot open file \"a\". b") << false;
}

// The platform's boxes: the text, one OK button, the application's title, and
// at least wide enough for that title to show whole in a title bar that also
// holds the window's picture and buttons. Window managers centre the title,
// so it needs the room of three buttons on each side.
void TestMessages::boxesFitTheTitle() {
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QApplication::setApplicationName(QStringLiteral("Codalune"));
    QString title, shownText;
    int buttons = 0;
    QSize size, textSize;
    int least = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        shownText = box->text();
        buttons = int(box->findChild<QDialogButtonBox*>()->buttons().size());
        size = box->size();
        textSize = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->size();
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        least = QFontMetrics(titleFont).horizontalAdvance(title) +
                6 * box->style()->pixelMetric(QStyle::PM_TitleBarButtonSize, nullptr, box);
        box->accept();
    });
    if (error)
        Messages::instance().showError(text);
    else
        Messages::message(text);
    QCOMPARE(title, QStringLiteral("Codalune"));
    QCOMPARE(shownText, text);
    QCOMPARE(buttons, 1);
    QVERIFY2(
        size.width() >= least,
        qPrintable(QStringLiteral("%1 px for a title needing %2 px").arg(size.width()).arg(least)));
    // A short text still shows whole on one line.
    if (!wraps)
        QVERIFY(textSize.width() >= QFontMetrics(QApplication::font()).horizontalAdvance(text));
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
