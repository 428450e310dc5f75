#pragma once

#include <QList>
#include <QString>

// A catalogue entry of the links topic as the quick search sees it, read from
// the topic's own tables: the left-menu label whose click opens it, its
// caption, and what it shows.
struct LinkEntry {
    QString label;
    QString caption;
    QString address;   // an online address; empty when it shows a page of ours
    QString localPage; // a page under ContentRoot, relative to it; or empty
    QString kind;      // what it is, shown beside it in the quick search
};
