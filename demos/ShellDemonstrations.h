#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Host;
class QComboBox;
class QLineEdit;

// The file and shell demonstrations: the page "ShellExecute / Opening Files"
// with its eight snippet buttons, the picture button and the two lists of
// Windows accessories. Each shows a Delphi snippet and, while the main
// window's ExecuteMode is on, also performs it through the platform shell.
class ShellDemonstrations : public QObject {
public:
    explicit ShellDemonstrations(Host& host);

    // Opens the page (code example entry 1).
    void Label7Click();

    // The snippet buttons.
    void Button19Click(); // "Open Files According to File Extension"
    void Button18Click(); // "Open Batch Files"
    void Button20Click(); // "Open File Location"
    void Button22Click(); // "Open a Folder"
    void Button24Click(); // "Send an Email"
    void Button23Click(); // "Open web site"
    void Button12Click(); // "Open a Certain File in Notepad"
    void Button10Click(); // "Open a File Within a Folder"
    void Button3Click();  // "Open Picture in TImage with TButton"

    // The accessory lists: every change of a list's text.
    void ComboBox3Change();
    void ComboBox4Change();
    void OWA1Click(); // the short accessory snippet
    void OWA2Click(); // the expanded accessory snippet
    void OWA3Click(); // starts the accessory
    void OWA4Click(); // starts the accessory and waits until it ends

    // The text last chosen in an accessory list and the path it selected.
    QString AccessoryName;
    QString AccessoryPath;

    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;

    // Values the snippets show and the operations use.
    static const QString ContactMail;
    static const QString SearchEngineAddress;
    struct Author {
        QString name;
        QString email;
        QString website;
    };
    static const Author DemonstrationAuthor;

private:
    struct CodeDemo;
    static const QList<CodeDemo>& codeDemos();

    void buildPage();
    void runDemo(const QString& buttonName);
    void runSnippetSequence(const CodeDemo& demo);
    void resetAccessoryLists();
    // first: the first list (short snippet, plain start) or the second.
    void chooseAccessory(bool first);

    Host& host_;
};
