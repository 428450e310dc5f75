#include "widgets/DockLayout.h"

#include <QWidget>

#include <algorithm>

DockLayout::DockLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockLayout::~DockLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void DockLayout::addWidget(QWidget* widget, Dock dock) {
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), dock});
    invalidate();
}

void DockLayout::setDock(QWidget* widget, Dock dock) {
    const int i = indexOf(widget);
    if (i >= 0 && entries_[i].dock != dock) {
        entries_[i].dock = dock;
        // Re-dock at once, so sizes read right after are the new ones.
        invalidate();
        if (parentWidget() && parentWidget()->isVisible())
            activate();
    }
}

Dock DockLayout::dockOf(QWidget* widget) const {
    const int i = indexOf(widget);
    return i >= 0 ? entries_[i].dock : Dock::Fill;
}

int DockLayout::indexOf(QWidget* widget) const {
    for (int i = 0; i < entries_.size(); ++i)
        if (entries_[i].item->widget() == widget)
            return i;
    return -1;
}

void DockLayout::addItem(QLayoutItem* item) {
    entries_.append({item, Dock::Fill});
}

int DockLayout::count() const {
    return int(entries_.size());
}

QLayoutItem* DockLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size())
        return nullptr;
    return entries_.takeAt(index).item;
}

static int fixedHeight(const QWidget* w) {
    return w->maximumHeight() < QWIDGETSIZE_MAX ? w->maximumHeight() : w->height();
}

static int fixedWidth(const QWidget* w) {
    return w->maximumWidth() < QWIDGETSIZE_MAX ? w->maximumWidth() : w->width();
}

// The height the edges need: what a scrolling parent must offer.
QSize DockLayout::minimumSize() const {
    int height = 0;
    for (const Entry& e : entries_) {
        const QWidget* w = e.item->widget();
        if (!w || w->isHidden())
            continue;
        if (e.dock == Dock::Top || e.dock == Dock::Bottom)
            height += fixedHeight(w);
    }
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize DockLayout::sizeHint() const {
    return minimumSize();
}

void DockLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QRect free = rect.marginsRemoved(contentsMargins());
    for (const Entry& e : entries_) {
        QWidget* w = e.item->widget();
        if (!w || w->isHidden() || e.dock == Dock::Fill)
            continue;
        switch (e.dock) {
        case Dock::Top: {
            const int h = fixedHeight(w);
            w->setGeometry(free.left(), free.top(), free.width(), h);
            free.setTop(free.top() + h);
            break;
        }
        case Dock::Bottom: {
            // Without room it slides below the parent's edge and is cut off,
            // as the button of a closed section is.
            const int h = fixedHeight(w);
            const int top = std::max(free.top(), free.bottom() + 1 - h);
            w->setGeometry(free.left(), top, free.width(), h);
            free.setBottom(top - 1);
            break;
        }
        case Dock::Left: {
            const int width = fixedWidth(w);
            w->setGeometry(free.left(), free.top(), width, free.height());
            free.setLeft(free.left() + width);
            break;
        }
        case Dock::Right: {
            const int width = fixedWidth(w);
            w->setGeometry(free.right() + 1 - width, free.top(), width, free.height());
            free.setRight(free.right() - width);
            break;
        }
        case Dock::Fill:
            break;
        }
    }
    // Hidden fill children get their place too, so they are ready when shown.
    for (const Entry& e : entries_)
        if (e.dock == Dock::Fill && e.item->widget())
            e.item->widget()->setGeometry(free);
}

DockLayout* dockLayout(QWidget* parent) {
    if (auto* layout = dynamic_cast<DockLayout*>(parent->layout()))
        return layout;
    return new DockLayout(parent);
}

void dockInto(QWidget* parent, QWidget* widget, Dock dock) {
    QWidget* old = widget->parentWidget();
    const bool moving = old && old != parent;
    const bool keptHidden =
        widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (old && old->layout())
        old->layout()->removeWidget(widget);
    dockLayout(parent)->addWidget(widget, dock);
    // A widget moved to a new parent is hidden by the move; it keeps showing.
    if (moving && !keptHidden)
        widget->show();
}

void layOutAncestors(QWidget* widget) {
    QList<QWidget*> chain;
    for (QWidget* w = widget->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain) {
        if (QLayout* layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}
