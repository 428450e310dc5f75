#include "rtl/RtlTable.h"

#include "core/RtlFilter.h"
#include "widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr quint32 ColumnColor = 0xD2FFFF;
constexpr quint32 HeaderColor = 0x80FFFF;
constexpr quint32 CellColor = 0xFFF3F3;
constexpr quint32 MarkColor = 0x00D7FF; // gold: both text colours stay readable on it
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
