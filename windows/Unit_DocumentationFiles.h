#pragma once

#include "widgets/SideWindow.h"

class ClickLabel;
class QPushButton;

// The Documentation Files window: opens the documentation files shipped
// beside the executable in their default applications. Buttons whose file
// was missing when the window was created stay disabled for the run.
class TForm6 : public SideWindow {
    Q_OBJECT
public:
    // contentRoot: the folder the documents are looked for in (ContentRoot).
    TForm6(QWidget* mainWindow, const QString& contentRoot);
    explicit TForm6(QWidget* mainWindow);

    void FormCreate();
    void Button1Click(); // the presence test
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn9Click();
    void BitBtn8Click();
    void BitBtn5Click();
    void BitBtn6Click(); // the folder
    void BitBtn7Click(); // "Home Page"

    ClickLabel* Panel2 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;

private:
    void openDocument(const QString& target);

    QString contentRoot_;
};
