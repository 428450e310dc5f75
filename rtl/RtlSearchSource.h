#pragma once

#include "widgets/SearchSource.h"

class RtlReference;

// The Run Time Library entries in the quick search: name, type, summary and
// the description of an entry with a page.
// A link entry opens as a click on its name does; any other shows the list
// filtered by its first letter with its row scrolled into view and marked.
class RtlSearchSource : public SearchSource {
public:
    explicit RtlSearchSource(RtlReference& rtl) : rtl_(rtl) {}

    QList<SearchItem> searchItems() const override;
    void openSearchItem(int number) override; // the entry's number, 1 to 449

private:
    RtlReference& rtl_;
};
