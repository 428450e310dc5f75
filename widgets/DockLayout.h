#pragma once

#include <QLayout>
#include <QList>

// Where a child sits in its parent, as in the window designs: stacked along
// an edge in insertion order, or filling what the edges leave.
enum class Dock { Top, Bottom, Left, Right, Fill };

// Lays children out by their dock. A docked child keeps its own extent
// (height for Top/Bottom, width for Left/Right), set with setFixedHeight or
// setFixedWidth; Fill children all share the remaining rectangle, so which
// one shows is decided by their order (see PageStack). Hidden children take
// no room. The layout's contents margins are kept free along the parent's
// edges (none unless set).
class DockLayout : public QLayout {
public:
    explicit DockLayout(QWidget* parent);
    ~DockLayout() override;

    void addWidget(QWidget* widget, Dock dock);
    void setDock(QWidget* widget, Dock dock);
    Dock dockOf(QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        Dock dock;
    };
    int indexOf(QWidget* widget) const;
    QList<Entry> entries_;
};

// The parent's DockLayout, created on first use.
DockLayout* dockLayout(QWidget* parent);
// Makes widget a child of parent, docked as given, at the end of the order.
void dockInto(QWidget* parent, QWidget* widget, Dock dock);
// Lays out at once the widget's parent and every parent above it, outermost
// first, so that the widget's size read right after is the one the pending
// changes (a child shown, hidden or re-docked) give it.
void layOutAncestors(QWidget* widget);
