#include "widgets/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolTip>

QFont designFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor hoverRuleOnMove(const QColor& fontColor) {
    return fontColor == vclColor(Colors::Black) ? fontColor : vclColor(Colors::Hover);
}

QColor hoverRuleOnLeave(const QColor& fontColor) {
    return fontColor == vclColor(Colors::Hover) ? vclColor(Colors::Link) : fontColor;
}

namespace {
class ScrollBarExtentStyle : public QProxyStyle {
public:
    ScrollBarExtentStyle(int extent, QObject* owner) : extent_(extent) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_ScrollBarExtent ? extent_
                                            : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int extent_;
};
} // namespace

void setScrollBarExtent(QScrollBar* bar, int extent) {
    bar->setStyle(new ScrollBarExtentStyle(extent, bar));
}

void fillBackground(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

ClickLabel::ClickLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setMouseTracking(true); // hover colours follow the mouse without a button held
}

void ClickLabel::setColor(const QColor& color) {
    fillBackground(this, color);
}

QColor ClickLabel::color() const {
    return palette().color(QPalette::Window);
}

void ClickLabel::setFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor ClickLabel::fontColor() const {
    return palette().color(QPalette::WindowText);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Taken here, so a picture on a caption bar does not click the bar too.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here instead of as a press.
    pressed_ = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

void ClickLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

// Hidden under the pointer it is left too, though the platform may send no leave.
void ClickLabel::hideEvent(QHideEvent* event) {
    QLabel::hideEvent(event);
    emit mouseLeft();
}

bool CaptionLabel::fits() const {
    return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (fits()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const QRect area = contentsRect();
    style()->drawItemText(
        &painter, area, int(QStyle::visualAlignment(layoutDirection(), alignment())),
        option.palette, isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()),
        foregroundRole());
}

bool CaptionLabel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return ClickLabel::event(event);
    if (fits()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    }
    return true;
}

ClickLabel* makePanel(QWidget* parent, const QString& name, const QString& caption, quint32 color,
                      const QFont& font, quint32 fontColor, Qt::Alignment align) {
    auto* panel = new ClickLabel(name, parent);
    panel->setText(caption);
    panel->setTextFormat(Qt::PlainText);
    panel->setFont(font);
    panel->setAlignment(align | Qt::AlignVCenter);
    panel->setColor(vclColor(color));
    panel->setFontColor(vclColor(fontColor));
    return panel;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QFont& font, quint32 fontColor) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    if (fontColor != Colors::Black) {
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText, vclColor(fontColor));
        button->setPalette(p);
    }
    return button;
}
