#pragma once

#include "core/QuickSearch.h"
#include "core/RtlCatalogue.h"

#include <functional>

// The quick search's items for the library entries: the name as title; the
// type, the summary and, for an entry with a page, its description as body,
// so words of the explanation find the entry too. descriptionFile gives the
// description's path for a name; a file that cannot be read adds nothing.
QList<SearchItem> rtlSearchItems(const QVector<RtlEntry>& entries,
                                 const std::function<QString(const QString&)>& descriptionFile);
