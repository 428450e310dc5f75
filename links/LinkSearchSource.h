#pragma once

#include "links/LinkEntry.h"
#include "widgets/SearchSource.h"

class Host;

// The tutorials, lesson pages, web sites, channels, e-books and apps in the
// quick search: caption and address, and a page's text. Opening one runs the
// click action of its left-menu entry.
class LinkSearchSource : public SearchSource {
public:
    explicit LinkSearchSource(Host& host) : host_(host) {}

    QList<SearchItem> searchItems() const override;
    void openSearchItem(int key) override; // the place in entries()

    // Every entry, web sites first, in a fixed order.
    static QList<LinkEntry> entries();

private:
    Host& host_;
};
