#include "widgets/LoadingPlaceholder.h"

#include <QPainter>

namespace {

// The page's own look: a ring with its top quarter in the link colour over a
// heading and two lines of grey text, centred on white, in Tahoma.
const char* const heading = "Loading...";
const char* const lines[] = {"Please wait while the page you chose is being opened.",
                             "Online pages need a working internet connection."};
constexpr int ringSize = 60; // 48 inside, a 6 pixel border
constexpr int ringWidth = 6;
constexpr int ringGap = 20;
constexpr int headingSize = 26;
constexpr int headingGap = 8;
constexpr int lineSize = 15;
constexpr int lineGap = 8;

QFont tahoma(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

LoadingPlaceholder::LoadingPlaceholder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LoadingPlaceholder"));
    // Every pixel is painted: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QLatin1String(heading));
    setAccessibleDescription(QLatin1String(lines[0]));
}

void LoadingPlaceholder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    const QFont headingFont = tahoma(headingSize, true);
    const QFont lineFont = tahoma(lineSize, false);
    const int headingHeight = QFontMetrics(headingFont).height();
    const int lineHeight = QFontMetrics(lineFont).height();
    const int total = ringSize + ringGap + headingHeight + headingGap + 2 * lineHeight + lineGap;
    int top = (height() - total) / 2;

    const qreal inset = ringWidth / 2.0;
    const QRectF ring = QRectF((width() - ringSize) / 2.0, top, ringSize, ringSize)
                            .adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(QColor(0xd8, 0xd8, 0xf0), ringWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(0x00, 0x00, 0xde), ringWidth));
    painter.drawArc(ring, 45 * 16, 90 * 16);
    top += ringSize + ringGap;

    painter.setPen(QColor(0x1a, 0x1a, 0x1a));
    painter.setFont(headingFont);
    painter.drawText(QRect(0, top, width(), headingHeight), Qt::AlignCenter,
                     QLatin1String(heading));
    top += headingHeight + headingGap;

    painter.setPen(QColor(0x44, 0x44, 0x44));
    painter.setFont(lineFont);
    for (const char* line : lines) {
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignCenter, QLatin1String(line));
        top += lineHeight + lineGap;
    }
    if (!painted_) {
        painted_ = true;
        emit painted();
    }
}
