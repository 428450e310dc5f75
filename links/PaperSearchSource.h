#pragma once

#include "widgets/SearchSource.h"

class TestPapersPage;

// The test and olympiad papers in the quick search: the titles of the paper
// lists and the statement text of each paper's source, staged beside its PDF.
// Opening one selects it in its list's grid.
class PaperSearchSource : public SearchSource {
public:
    explicit PaperSearchSource(TestPapersPage& papers) : papers_(papers) {}

    QList<SearchItem> searchItems() const override;
    void openSearchItem(int key) override; // list * RowsPerList + row

    static constexpr int RowsPerList = 1000;

private:
    TestPapersPage& papers_;
};
