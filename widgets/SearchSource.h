#pragma once

#include "core/QuickSearch.h"

#include <QList>

// A topic's part in the quick search: what can be found, and how to open it.
class SearchSource {
public:
    virtual ~SearchSource() = default;
    // Runs off the user-interface thread: may read files and fixed data,
    // never widgets. Each item's key is the source's own.
    virtual QList<SearchItem> searchItems() const = 0;
    // On the user-interface thread: does what clicking the item's own entry does.
    virtual void openSearchItem(int key) = 0;
};
