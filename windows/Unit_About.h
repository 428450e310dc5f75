#pragma once

#include "widgets/SideWindow.h"

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The About window: product name, version and ownership, what the product
// offers, how to reach its makers and the shortcut keys.
class TForm2 : public SideWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);

    // Link handlers: mail links compose an empty mail, web links open the page.
    void Label49Click();
    void Label50Click();
    void Label52Click();
    void Label54Click();
    void Label21Click();
    void Label20Click();
    void Label3Click();
    void Label4Click();
    void Label18Click();
    void Label5Click();
    void Label25Click();
    void Label8Click();
    void BitBtn1Click(); // "OK"

    QLabel* Image1 = nullptr;
    QLabel* Label10 = nullptr; // "Version:"
    QLabel* Label13 = nullptr; // product name
    QLabel* Label14 = nullptr; // version number
    QLabel* Label15 = nullptr; // ownership
    QTabWidget* TabbedNotebook1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    void buildNotebook(QWidget* parent);
    void buildContactHalf(QWidget* page, const QRect& area, const QString& barName,
                          const QString& barCaption, int firstRow, int rowCount);
    void openMail(const QString& address);
    void openWeb(const QString& address);
};
