#pragma once

#include <QPixmap>

// The small pictures of the main window, drawn rather than shipped.
namespace Pictures {
QPixmap plusDisc(int size);              // green disc, white plus: section closed
QPixmap minusDisc(int size);             // red disc, white minus: section open
QPixmap enterFullScreen(const QSize& s); // white diagonal double-headed arrow
QPixmap leaveFullScreen(const QSize& s); // two arrows pointing inward
QPixmap videoTraining(int size);         // the banner's play picture
QPixmap checkBox(int size, bool ticked); // the "Execute" toggle's two looks
} // namespace Pictures
