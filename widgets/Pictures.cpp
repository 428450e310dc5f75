#include "widgets/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap transparent(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap disc(int size, const QColor& fill, bool plus) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    const qreal c = size / 2.0, arm = size / 4.0;
    p.drawLine(QPointF(c - arm, c), QPointF(c + arm, c));
    if (plus)
        p.drawLine(QPointF(c, c - arm), QPointF(c, c + arm));
    return pixmap;
}

// An arrow from `from` to `to` with its head at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, qreal head) {
    p.drawLine(from, to);
    const QLineF shaft(to, from);
    for (qreal angle : {30.0, -30.0}) {
        QLineF wing = shaft;
        wing.setLength(head);
        wing.setAngle(shaft.angle() + angle);
        p.drawLine(wing);
    }
}

QPixmap arrows(const QSize& size, bool inward) {
    QPixmap pixmap = transparent(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(10, 8, -10, -8);
    const QPointF centre = box.center();
    if (inward) {
        arrow(p, box.topRight(), centre + QPointF(3, -3), 8);
        arrow(p, box.bottomLeft(), centre + QPointF(-3, 3), 8);
    } else {
        arrow(p, centre, box.topRight(), 8);
        arrow(p, centre, box.bottomLeft(), 8);
    }
    return pixmap;
}

} // namespace

namespace Pictures {

QPixmap plusDisc(int size) {
    return disc(size, QColor(0, 160, 0), true);
}

QPixmap minusDisc(int size) {
    return disc(size, QColor(210, 0, 0), false);
}

QPixmap enterFullScreen(const QSize& s) {
    return arrows(s, false);
}

QPixmap leaveFullScreen(const QSize& s) {
    return arrows(s, true);
}

QPixmap videoTraining(int size) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(4, size * 0.2, size - 8, size * 0.6), 10, 10);
    QPainterPath play;
    play.moveTo(size * 0.42, size * 0.36);
    play.lineTo(size * 0.66, size * 0.5);
    play.lineTo(size * 0.42, size * 0.64);
    play.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(play);
    return pixmap;
}

QPixmap checkBox(int size, bool ticked) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 2, size - 4, size - 4));
    if (ticked) {
        p.setPen(QPen(QColor(0, 140, 0), size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(
            QPolygonF({QPointF(size * 0.25, size * 0.52), QPointF(size * 0.43, size * 0.7),
                       QPointF(size * 0.76, size * 0.3)}));
    }
    return pixmap;
}

QPixmap okTick(int size) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 140, 0), size / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(size * 0.18, size * 0.52), QPointF(size * 0.4, size * 0.76),
                              QPointF(size * 0.82, size * 0.24)}));
    return pixmap;
}

QPixmap cancelCross(int size) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), size / 6.0, Qt::SolidLine, Qt::RoundCap));
    const qreal near = size * 0.22, far = size * 0.78;
    p.drawLine(QPointF(near, near), QPointF(far, far));
    p.drawLine(QPointF(far, near), QPointF(near, far));
    return pixmap;
}

QPixmap folder(int size) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath shape;
    shape.moveTo(size * 0.08, size * 0.22);
    shape.lineTo(size * 0.4, size * 0.22);
    shape.lineTo(size * 0.48, size * 0.32);
    shape.lineTo(size * 0.92, size * 0.32);
    shape.lineTo(size * 0.92, size * 0.82);
    shape.lineTo(size * 0.08, size * 0.82);
    shape.closeSubpath();
    p.drawPath(shape);
    return pixmap;
}

QPixmap document(int size) {
    QPixmap pixmap = transparent(QSize(size, size));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    const qreal left = size * 0.2, right = size * 0.8, top = size * 0.08, bottom = size * 0.92;
    const qreal fold = size * 0.22;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(right - fold, top), QPointF(right - fold, top + fold),
                              QPointF(right, top + fold)}));
    return pixmap;
}

} // namespace Pictures
