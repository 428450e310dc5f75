#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Pages that share one rectangle, in front-to-back order. A page has its own
// "shown" flag (what the window logic sets); only the front-most shown page
// is actually visible, so the pages behind cost nothing to lay out or paint.
class PageStack : public QObject {
    Q_OBJECT
public:
    explicit PageStack(QObject* parent = nullptr);

    // Adds a page behind the existing ones; it keeps its own visibility flag.
    void addPage(QWidget* page, bool shown = true);
    // A page taken out of the stack (docked elsewhere) shows as its flag says.
    void setStacked(QWidget* page, bool stacked);
    bool isStacked(QWidget* page) const;

    void bringToFront(QWidget* page);
    void setShown(QWidget* page, bool shown);
    bool isShown(QWidget* page) const;

    // The page the user sees: the front-most shown page of the stack.
    QWidget* front() const;
    // Position from the front (0) among all pages, stacked or not.
    int depth(QWidget* page) const;

signals:
    void frontChanged(QWidget* page);

private:
    struct Page {
        QWidget* widget;
        bool shown;
        bool stacked;
    };
    int indexOf(QWidget* page) const;
    Page* find(QWidget* page);
    const Page* find(QWidget* page) const;
    void apply();

    QList<Page> pages_; // front first
    QWidget* front_ = nullptr;
};
