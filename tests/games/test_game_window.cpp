#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "games/Unit_ProgrammingGames_SolveTheProblem.h"
#include "links/WebLinks.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/Controls.h"
#include "widgets/WebDisplay.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// A colour written as the design writes it, $BBGGRR.
QColor bgr(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

const QString Twelve(12, QLatin1Char(' '));

// The colour table as designed: name and the colour painted.
const struct {
    const char* name;
    quint32 colour;
} designColours[] = {{"clBlack", 0x000000},
                     {"clMaroon", 0x000080},
                     {"clGreen", 0x008000},
                     {"clOlive", 0x008080},
                     {"clNavy", 0x800000}};

// Records, with each message, the colour the mock client area shows at that moment.
class PaintWatchingMessages : public RecordingMessages {
public:
    QWidget* watched = nullptr;
    QList<QColor> shownBehind;
    void showMessage(const QString& text) override {
        const QImage image = watched->grab().toImage();
        shownBehind << image.pixelColor(image.rect().center());
        RecordingMessages::showMessage(text);
    }
};

// What the widget shows at a point (its centre unless given), children and text included.
QColor painted(QWidget* widget, QPoint at = {-1, -1}) {
    const QImage image = widget->grab().toImage();
    return image.pixelColor(at.x() < 0 ? image.rect().center() : at);
}

} // namespace

class GameWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    TForm9* game = nullptr;
    std::unique_ptr<PaintWatchingMessages> messages;

    template <typename T> T* find(QObject* in, const char* name) {
        T* widget = in->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }
    void submit(const QString& answer) {
        game->Edit1->setText(answer);
        QTest::mouseClick(game->Button1, Qt::LeftButton);
    }

private slots:
    void init() {
        app = std::make_unique<Application>();
        home = &app->home();
        game = static_cast<TForm9*>(home->sideWindow(QStringLiteral("Form9")));
        messages = std::make_unique<PaintWatchingMessages>();
        messages->watched = game->FormColor;
        app->start();
    }
    void cleanup() {
        messages.reset();
        app.reset();
    }

    void windowAsDesigned() {
        QVERIFY(!game->isVisible());
        QCOMPARE(game->windowTitle(), QStringLiteral("Programming Games - Solve the problem"));
        QCOMPARE(game->size(), QSize(794, 571));
        QVERIFY(game->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!game->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(game->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(game->font().pixelSize(), 11);
    }

    // Places at the design size, in the coordinates of each control's parent.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Panel10") << "Panel10" << QRect(0, 0, 794, 57);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(794 - 5 - 45, 5, 45, 45);
        QTest::newRow("Panel1") << "Panel1" << QRect(0, 57, 794, 31);
        QTest::newRow("ProblemName") << "ProblemName" << QRect(0, 88, 794, 31);
        QTest::newRow("ProblemDescription") << "ProblemDescription" << QRect(0, 119, 393, 401);
        QTest::newRow("Panel2") << "Panel2" << QRect(393, 119, 401, 401);
        QTest::newRow("Panel3") << "Panel3" << QRect(0, 520, 794, 51);
        QTest::newRow("Edit1") << "Edit1" << QRect(0, 0, 794 - 145, 51);
        QTest::newRow("Button1") << "Button1" << QRect(794 - 145, 0, 145, 51);
        // The mock window, inside 5 pixels of spacing: 391 by 391.
        QTest::newRow("Panel4") << "Panel4" << QRect(5, 5, 391, 33);
        QTest::newRow("Image1") << "Image1" << QRect(1, 1, 31, 31);
        QTest::newRow("Panel7") << "Panel7" << QRect(5, 391, 391, 5);
        QTest::newRow("Panel5") << "Panel5" << QRect(5, 38, 5, 353);
        QTest::newRow("Panel6") << "Panel6" << QRect(391, 38, 5, 353);
        QTest::newRow("FormColor") << "FormColor" << QRect(10, 38, 381, 353);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        home->Label147Click(); // shows the window, so its layout settles
        QTRY_COMPARE(find<QWidget>(game, qPrintable(name))->geometry(), rect);
    }

    void looks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("fontColour");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        const QColor white = bgr(0xFFFFFF), black = bgr(0x000000);
        QTest::newRow("Panel10") << "Panel10"
                                 << "   Programming Games" << bgr(0x550055) << white << 21 << true;
        QTest::newRow("Panel1") << "Panel1"
                                << "      Solve the problem" << bgr(0xA600A6) << white << 19
                                << true;
        QTest::newRow("ProblemName") << "ProblemName" << Twelve + "Change form color"
                                     << bgr(0xFFCEFF) << black << 16 << true;
        QTest::newRow("FormCaption") << "FormCaption"
                                     << "Form1" << QColor() << black << 13 << false;
    }
    void looks() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QColor, fontColour);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        home->Label147Click();
        auto* panel = find<ClickLabel>(game, qPrintable(name));
        QCOMPARE(panel->text(), caption);
        QVERIFY(panel->alignment() & Qt::AlignLeft);
        if (colour.isValid())
            QCOMPARE(painted(panel, {panel->width() - 60, 2}), colour); // clear of text
        QCOMPARE(panel->fontColor(), fontColour);
        QCOMPARE(panel->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(panel->font().pixelSize(), pixels);
        QCOMPARE(panel->font().bold(), bold);
    }

    void controlsAsDesigned() {
        home->Label147Click(); // laid out
        QCOMPARE(painted(game->Panel4), bgr(0xFFFFFF));
        for (QWidget* border : {game->Panel5, game->Panel6, game->Panel7})
            QCOMPARE(painted(border), bgr(0xB4B4B4)); // active border, at its default
        QVERIFY(!game->Image1->pixmap().isNull());
        QVERIFY(game->Image1->hasScaledContents());
        QVERIFY(!game->BitBtn1->icon().isNull());
        QCOMPARE(game->BitBtn1->cursor().shape(), Qt::PointingHandCursor);

        QVERIFY(game->ProblemDescription->isReadOnly());
        QCOMPARE(game->ProblemDescription->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(game->ProblemDescription->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(game->ProblemDescription->font().family(), QStringLiteral("@Microsoft YaHei UI"));
        QCOMPARE(game->ProblemDescription->font().pixelSize(), 16);
        const QPalette p = game->ProblemDescription->palette();
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight),
                 p.color(QPalette::Active, QPalette::Highlight));

        QCOMPARE(game->Edit1->placeholderText(), QStringLiteral("Enter Code..."));
        QCOMPARE(game->Edit1->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(game->Edit1->font().pixelSize(), 16);
        QCOMPARE(game->Button1->text(), QStringLiteral("Submit"));
        QCOMPARE(game->Button1->font().pixelSize(), 19);
        QCOMPARE(game->Button1->cursor().shape(), Qt::PointingHandCursor);
    }

    void entriesInTheLeftMenu() {
        auto* pageControl = find<QTabWidget>(home, "PageControl6");
        auto* quizzes = find<QWidget>(home, "TabSheet15");
        auto* solve = find<QWidget>(home, "TabSheet18");
        QCOMPARE(pageControl->currentWidget(), solve); // shown first
        QCOMPARE(pageControl->tabText(pageControl->indexOf(quizzes)), QStringLiteral("Quizzes"));
        QCOMPARE(pageControl->tabText(pageControl->indexOf(solve)),
                 QStringLiteral("Solve the problem"));
        auto* soon = find<ClickLabel>(quizzes, "Panel11");
        QCOMPARE(soon->text(), QStringLiteral("Coming Soon!"));
        QCOMPARE(soon->font().pixelSize(), 27);

        auto* panel = find<QWidget>(solve, "Panel12");
        auto* colour = find<ClickLabel>(panel, "Label147");
        auto* position = find<ClickLabel>(panel, "Label148");
        QCOMPARE(colour->text(), QStringLiteral("Change form color"));
        QCOMPARE(position->text(), QStringLiteral("Change form's Y and X coordinates"));
        home->leftMenu->Panel48Click(); // open the section, so the entries are laid out
        pageControl->setCurrentWidget(quizzes);
        pageControl->setCurrentWidget(solve);
        QTRY_VERIFY(colour->isVisible());
        QTRY_COMPARE(colour->pos(), QPoint(10, 5));
        QCOMPARE(position->pos(), QPoint(10, colour->geometry().bottom() + 1 + 5));
        for (ClickLabel* entry : {colour, position}) {
            QCOMPARE(entry->fontColor(), bgr(0xDE0000));
            QCOMPARE(entry->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(entry->font().pixelSize(), 16);
            QCOMPARE(entry->cursor().shape(), Qt::PointingHandCursor);
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(entry, &move);
            QCOMPARE(entry->fontColor(), bgr(0x003300));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(entry, &leave);
            QCOMPARE(entry->fontColor(), bgr(0xDE0000));
        }
    }

    // The entries travel with the page control that "Show All" borrows, and still start the game.
    void entriesOnTheFullPageList() {
        home->leftMenu->Button46Click();
        auto* list = find<QScrollArea>(home, "ScrollBox_ProgrammingGames");
        auto* entry = find<ClickLabel>(home, "Label148");
        QVERIFY(list->isAncestorOf(entry));
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(game->isVisible());
        QCOMPARE(game->ProblemName->text(), Twelve + "Change form's Y and X coordinates");
        home->BitBtn3Click();
        QVERIFY(!list->isAncestorOf(entry));
    }

    // The entries carry the shared link menu: a right-click records the caption
    // and shows the menu, whose commands find no link for them.
    void entriesCarryTheLinkMenuThatOpensNothing() {
        RecordingShell shell;
        home->leftMenu->Panel48Click();
        for (const char* name : {"Label147", "Label148"}) {
            auto* entry = find<ClickLabel>(home, name);
            QTRY_VERIFY(!entry->rect().isEmpty());
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                                    entry->mapToGlobal(QPoint(3, 3)));
            QCoreApplication::sendEvent(entry, &event);
            QVERIFY2(home->webLinks->OpenLinks->isVisible(), name);
            QCOMPARE(home->webLinks->recordedCaption(), entry->text());
            home->webLinks->OpenLinks->hide();
            home->webLinks->OpenLinkinApp1->trigger();
            home->webLinks->OpenLinkinyourdefaultapp1->trigger();
        }
        QCOMPARE(shell.calls.size(), 0);
        QVERIFY(!home->WebBrowser1->isCreated());
    }

    void colourProblemSetUp() {
        game->Edit1->setText(QStringLiteral("old answer"));
        game->ProblemDescription->setPlainText(QStringLiteral("old task\nsecond line"));
        home->leftMenu->Panel48Click(); // open the section
        auto* entry = find<ClickLabel>(home, "Label147");
        QTRY_VERIFY(!entry->rect().isEmpty());
        QTest::mouseClick(entry, Qt::LeftButton);
        QVERIFY(game->isVisible());
        QCOMPARE(game->ProblemName->text(), Twelve + "Change form color");
        QCOMPARE(game->Edit1->text(), QString());
        QVERIFY(home->DummyInt >= 0 && home->DummyInt <= 4);
        QCOMPARE(game->DummyStr1, QLatin1String(designColours[home->DummyInt].name));
        QCOMPARE(game->ProblemDescription->toPlainText(),
                 "You should change the form (Form_Home) color to \"" + game->DummyStr1 + "\"");
    }

    // Every row of the colour table, answered correctly: the colour is on screen
    // when "Correct" is shown; Edit1 keeps the answer.
    void correctColourAnswerPaintsFirst_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(designColours[i].name) << i;
    }
    void correctColourAnswerPaintsFirst() {
        QFETCH(int, index);
        home->Label147Click();
        home->DummyInt = index;
        game->DummyStr1 = QLatin1String(designColours[index].name);
        const QString answer = QStringLiteral("Form1.Color := %1;").arg(game->DummyStr1);
        submit(answer);
        QCOMPARE(messages->messages, QStringList{"Correct"});
        QCOMPARE(messages->shownBehind.value(0), bgr(designColours[index].colour));
        QCOMPARE(game->Edit1->text(), answer);
    }

    // A wrong answer leaves the colour; new problems of either kind leave it too.
    void paintedColourStays() {
        home->Label147Click();
        home->DummyInt = 2;
        game->DummyStr1 = QStringLiteral("clGreen");
        const QColor before = painted(game->FormColor);
        submit(QStringLiteral("Form1.Color := clLime;"));
        QCOMPARE(messages->messages, QStringList{"incorrect"});
        QCOMPARE(painted(game->FormColor), before);
        submit(QStringLiteral("FORM1.COLOR:=CLGREEN"));
        QCOMPARE(painted(game->FormColor), bgr(0x008000));
        home->Label148Click();
        QCOMPARE(painted(game->FormColor), bgr(0x008000));
        home->Label147Click();
        QCOMPARE(painted(game->FormColor), bgr(0x008000));
        game->close();
        QVERIFY(!game->isVisible());
        home->Label147Click();
        QVERIFY(game->isVisible());
        QCOMPARE(painted(game->FormColor), bgr(0x008000));
    }

    void positionProblem() {
        game->Edit1->setText(QStringLiteral("old answer"));
        home->Label148Click();
        QCOMPARE(game->ProblemName->text(), Twelve + "Change form's Y and X coordinates");
        QCOMPARE(game->Edit1->text(), QString());
        const int x = game->DummyInt1, y = game->DummyInt2;
        QVERIFY(x >= 0 && x <= 1279 && y >= 0 && y <= 1279);
        QCOMPARE(game->ProblemDescription->toPlainText(),
                 QStringLiteral("You should change the form's (Form_Home) X and Y coordinates "
                                "to (%1;%2)")
                     .arg(x)
                     .arg(y));
        const QColor before = painted(game->FormColor);
        // Judged each time against the same values.
        submit(QStringLiteral("Form1.Left := %1; Form1.Top := %2;").arg(x).arg(y));
        submit(QStringLiteral("Form1.Left := %1; Form1.Top := %2").arg(x).arg(y));
        submit(QStringLiteral("form1.position.x:=%1;form1.position.y:=%2;").arg(x).arg(y));
        submit(QString());
        QCOMPARE(messages->messages, QStringList({"Correct", "incorrect", "Correct", "incorrect"}));
        QCOMPARE(painted(game->FormColor), before);

        game->DummyInt1 = 425;
        game->DummyInt2 = 623;
        submit(QStringLiteral("Form1.Top := 623; Form1.Left := 425;"));
        submit(QStringLiteral("Form1.Left := 425; Form1.Top := 623;"));
        QCOMPARE(messages->messages.mid(4), QStringList({"incorrect", "Correct"}));
    }

    // Each click draws new values: a run does not repeat one problem.
    void newValuesEachTime() {
        QSet<QString> positions;
        QSet<int> colours;
        for (int i = 0; i < 100; ++i) {
            home->Label148Click();
            positions << QStringLiteral("%1;%2").arg(game->DummyInt1).arg(game->DummyInt2);
            home->Label147Click();
            colours << home->DummyInt;
        }
        QVERIFY(positions.size() > 90);
        QCOMPARE(colours.size(), 5);
    }

    // A new problem replaces the old one at once, in the open window.
    void newProblemReplacesTheOld() {
        home->Label148Click();
        game->Edit1->setText(QStringLiteral("Form1.Left := 1; Form1.Top := 2;"));
        home->Label147Click();
        QCOMPARE(game->Edit1->text(), QString());
        QCOMPARE(game->ProblemDescription->document()->blockCount(), 1);
        QVERIFY(game->ProblemDescription->toPlainText().contains(game->DummyStr1));
        submit(QStringLiteral("Form1.Left := %1; Form1.Top := %2;")
                   .arg(game->DummyInt1)
                   .arg(game->DummyInt2));
        QCOMPARE(messages->messages, QStringList{"incorrect"});
    }

    void exampleButton() {
        home->Label147Click();
        QTest::mouseClick(game->BitBtn1, Qt::LeftButton);
        home->Label147Click(); // other values, the same example
        QTest::mouseClick(game->BitBtn1, Qt::LeftButton);
        home->Label148Click();
        QTest::mouseClick(game->BitBtn1, Qt::LeftButton);
        QCOMPARE(messages->messages,
                 QStringList({"Form1.Color := clYellow;", "Form1.Color := clYellow;",
                              "Form1.left := 425; Form1.Top := 623;"}));
    }

    // With any other caption, Submit and the example button do nothing.
    void otherCaptionDoesNothing_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("before any problem") << QString();
        QTest::newRow("no leading spaces") << "Change form color";
        QTest::newRow("eleven spaces") << QString(11, ' ') + "Change form color";
    }
    void otherCaptionDoesNothing() {
        QFETCH(QString, caption);
        if (!caption.isNull()) {
            home->Label147Click();
            game->ProblemName->setText(caption);
        }
        const QColor before = painted(game->FormColor);
        submit(QStringLiteral("Form1.Color := %1;").arg(game->DummyStr1));
        QTest::mouseClick(game->BitBtn1, Qt::LeftButton);
        QCOMPARE(messages->messages, QStringList());
        QCOMPARE(painted(game->FormColor), before);
    }
};

QTEST_MAIN(GameWindowTest)
#include "test_game_window.moc"
