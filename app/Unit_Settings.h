#pragma once

#include "widgets/SideWindow.h"

#include <QSize>

class Host;
class QCheckBox;
class QPushButton;
class QTabWidget;

// The Settings window: whether the main window starts maximised, read from
// and saved to "Settings.txt" in the current folder.
class TForm7 : public SideWindow {
    Q_OBJECT
public:
    explicit TForm7(QWidget* mainWindow);

    void FormShow();
    void Button1Click(); // "Save"
    void Button2Click(); // "Cancel"

    QTabWidget* PageControl1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // maximised on execution
    QCheckBox* CheckBox4 = nullptr; // full screen on execution: never enabled
    QWidget* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// The start-up steps that set the main window's state: the screen-size rule
// and the settings file.
class SettingsStartup {
public:
    explicit SettingsStartup(Host& host) : host_(host) {}

    // Maximises the main window on a screen of exactly 1024 x 768 pixels.
    void applyScreenSizeRule();
    void applyScreenSizeRule(const QSize& screen);
    // Creates "Settings.txt" when missing and applies its first line; once.
    void Timer3Timer();

private:
    Host& host_;
    bool ran_ = false;
};
