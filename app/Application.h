#pragma once

#include <memory>

class TForm_Home;

// Start-up: the application title, the fonts, and the seven windows in
// their fixed order, all hidden until shown.
class Application {
public:
    // Settings that must be made before the QApplication exists.
    static void prepareEnvironment();
    // The fonts the design names, registered from the system when present.
    static void registerFonts();

    Application();
    ~Application();

    TForm_Home& home() { return *home_; }
    // Creates nothing more; shows the main window.
    void start();

private:
    std::unique_ptr<TForm_Home> home_;
};
