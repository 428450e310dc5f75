#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

class QLabel;
class RtlColumn;

// One cell of the Run Time Library list: a one-line caption drawn by its
// column. It is an object with the cell's name, so the filters, the entry
// page and tests find it by name, but it is no widget of its own: showing or
// hiding hundreds of cells then costs one repaint of the column.
class RtlCell : public QObject {
    Q_OBJECT
public:
    RtlCell(const QString& name, const QString& text, RtlColumn* column);

    const QString& text() const { return text_; }
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    Qt::CursorShape cursor() const { return cursor_; }
    void setCursor(Qt::CursorShape cursor) { cursor_ = cursor; }

    // The cell's own visibility flag, as the filters set it; hidden cells
    // take no room and the shown ones close up.
    bool isVisible() const { return visible_; }
    bool isHidden() const { return !visible_; }
    void setVisible(bool visible);
    // A passing mark drawn over the cell's own colours (the quick search's
    // "here it is"); the designed colours stay as they are.
    bool isMarked() const { return marked_; }
    void setMarked(bool marked);

    // A click from the keyboard or the reader, as the mouse makes it: over
    // the cell (its hover colour), the click, then away again.
    void activate();

    // Place in its column; empty while hidden.
    QRect geometry() const;
    RtlColumn* column() const;

signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

private:
    friend class RtlColumn;
    QString text_;
    QColor fontColor_;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    bool visible_ = true;
    bool marked_ = false;
    int shownIndex_ = 0; // row among the shown cells
};

// A column of the list: a header cell on top and one painted cell per
// entry below it, shown cells one every 24 px.
class RtlColumn : public QWidget {
    Q_OBJECT
public:
    RtlColumn(const QString& name, const QString& header, QWidget* parent);

    RtlCell* addCell(const QString& name, const QString& text);
    const QVector<RtlCell*>& cells() const { return cells_; }
    int shownCount() const;
    QRect cellGeometry(const RtlCell* cell) const;
    RtlCell* cellAt(const QPoint& pos) const;
    QLabel* header() const { return header_; }
    RtlCell* shownCell(int row) const;

    // The column the keyboard and the reader use: a Tab stop whose arrow
    // keys, Home and End move a current row, Enter or Space clicks its cell;
    // the reader sees a list whose items are named by rowName.
    void makeRowList(std::function<QString(const RtlCell*)> rowName);
    bool isRowList() const { return bool(rowName_); }
    QString rowName(const RtlCell* cell) const { return rowName_ ? rowName_(cell) : QString(); }
    RtlCell* currentCell() const;
    void setCurrentCell(RtlCell* cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class RtlCell;
    void cellChanged(RtlCell* cell);
    void cellsShownOrHidden();
    void layoutRows() const;
    void hover(RtlCell* cell);

    QLabel* header_;
    QVector<RtlCell*> cells_;
    mutable QVector<RtlCell*> shown_;
    mutable bool rowsDirty_ = false;
    RtlCell* hovered_ = nullptr;
    RtlCell* pressed_ = nullptr;
    RtlCell* current_ = nullptr;
    std::function<QString(const RtlCell*)> rowName_;
};
