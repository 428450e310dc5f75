#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One row of the Run Time Library list.
struct RtlEntry {
    int number = 0; // 1-based row on the list page
    QString type;   // one of the type captions
    QString name;   // "$" starts a compiler directive
    QString summary;
    bool hasPage = false; // its three files exist: drawn as a link, opens the entry page
};

struct RtlType {
    QString caption;        // as shown in the Type column
    QString categoryButton; // the button of the category filter that lists it
};

// The fixed catalogue of Run Time Library entries, compiled into the
// application as a resource in list order, with the names of the entries
// whose page files the build found in the content folder.
class RtlCatalogue {
public:
    RtlCatalogue();

    const QVector<RtlEntry>& entries() const { return m_entries; }
    // nullptr when there is no such entry.
    const RtlEntry* entry(int number) const;
    const RtlEntry* entry(const QString& name) const;
    // What the loader rejected; empty for the shipped data.
    const QStringList& problems() const { return m_problems; }

    // One entry a line: number, type, name, summary, separated by tabs;
    // blank lines and lines starting with "#" are skipped. Rows must be
    // numbered 1, 2, 3... in order.
    static QVector<RtlEntry> parse(const QString& text, QStringList* problems);
    // Marks the entries named in pages (one name a line) as having a page;
    // a name the catalogue lacks is a problem.
    static void markPages(QVector<RtlEntry>& entries, const QString& pages, QStringList* problems);

    // The eight types with their category buttons.
    static const QVector<RtlType>& types();
    // "A" to "Z" and then "$", left to right.
    static const QStringList& letterButtons();

    // Letter filter: the name's first character is the letter, or its first
    // two are "$" and the letter. Exact and case-sensitive.
    static bool matchesLetter(const QString& name, const QString& letter);
    // Category filter: the type caption followed by "s" is the button caption.
    static bool matchesCategory(const QString& typeCaption, const QString& categoryButton);

private:
    QVector<RtlEntry> m_entries;
    QStringList m_problems;
};
