// How two controls of the main window look: the full-screen switch keeps its
// place when it toggles, and a disabled "Next" is drawn in its own colour.

#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "support/RecordingShell.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

class NavAndNextLookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app_;
    TForm_Home* home_ = nullptr;
    RecordingShell shell_;

    // Pixels between the picture's right edge and the nav bar's.
    int rightMargin(QWidget* picture) {
        home_->Panel_Navbar->layout()->activate();
        return home_->Panel_Navbar->width() - (picture->geometry().right() + 1);
    }

private slots:
    void init() {
        Shell::setInstance(&shell_);
        app_ = std::make_unique<Application>();
        home_ = &app_->home();
        app_->start();
        QVERIFY(QTest::qWaitForWindowExposed(home_));
    }
    void cleanup() {
        app_.reset();
        Shell::setInstance(nullptr);
    }

    void fullScreenSwitchKeepsItsMargin() {
        QVERIFY(home_->Image19->isVisible() && !home_->Image20->isVisible());
        QCOMPARE(home_->Image19->size(), QSize(55, 45));
        QCOMPARE(rightMargin(home_->Image19), 9);
        home_->Image19Click();
        QTRY_VERIFY(home_->Image20->isVisible() && !home_->Image19->isVisible());
        QCOMPARE(home_->Image20->size(), QSize(55, 45));
        QCOMPARE(rightMargin(home_->Image20), 9);
        home_->Image19Click();
        QTRY_VERIFY(home_->Image19->isVisible());
        QCOMPARE(rightMargin(home_->Image19), 9);
    }

    void disabledNextHasItsOwnColour() {
        const QColor red(255, 0, 0); // $0000FF, the caption colour of "Next"
        for (auto section : {LeftMenu::EBooks, LeftMenu::Apps, LeftMenu::CodeExamples}) {
            QPushButton* next = home_->leftMenu->section(section).next;
            QVERIFY(next);
            const QPalette palette = next->palette();
            QCOMPARE(palette.color(QPalette::Active, QPalette::ButtonText), red);
            const QColor disabled = palette.color(QPalette::Disabled, QPalette::ButtonText);
            QVERIFY2(disabled != red, qPrintable(next->objectName()));
            QVERIFY(disabled.red() == disabled.green() && disabled.green() == disabled.blue());
        }
        // And it shows: the E-Books "Next" disabled by its tab rule draws differently.
        QPushButton* next = home_->leftMenu->section(LeftMenu::EBooks).next;
        home_->leftMenu->Panel44Click(); // open the section
        QVERIFY(next->isVisible() && next->isEnabled());
        const QImage enabled = next->grab().toImage();
        home_->leftMenu->PageControl2->setCurrentIndex(1); // FireMonkey
        QVERIFY(!next->isEnabled());
        QVERIFY(next->grab().toImage() != enabled);
    }
};

int main(int argc, char* argv[]) {
    Application::prepareEnvironment();
    QApplication app(argc, argv);
    NavAndNextLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_nav_and_next_look.moc"
