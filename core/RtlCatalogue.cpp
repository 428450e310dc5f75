#include "core/RtlCatalogue.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtDebug>

#include <algorithm>

// A static library's resources are registered only when asked for; this
// must run outside any namespace.
static void registerCatalogueResource() {
    Q_INIT_RESOURCE(rtl_catalogue);
}

RtlCatalogue::RtlCatalogue() {
    registerCatalogueResource();
    QFile file(QStringLiteral(":/rtl/rtl_catalogue.tsv"));
    QFile pages(QStringLiteral(":/rtl/rtl_pages.txt"));
    if (!file.open(QIODevice::ReadOnly) || !pages.open(QIODevice::ReadOnly)) {
        m_problems << QStringLiteral("the catalogue resource is missing");
    } else {
        m_entries = parse(QString::fromUtf8(file.readAll()), &m_problems);
        markPages(m_entries, QString::fromUtf8(pages.readAll()), &m_problems);
    }
    for (const QString& problem : std::as_const(m_problems))
        qWarning("RTL catalogue: %s", qPrintable(problem));
}

const RtlEntry* RtlCatalogue::entry(int number) const {
    if (number < 1 || number > m_entries.size())
        return nullptr;
    return &m_entries[number - 1];
}

const RtlEntry* RtlCatalogue::entry(const QString& name) const {
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [&](const RtlEntry& e) { return e.name == name; });
    return it == m_entries.cend() ? nullptr : &*it;
}

static bool isTypeCaption(const QString& caption) {
    const auto& types = RtlCatalogue::types();
    return std::any_of(types.cbegin(), types.cend(),
                       [&](const RtlType& t) { return t.caption == caption; });
}

QVector<RtlEntry> RtlCatalogue::parse(const QString& text, QStringList* problems) {
    QVector<RtlEntry> entries;
    QSet<QString> names;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        QString problem;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool numberOk = false;
        const int number = fields.value(0).toInt(&numberOk);
        if (fields.size() != 4)
            problem = QStringLiteral("expected 4 fields, found %1").arg(fields.size());
        else if (!numberOk || number != entries.size() + 1)
            problem = QStringLiteral("expected row number %1").arg(entries.size() + 1);
        else if (!isTypeCaption(fields[1]))
            problem = QStringLiteral("unknown type \"%1\"").arg(fields[1]);
        else if (fields[2].isEmpty() || fields[3].isEmpty())
            problem = QStringLiteral("empty name or summary");
        else if (names.contains(fields[2]))
            problem = QStringLiteral("duplicate name \"%1\"").arg(fields[2]);

        if (!problem.isEmpty()) {
            if (problems)
                *problems << QStringLiteral("line %1: %2").arg(i + 1).arg(problem);
            continue;
        }
        RtlEntry e;
        e.number = number;
        e.type = fields[1];
        e.name = fields[2];
        e.summary = fields[3];
        names.insert(e.name);
        entries.append(e);
    }
    return entries;
}

void RtlCatalogue::markPages(QVector<RtlEntry>& entries, const QString& pages,
                             QStringList* problems) {
    QHash<QString, RtlEntry*> byName;
    for (RtlEntry& e : entries)
        byName.insert(e.name, &e);
    for (QString name : pages.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (name.endsWith(QLatin1Char('\r')))
            name.chop(1);
        if (RtlEntry* e = byName.value(name))
            e->hasPage = true;
        else if (problems)
            *problems
                << QStringLiteral("a page for \"%1\", which is not in the catalogue").arg(name);
    }
}

const QVector<RtlType>& RtlCatalogue::types() {
    static const QVector<RtlType> table = {
        {QStringLiteral("Function"), QStringLiteral("Functions")},
        {QStringLiteral("Type"), QStringLiteral("Types")},
        {QStringLiteral("Procedure"), QStringLiteral("Procedures")},
        {QStringLiteral("Keyword"), QStringLiteral("Keywords")},
        {QStringLiteral("Compiler Directive"), QStringLiteral("Compiler Directives")},
        {QStringLiteral("Variable"), QStringLiteral("Variables")},
        {QStringLiteral("Directive"), QStringLiteral("Directives")},
        {QStringLiteral("Constant"), QStringLiteral("Constants")},
    };
    return table;
}

const QStringList& RtlCatalogue::letterButtons() {
    static const QStringList captions = [] {
        QStringList list;
        for (char c = 'A'; c <= 'Z'; ++c)
            list << QString(QLatin1Char(c));
        list << QStringLiteral("$");
        return list;
    }();
    return captions;
}

bool RtlCatalogue::matchesLetter(const QString& name, const QString& letter) {
    return name.left(1) == letter || name.left(2) == QLatin1Char('$') + letter;
}

bool RtlCatalogue::matchesCategory(const QString& typeCaption, const QString& categoryButton) {
    return typeCaption + QLatin1Char('s') == categoryButton;
}
