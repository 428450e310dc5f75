// Drives the real main window and its side windows with a long seeded
// sequence of random actions: clicks, shortcuts, typing, resizes across the
// layout thresholds, right-clicks and pop-up menu choices, list selections,
// side windows opened and closed. Shell calls go to the recording double;
// message boxes and file dialogs are answered at their seams. Exits 0 when
// all actions ran; a crash or a sanitizer report ends the process on its own,
// and a hang (no event handled for 10 s) exits with 3.

#include "app/Application.h"
#include "app/Unit_Home.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/FileDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<Clock::rep> lastEvent{Clock::now().time_since_epoch().count()};

// Counts every event the application handles, for the hang watchdog.
class Heartbeat : public QObject {
protected:
    bool eventFilter(QObject*, QEvent*) override {
        lastEvent = Clock::now().time_since_epoch().count();
        return false;
    }
};

void startWatchdog() {
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const auto idle = Clock::now() - Clock::time_point(Clock::duration(lastEvent.load()));
            if (idle > std::chrono::seconds(10)) {
                std::fprintf(stderr, "monkey: hang, no event handled for 10 s\n");
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }).detach();
}

// File dialogs answered at random: cancelled, a content file, or a file in
// a scratch folder, so nothing is ever written into the content folder.
class RandomDialogs : public FileDialogs {
public:
    RandomDialogs(QRandomGenerator& random, const QString& scratch)
        : random_(random), scratch_(scratch) {
        FileDialogs::setInstance(this);
        const QDir root(QCoreApplication::applicationDirPath());
        for (const QString& folder : {QStringLiteral("Code Examples"), QStringLiteral("Tutorials")})
            for (const QString& name : QDir(root.filePath(folder)).entryList(QDir::Files))
                openable_ << root.filePath(folder + QLatin1Char('/') + name);
        openable_ << scratch + QStringLiteral("/missing.pas");
    }
    ~RandomDialogs() override { FileDialogs::setInstance(nullptr); }

    Choice openFile(QWidget*, const QString&, const QStringList& filters, Existence) override {
        Choice choice;
        if (random_.bounded(4) != 0)
            choice.path = openable_[int(random_.bounded(openable_.size()))];
        choice.filterIndex = filters.isEmpty() ? 0 : int(random_.bounded(filters.size()));
        return choice;
    }
    Choice saveFile(QWidget*, const QString&, const QStringList& filters, const QString&) override {
        Choice choice;
        if (random_.bounded(4) != 0)
            choice.path = scratch_ + QStringLiteral("/saved%1.pas").arg(random_.bounded(3));
        choice.filterIndex = filters.isEmpty() ? 0 : int(random_.bounded(filters.size()));
        return choice;
    }
    bool confirm(QWidget*, const QString&) override { return random_.bounded(2) == 0; }

private:
    QRandomGenerator& random_;
    QString scratch_;
    QStringList openable_;
};

class Monkey : public QObject {
public:
    Monkey(TForm_Home& home, quint32 seed, int actions)
        : home_(home), random_(seed), remaining_(actions) {}

    QRandomGenerator& random() { return random_; }

    void start() {
        QTimer::singleShot(0, this, [this] { step(); });
    }

private:
    template <typename T> T pick(const QList<T>& list) {
        return list[int(random_.bounded(list.size()))];
    }

    // Every visible, enabled widget of the visible windows that reacts to the mouse.
    QList<QWidget*> targets() const {
        QList<QWidget*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
                    continue;
                if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                    qobject_cast<QTabBar*>(w) || qobject_cast<QComboBox*>(w) ||
                    qobject_cast<QLineEdit*>(w) || w->inherits("QAbstractScrollArea") ||
                    (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget())))
                    found << w;
            }
        }
        return found;
    }

    QPoint somewhereIn(QWidget* w) {
        return QPoint(int(random_.bounded(qMax(1, w->width()))),
                      int(random_.bounded(qMax(1, w->height()))));
    }

    void step() {
        if (remaining_-- <= 0) {
            QApplication::quit();
            return;
        }
        act();
        QTimer::singleShot(0, this, [this] { step(); });
    }

    void act() {
        // A pop-up menu or modal window open: answer it first.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (auto* menu = qobject_cast<QMenu*>(popup)) {
                const QList<QAction*> actions = menu->actions();
                if (!actions.isEmpty() && random_.bounded(3) != 0) {
                    pick(actions)->trigger();
                    menu->close();
                    return;
                }
            }
            popup->close();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            return;
        }
        switch (random_.bounded(10)) {
        case 0:
        case 1:
        case 2:
            click(Qt::LeftButton);
            break;
        case 3:
            click(Qt::RightButton);
            break;
        case 4:
            doubleClick();
            break;
        case 5:
            shortcut();
            break;
        case 6:
            typeText();
            break;
        case 7:
            resize();
            break;
        case 8:
            sideWindow();
            break;
        default:
            key();
            break;
        }
    }

    void click(Qt::MouseButton button) {
        const QList<QWidget*> all = targets();
        if (all.isEmpty())
            return;
        QWidget* w = pick(all);
        if (button == Qt::RightButton) {
            // Right-clicks open context menus; answered on the next steps.
            const QPoint at = somewhereIn(w);
            QTest::mousePress(w, Qt::RightButton, {}, at);
            QTest::mouseRelease(w, Qt::RightButton, {}, at);
            QCoreApplication::postEvent(
                w, new QContextMenuEvent(QContextMenuEvent::Mouse, at, w->mapToGlobal(at)));
            return;
        }
        QTest::mouseClick(w, button, {}, somewhereIn(w));
    }

    void doubleClick() {
        const QList<QWidget*> all = targets();
        if (!all.isEmpty()) {
            QWidget* w = pick(all);
            QTest::mouseDClick(w, Qt::LeftButton, {}, somewhereIn(w));
        }
    }

    void shortcut() {
        static const QList<QKeySequence> keys = {
            QKeySequence(Qt::CTRL | Qt::Key_P),
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            QKeySequence(Qt::ALT | Qt::Key_O),
            QKeySequence(Qt::Key_F5),
            QKeySequence(Qt::Key_F10),
            QKeySequence(Qt::Key_F8),
            QKeySequence(Qt::Key_F1),
            QKeySequence(Qt::Key_F11),
            QKeySequence(Qt::Key_F12),
            QKeySequence(Qt::CTRL | Qt::Key_K),
            QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::CTRL | Qt::Key_Minus),
            QKeySequence(Qt::CTRL | Qt::Key_0),
        };
        // Alt+F4 would end the run early; it is the same close the close box makes.
        const QKeySequence sequence = pick(keys);
        QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : &home_;
        QTest::keySequence(window, sequence);
    }

    void typeText() {
        QWidget* target = QApplication::focusWidget();
        if (!target || random_.bounded(2) == 0) {
            QList<QWidget*> editable;
            for (QWidget* w : targets())
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                    qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                    w->inherits("QsciScintilla"))
                    editable << w;
            if (editable.isEmpty())
                return;
            target = pick(editable);
            target->setFocus();
        }
        static const QString alphabet =
            QStringLiteral("abcxyzABCXYZ0129 ;:=()[]{}'\"$#%&\\/.,-_\t\u00e9\u20ac\u4e2d");
        QString text;
        const int length = int(random_.bounded(1, 12));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random_.bounded(alphabet.size())));
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(target, char(c.unicode()));
            } else {
                // Test keys know ASCII only; other characters arrive as text.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(target, &press);
                QCoreApplication::sendEvent(target, &release);
            }
            if (!target->isVisible())
                return;
        }
    }

    void key() {
        static const QList<Qt::Key> keys = {Qt::Key_Return,    Qt::Key_Escape, Qt::Key_Tab,
                                            Qt::Key_Backspace, Qt::Key_Up,     Qt::Key_Down,
                                            Qt::Key_Delete,    Qt::Key_Home,   Qt::Key_End,
                                            Qt::Key_PageDown,  Qt::Key_Space};
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &home_;
        QTest::keyClick(target, pick(keys));
    }

    void resize() {
        // Around the widths where the layout rules change.
        static const QList<int> widths = {640,  809,  810,  811,  849,  850,  851, 1104,
                                          1215, 1216, 1217, 1239, 1240, 1241, 1500};
        const int width = pick(widths) + int(random_.bounded(3)) - 1;
        const int height = int(random_.bounded(480, 1000));
        if (random_.bounded(8) == 0) {
            home_.showMaximized();
            return;
        }
        home_.showNormal();
        home_.resize(width - (home_.frameGeometry().width() - home_.width()), height);
    }

    void sideWindow() {
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &home_ && window->isVisible() && window->isWindow())
                shown << window;
        if (!shown.isEmpty() && random_.bounded(2) == 0) {
            pick(shown)->close();
            return;
        }
        static const QList<Qt::Key> keys = {Qt::Key_F1, Qt::Key_F8, Qt::Key_F10, Qt::Key_F11};
        home_.activateWindow();
        QTest::keyClick(&home_, pick(keys));
    }

    TForm_Home& home_;
    QRandomGenerator random_;
    int remaining_;
};

} // namespace

QtMessageHandler standardMessages = nullptr;

// The offscreen platform cannot raise windows or grab the keyboard, and says so every time.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("This plugin does not support")))
        return;
    standardMessages(type, context, message);
}

int main(int argc, char* argv[]) {
    standardMessages = qInstallMessageHandler(quietMessages);
    Application::prepareEnvironment();
    QApplication app(argc, argv);

    quint32 seed = QRandomGenerator::system()->generate();
    int actions = 20000;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--actions"))
            actions = args[i + 1].toInt();
    }
    std::printf("monkey: seed %u, %d actions\n", seed, actions);
    std::fflush(stdout);

    // Bare relative names (settings, sample files) resolve in a scratch folder.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());

    RecordingShell shell;
    RecordingMessages messages;
    Heartbeat heartbeat;
    app.installEventFilter(&heartbeat);
    startWatchdog();

    Application codalune;
    codalune.start();
    Monkey monkey(codalune.home(), seed, actions);
    RandomDialogs dialogs(monkey.random(), scratch.path());
    monkey.start();
    const int result = app.exec();
    std::printf("monkey: %d actions done, %lld shell calls, %lld messages\n", actions,
                static_cast<long long>(shell.calls.size()),
                static_cast<long long>(messages.messages.size() + messages.errors.size()));
    return result;
}
