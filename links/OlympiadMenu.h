#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The olympiad pop-up menu: two sub-menus of pages of the two olympiads' web
// sites. Choosing an item calls open with the page's address and the item's
// own caption.
QMenu* buildOlympiadPopup(QWidget* owner,
                          std::function<void(const QString& address, const QString& caption)> open);
