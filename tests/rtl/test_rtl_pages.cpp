#include "core/RtlCatalogue.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

// The library pages as the content folder holds them: an entry's page is its
// three files, all there and well formed, or none of them; the catalogue
// draws exactly those entries as links; the list of entries whose programs
// are not run names entries with pages, each with a reason.
namespace {

const QString folder = QStringLiteral(CODALUNE_RTL_CONTENT_DIR);
const QStringList suffixes = {QStringLiteral(".txt"), QStringLiteral("_Output.txt"),
                              QStringLiteral("_Description.txt")};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue names that have at least one file, worked out from the folder
// listing alone.
QSet<QString> namesWithFiles(const QVector<RtlEntry>& entries) {
    QSet<QString> names;
    for (const RtlEntry& e : entries)
        for (const QString& suffix : suffixes)
            if (QFile::exists(folder + QLatin1Char('/') + e.name + suffix))
                names.insert(e.name);
    return names;
}

struct NotRunLine {
    int line = 0;
    QString name;
    QString reason;
};

} // namespace

class RtlPagesTest : public QObject {
    Q_OBJECT
    RtlCatalogue catalogue;

private slots:
    void everyFileBelongsToAnEntry() {
        QSet<QString> known;
        for (const RtlEntry& e : catalogue.entries()) {
            for (const QString& suffix : suffixes)
                known.insert(e.name + suffix);
            known.insert(e.name + QStringLiteral("_Input.txt")); // what a program reads, if any
        }
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files)
            QVERIFY2(known.contains(file), qPrintable(file + ": no catalogue entry of that name"));
        QVERIFY(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // All three files or none; each plain ASCII text with LF line ends, no
    // tabs, not empty.
    void pagesAreWholeAndPlain() {
        for (const QString& name : namesWithFiles(catalogue.entries())) {
            for (const QString& suffix : suffixes) {
                const QString file = name + suffix;
                const QByteArray text = contents(folder + QLatin1Char('/') + file);
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(file + ": missing or empty"));
                QVERIFY2(text.endsWith('\n'), qPrintable(file + ": no line end at the end"));
                // An output is what the program prints, tabs included.
                const bool tabsAllowed = suffix == QLatin1String("_Output.txt");
                for (const char c : text) {
                    const auto byte = static_cast<unsigned char>(c);
                    QVERIFY2(byte == '\n' || (byte == '\t' && tabsAllowed) ||
                                 (byte >= 32 && byte < 127),
                             qPrintable(file + QStringLiteral(": byte %1 is not printable ASCII, "
                                                              "a tab or CR")
                                                   .arg(byte)));
                }
            }
            const QList<QByteArray> lines =
                contents(folder + QLatin1Char('/') + name + "_Description.txt")
                    .trimmed()
                    .split('\n');
            QVERIFY2(lines.last().startsWith("Related: "),
                     qPrintable(name + ": the description's last line names the related entries"));
            QVERIFY2(contents(folder + QLatin1Char('/') + name + ".txt").startsWith("program "),
                     qPrintable(name + ": the snippet is a program"));
        }
    }

    // An entry is drawn as a link exactly when its three files exist.
    void linksAreTheEntriesWithFiles() {
        QVERIFY2(catalogue.problems().isEmpty(), qPrintable(catalogue.problems().join('\n')));
        int pages = 0;
        for (const RtlEntry& e : catalogue.entries()) {
            bool all = true;
            for (const QString& suffix : suffixes)
                all = all && QFile::exists(folder + QLatin1Char('/') + e.name + suffix);
            QVERIFY2(e.hasPage == all, qPrintable(e.name));
            pages += all;
        }
        QVERIFY(pages >= 3);
    }

    void notRunListNamesPagesWithReasons() {
        QFile file(QStringLiteral(CODALUNE_RTL_NOT_RUN));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<NotRunLine> lines;
        int number = 0;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            ++number;
            const QString line = QString::fromUtf8(raw);
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            QVERIFY2(fields.size() == 2,
                     qPrintable(QStringLiteral("line %1: name, tab, reason").arg(number)));
            lines.append({number, fields[0], fields[1]});
        }
        for (int i = 0; i < lines.size(); ++i) {
            const NotRunLine& l = lines[i];
            const QString where = QStringLiteral("line %1 (%2)").arg(l.line).arg(l.name);
            const RtlEntry* entry = catalogue.entry(l.name);
            QVERIFY2(entry, qPrintable(where + ": not in the catalogue"));
            QVERIFY2(entry->hasPage, qPrintable(where + ": has not all three files"));
            QVERIFY2(l.reason.trimmed().size() >= 10 && l.reason == l.reason.trimmed(),
                     qPrintable(where + ": the reason is missing"));
            if (i > 0)
                QVERIFY2(lines[i - 1].name.compare(l.name, Qt::CaseInsensitive) < 0,
                         qPrintable(where + ": not sorted by name, or listed twice"));
        }
    }
};

QTEST_GUILESS_MAIN(RtlPagesTest)
#include "test_rtl_pages.moc"
