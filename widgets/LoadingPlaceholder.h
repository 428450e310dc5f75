#pragma once

#include <QWidget>

// The web display's drawn twin of "Loading.html", shown from the click that
// first needs the browser engine until its first page is ready: the engine
// cannot paint while it starts, the window can.
class LoadingPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit LoadingPlaceholder(QWidget* parent = nullptr);

    bool isPainted() const { return painted_; }

signals:
    // Its first painting is done, so it is on screen from now on.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
};
