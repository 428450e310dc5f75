#pragma once

#include "widgets/SideWindow.h"

class ClickLabel;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class TForm2;

// "Codalune (V." + the About window's version + ") - ", rebuilt each time the
// Email Us window is shown; empty before.
extern QString SubjectPrefix;

// The Email Us window: composes a mail to the makers in the user's mail
// program for one of six subjects.
class TForm3 : public SideWindow {
    Q_OBJECT
public:
    TForm3(QWidget* mainWindow, const TForm2& about);

    // The subjects "Send Email" accepts, in their sorted order.
    static const QStringList Subjects;

    void FormShow();
    void SendEmail7Click();
    void BitBtn1Click(); // "Cancel"

    ClickLabel* Panel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Panel2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* SendEmail7 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TForm2& about_;
};
