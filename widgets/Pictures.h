#pragma once

#include <QPixmap>

// The small pictures of the windows, drawn rather than shipped (and rather
// than taken from the desktop's icon theme, whose first lookup costs start-up
// more than 10 ms).
namespace Pictures {
QPixmap plusDisc(int size);              // green disc, white plus: section closed
QPixmap minusDisc(int size);             // red disc, white minus: section open
QPixmap enterFullScreen(const QSize& s); // white diagonal double-headed arrow
QPixmap leaveFullScreen(const QSize& s); // two arrows pointing inward
QPixmap videoTraining(int size);         // the banner's play picture
QPixmap checkBox(int size, bool ticked); // the "Execute" toggle's two looks
QPixmap okTick(int size);                // green tick of an "OK" button
QPixmap cancelCross(int size);           // red cross of a "Cancel" button
QPixmap folder(int size);                // a folder, for a button opening one
QPixmap document(int size);              // a page with a folded corner, for a file
QPixmap loadFile(int size);              // an open folder with an arrow coming out
QPixmap saveFile(int size);              // a diskette
} // namespace Pictures
