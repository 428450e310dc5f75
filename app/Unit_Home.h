#pragma once

#include <QMainWindow>

// The main window.
class TForm_Home : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_Home(QWidget* parent = nullptr);
};
