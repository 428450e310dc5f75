#include "rtl/RtlTable.h"

#include "core/RtlFilter.h"
#include "widgets/Controls.h"
#include "widgets/KeyboardAccess.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>

namespace {
constexpr quint32 ColumnColor = 0xD2FFFF;
constexpr quint32 HeaderColor = 0x80FFFF;
constexpr quint32 CellColor = 0xFFF3F3;
constexpr quint32 MarkColor = 0x00D7FF; // gold: both text colours stay readable on it

// A row of the list as the reader sees it: a list item named "Type, Name,
// Summary", whose press is a click on its cell.
class RtlRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit RtlRowAccessible(RtlCell* cell) : cell_(cell) {}
    bool isValid() const override { return cell_; }
    QObject* object() const override { return cell_; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return cell_ ? QAccessible::queryAccessibleInterface(cell_->column()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && cell_ ? cell_->column()->rowName(cell_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!cell_)
            return {};
        const QRect r = cell_->geometry();
        return QRect(cell_->column()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        s.invisible = !cell_ || cell_->isHidden();
        const bool current = cell_ && cell_->column()->currentCell() == cell_;
        s.focused = current && cell_->column()->hasFocus();
        s.selected = current;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (cell_ && name == pressAction())
            cell_->activate();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<RtlCell> cell_;
};

// The row-list column: a list whose children are its shown rows.
class RtlColumnAccessible : public QAccessibleWidget {
public:
    explicit RtlColumnAccessible(RtlColumn* column)
        : QAccessibleWidget(column, QAccessible::List) {}
    RtlColumn* column() const { return static_cast<RtlColumn*>(widget()); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? column()->header()->text() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return column()->shownCount(); }
    QAccessibleInterface* child(int index) const override {
        RtlCell* cell = column()->shownCell(index);
        return cell ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = qobject_cast<const RtlCell*>(child->object());
        if (!cell || cell->column() != column() || cell->isHidden())
            return -1;
        for (int i = 0; i < childCount(); ++i) {
            if (column()->shownCell(i) == cell)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        RtlCell* cell = column()->currentCell();
        return cell && column()->hasFocus() ? QAccessible::queryAccessibleInterface(cell) : nullptr;
    }
};

QAccessibleInterface* rtlAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("RtlCell"))
        return static_cast<RtlCell*>(object)->column()->isRowList()
                   ? new RtlRowAccessible(static_cast<RtlCell*>(object))
                   : nullptr;
    if (className == QLatin1String("RtlColumn") && static_cast<RtlColumn*>(object)->isRowList())
        return new RtlColumnAccessible(static_cast<RtlColumn*>(object));
    return nullptr;
}
} // namespace

RtlCell::RtlCell(const QString& name, const QString& text, RtlColumn* column)
    : QObject(column), text_(text), fontColor_(vclColor(Colors::Black)) {
    setObjectName(name);
}

RtlColumn* RtlCell::column() const {
    return static_cast<RtlColumn*>(parent());
}

void RtlCell::setFontColor(const QColor& color) {
    if (color == fontColor_)
        return;
    fontColor_ = color;
    column()->cellChanged(this);
}

void RtlCell::setMarked(bool marked) {
    if (marked == marked_)
        return;
    marked_ = marked;
    column()->cellChanged(this);
}

void RtlCell::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    column()->cellsShownOrHidden();
}

void RtlCell::activate() {
    emit mouseMoved();
    emit clicked();
    emit mouseLeft();
}

QRect RtlCell::geometry() const {
    return column()->cellGeometry(this);
}

RtlColumn::RtlColumn(const QString& name, const QString& header, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    fillBackground(this, ColumnColor);
    setMouseTracking(true);
    header_ = makePanel(this, QString(), header, HeaderColor, tahoma(16, true));
    header_->setGeometry(0, 0, width(), RtlLayout::ColumnHeaderHeight);
    setFont(tahoma(16));
}

void RtlColumn::makeRowList(std::function<QString(const RtlCell*)> rowName) {
    static const bool readerKnowsRows = (QAccessible::installFactory(rtlAccessible), true);
    Q_UNUSED(readerKnowsRows);
    rowName_ = std::move(rowName);
    setFocusPolicy(Qt::TabFocus);
    setProperty("drawsOwnFocusMark", true); // round the current row, not the column
}

RtlCell* RtlColumn::shownCell(int row) const {
    layoutRows();
    return row >= 0 && row < shown_.size() ? shown_[row] : nullptr;
}

RtlCell* RtlColumn::currentCell() const {
    return current_ && current_->visible_ ? current_ : shownCell(0);
}

void RtlColumn::setCurrentCell(RtlCell* cell) {
    RtlCell* before = currentCell();
    current_ = cell;
    if (before)
        cellChanged(before);
    if (!cell)
        return;
    cellChanged(cell);
    const QRect r = cellGeometry(cell);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            const QPoint at = mapTo(area->widget(), r.center());
            area->ensureVisible(at.x(), at.y(), 0, r.height() * 2);
            break;
        }
    }
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void RtlColumn::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    setCurrentCell(currentCell());
}

void RtlColumn::keyPressEvent(QKeyEvent* event) {
    RtlCell* cell = currentCell();
    if (!isRowList() || !cell || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    layoutRows();
    const int row = cell->shownIndex_;
    const int last = int(shown_.size()) - 1;
    const int page = std::max(1, parentWidget()->height() / RtlLayout::RowPitch / 2);
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentCell(shown_[std::max(0, row - 1)]);
        break;
    case Qt::Key_Down:
        setCurrentCell(shown_[std::min(last, row + 1)]);
        break;
    case Qt::Key_PageUp:
        setCurrentCell(shown_[std::max(0, row - page)]);
        break;
    case Qt::Key_PageDown:
        setCurrentCell(shown_[std::min(last, row + page)]);
        break;
    case Qt::Key_Home:
        setCurrentCell(shown_.first());
        break;
    case Qt::Key_End:
        setCurrentCell(shown_.last());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        cell->activate();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

RtlCell* RtlColumn::addCell(const QString& name, const QString& text) {
    auto* cell = new RtlCell(name, text, this);
    cells_.append(cell);
    rowsDirty_ = true;
    return cell;
}

void RtlColumn::layoutRows() const {
    if (!rowsDirty_)
        return;
    shown_.clear();
    for (RtlCell* cell : cells_) {
        if (cell->visible_) {
            cell->shownIndex_ = int(shown_.size());
            shown_.append(cell);
        }
    }
    rowsDirty_ = false;
}

int RtlColumn::shownCount() const {
    layoutRows();
    return int(shown_.size());
}

QRect RtlColumn::cellGeometry(const RtlCell* cell) const {
    layoutRows();
    if (!cell->visible_)
        return {};
    return QRect(RtlLayout::CellLeft, RtlLayout::rowTop(cell->shownIndex_),
                 width() - RtlLayout::CellLeft, RtlLayout::CellHeight);
}

RtlCell* RtlColumn::cellAt(const QPoint& pos) const {
    layoutRows();
    if (pos.x() < RtlLayout::CellLeft || pos.y() < RtlLayout::FirstRowTop)
        return nullptr;
    const int offset = pos.y() - RtlLayout::FirstRowTop;
    const int row = offset / RtlLayout::RowPitch;
    if (row >= shown_.size() || offset % RtlLayout::RowPitch >= RtlLayout::CellHeight)
        return nullptr;
    return shown_[row];
}

void RtlColumn::cellChanged(RtlCell* cell) {
    if (cell->visible_)
        update(cellGeometry(cell));
}

void RtlColumn::cellsShownOrHidden() {
    rowsDirty_ = true;
    // A cell hidden under the mouse is left by it.
    if (hovered_ && !hovered_->visible_)
        hover(nullptr);
    if (pressed_ && !pressed_->visible_)
        pressed_ = nullptr;
    update();
}

void RtlColumn::paintEvent(QPaintEvent* event) {
    layoutRows();
    if (shown_.isEmpty())
        return;
    const QRect area = event->rect();
    const int first = std::max(0, (area.top() - RtlLayout::FirstRowTop) / RtlLayout::RowPitch);
    const int last = std::min(int(shown_.size()) - 1,
                              (area.bottom() - RtlLayout::FirstRowTop) / RtlLayout::RowPitch);
    QPainter painter(this);
    painter.setFont(font());
    const QColor background = vclColor(CellColor);
    for (int row = first; row <= last; ++row) {
        const RtlCell* cell = shown_[row];
        const QRect rect(RtlLayout::CellLeft, RtlLayout::rowTop(row), width() - RtlLayout::CellLeft,
                         RtlLayout::CellHeight);
        painter.fillRect(rect, cell->marked_ ? vclColor(MarkColor) : background);
        painter.setPen(cell->fontColor_);
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cell->text_);
        if (cell == current_ && hasFocus() && FocusMark::keyboardInUse()) {
            painter.setPen(QPen(FocusMark::colorOn(background), FocusMark::Width));
            painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        }
    }
}

void RtlColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    header_->setGeometry(0, 0, width(), RtlLayout::ColumnHeaderHeight);
}

void RtlColumn::hover(RtlCell* cell) {
    if (cell == hovered_)
        return;
    RtlCell* left = hovered_;
    hovered_ = cell;
    setCursor(cell ? cell->cursor() : Qt::ArrowCursor);
    if (left)
        emit left->mouseLeft();
}

void RtlColumn::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    hover(cellAt(event->position().toPoint()));
    if (hovered_)
        emit hovered_->mouseMoved();
}

void RtlColumn::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hover(nullptr);
}

void RtlColumn::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : nullptr;
    event->accept();
}

void RtlColumn::mouseReleaseEvent(QMouseEvent* event) {
    RtlCell* cell = pressed_;
    pressed_ = nullptr;
    event->accept();
    if (cell && event->button() == Qt::LeftButton && cellAt(event->position().toPoint()) == cell)
        emit cell->clicked();
}
