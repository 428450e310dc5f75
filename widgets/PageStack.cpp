#include "widgets/PageStack.h"

#include <QWidget>

PageStack::PageStack(QObject* parent) : QObject(parent) {}

void PageStack::addPage(QWidget* page, bool shown) {
    pages_.append({page, shown, true});
    apply();
}

int PageStack::indexOf(QWidget* page) const {
    for (int i = 0; i < pages_.size(); ++i)
        if (pages_[i].widget == page)
            return i;
    return -1;
}

PageStack::Page* PageStack::find(QWidget* page) {
    const int i = indexOf(page);
    return i < 0 ? nullptr : &pages_[i];
}

const PageStack::Page* PageStack::find(QWidget* page) const {
    const int i = indexOf(page);
    return i < 0 ? nullptr : &pages_[i];
}

void PageStack::setStacked(QWidget* page, bool stacked) {
    if (Page* p = find(page)) {
        p->stacked = stacked;
        apply();
    }
}

bool PageStack::isStacked(QWidget* page) const {
    const Page* p = find(page);
    return p && p->stacked;
}

void PageStack::bringToFront(QWidget* page) {
    const int i = indexOf(page);
    if (i < 0)
        return;
    pages_.move(i, 0);
    page->raise();
    apply();
}

void PageStack::setShown(QWidget* page, bool shown) {
    if (Page* p = find(page)) {
        p->shown = shown;
        apply();
    }
}

bool PageStack::isShown(QWidget* page) const {
    const Page* p = find(page);
    return p && p->shown;
}

QWidget* PageStack::front() const {
    return front_;
}

int PageStack::depth(QWidget* page) const {
    return indexOf(page);
}

void PageStack::apply() {
    QWidget* newFront = nullptr;
    for (const Page& p : pages_)
        if (p.stacked && p.shown) {
            newFront = p.widget;
            break;
        }
    // Show the new front before hiding the old one, so nothing flickers.
    for (const Page& p : pages_) {
        const bool visible = p.stacked ? p.widget == newFront : p.shown;
        if (visible)
            p.widget->setVisible(true);
    }
    for (const Page& p : pages_) {
        const bool visible = p.stacked ? p.widget == newFront : p.shown;
        if (!visible)
            p.widget->setVisible(false);
    }
    if (newFront != front_) {
        front_ = newFront;
        emit frontChanged(front_);
    }
}
