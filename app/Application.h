#pragma once

#include <memory>

class Host;
class QString;
class SideWindow;
class TForm_Home;
class TForm2;
class TForm3;
class TForm6;
class TForm7;
class TForm8;
class TForm9;

// Start-up: the application title, the fonts and the main window; the six
// side windows are made on their first lookup, all hidden until shown.
class Application {
public:
    // Settings that must be made before the QApplication exists.
    static void prepareEnvironment();
    // The fonts the design names, registered from the system when present.
    static void registerFonts();

    Application();
    ~Application();

    TForm_Home& home() { return *home_; }
    Host& host();
    // Shows the main window; its first showing finishes the start-up.
    void start();

private:
    SideWindow* makeSideWindow(const QString& name);

    std::unique_ptr<TForm_Home> home_;
    std::unique_ptr<TForm2> about_;
    std::unique_ptr<TForm3> emailUs_;
    std::unique_ptr<TForm6> documentation_;
    std::unique_ptr<TForm7> settings_;
    std::unique_ptr<TForm8> picture_;
    std::unique_ptr<TForm9> game_;
};
