#include "windows/VersionAndPrinting.h"

#include "platform/Shell.h"
#include "widgets/Host.h"
#include "widgets/Messages.h"
#include "widgets/SideWindow.h"

#include <QLabel>
#include <QWidget>

QWidget* VersionAndPrinting::sideWindow(const char* name) const {
    return host_.sideWindow(QLatin1String(name));
}

void VersionAndPrinting::ShowVersion1Click() {
    const QWidget* about = sideWindow("Form2");
    const auto* title = about->findChild<QLabel*>(QStringLiteral("Label10"));
    const auto* number = about->findChild<QLabel*>(QStringLiteral("Label14"));
    Messages::message(title->text() + QLatin1Char(' ') + number->text());
}

QList<QWidget*> VersionAndPrinting::windowsInPrintOrder() const {
    QList<QWidget*> windows{host_.mainWindow()};
    for (const char* name : {"Form2", "Form3", "Form6", "Form7", "Form8", "Form9"}) {
        if (QWidget* window = sideWindow(name))
            windows << window;
    }
    return windows;
}

bool VersionAndPrinting::print(QWidget* window) {
    QString error;
    if (Shell::instance().printWindowImage(window, &error))
        return true;
    Messages::instance().showError(error);
    return false;
}

void VersionAndPrinting::Print1Click() {
    print(host_.mainWindow());
}

void VersionAndPrinting::PrintAllForms1Click() {
    for (QWidget* window : windowsInPrintOrder()) {
        if (!print(window))
            return;
    }
}
