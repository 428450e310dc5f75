#pragma once

#include <QList>

class Host;
class QWidget;

// The product-version message and the two print commands of the main window.
class VersionAndPrinting {
public:
    explicit VersionAndPrinting(Host& host) : host_(host) {}

    // "Version:" and the version number from the About window, one space apart.
    void ShowVersion1Click();
    // The main window's image as one print job.
    void Print1Click();
    // The main window and the six side windows, one job each, shown or not;
    // a printer error ends the command.
    void PrintAllForms1Click();

    // The windows "Print All Forms" prints, in its order.
    QList<QWidget*> windowsInPrintOrder() const;

private:
    // Prints one window; reports the printer's error and answers false.
    bool print(QWidget* window);
    QWidget* sideWindow(const char* name) const;

    Host& host_;
};
