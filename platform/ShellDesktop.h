#pragma once

#include "platform/Shell.h"

// Linux and other desktops: open through the desktop's default application.
class ShellDesktop : public Shell {
public:
    void shellOpen(QWidget* owner, const QString& verb, const QString& target,
                   const QString& parameters, const QString& folder, int showCommand) override;
    bool openAndWait(QWidget* owner, const QString& target, const QString& parameters,
                     const QString& folder, int showCommand) override;
    WindowHandle findWindow(const QString& className) override;
    WindowHandle findChildWindow(WindowHandle parent, const QString& className) override;
    void showWindow(WindowHandle window, int showCommand) override;
    void enableWindow(WindowHandle window, bool enable) override;
    void appBarSetState(int state) override;
    void printWindowImage(QWidget* window) override;

    // Prints to pdfFile, or to the default printer when it is empty.
    static void printImage(QWidget* window, const QString& pdfFile);
};
