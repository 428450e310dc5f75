#include "core/RtlCatalogue.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

// The library pages as the content folder holds them: an entry's page is its
// three files, all there and well formed, or none of them; the catalogue
// draws exactly those entries as links. The lists the check reads name
// entries with pages, each once and in order: the programs not run, with a
// reason, and the programs that end with another exit code on purpose. An
// entry whose program reads may have a fourth file, E_Input.txt, its standard
// input.
namespace {

const QString folder = QStringLiteral(CODALUNE_RTL_CONTENT_DIR);
const QString checkFolder = QStringLiteral(CODALUNE_RTL_CHECK_DIR);
const QStringList suffixes = {QStringLiteral(".txt"), QStringLiteral("_Output.txt"),
                              QStringLiteral("_Description.txt")};
const QString inputSuffix = QStringLiteral("_Input.txt");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue names that have at least one file, worked out from the folder
// listing alone.
QStringList namesWithFiles(const QVector<RtlEntry>& entries) {
    QStringList names;
    for (const RtlEntry& e : entries)
        for (const QString& suffix : suffixes)
            if (QFile::exists(folder + QLatin1Char('/') + e.name + suffix)) {
                names << e.name;
                break;
            }
    return names;
}

// Printable ASCII and LF; tabs too where allowed. Empty when the text is plain.
QString plainTextProblem(const QByteArray& text, bool tabs) {
    if (text.trimmed().isEmpty())
        return QStringLiteral("missing or empty");
    if (!text.endsWith('\n'))
        return QStringLiteral("no line end at the end");
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte != '\n' && !(tabs && byte == '\t') && (byte < 32 || byte >= 127))
            return QStringLiteral("byte %1 is not printable ASCII%2")
                .arg(byte)
                .arg(tabs ? QString() : QStringLiteral(" (tabs neither)"));
    }
    return QString();
}

struct ListLine {
    int line = 0;
    QString name;
    QString value;
};

// The lines of a list that are not comments, as name and value; problems
// with the shape of a line, the names and their order go into problems.
QList<ListLine> readList(const QString& file, const RtlCatalogue& catalogue,
                         QStringList& problems) {
    QList<ListLine> lines;
    int number = 0;
    for (const QByteArray& raw : contents(checkFolder + QLatin1Char('/') + file).split('\n')) {
        ++number;
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1 line %2: ").arg(file).arg(number);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 2) {
            problems << where + QStringLiteral("not a name, a tab and one more field");
            continue;
        }
        const RtlEntry* entry = catalogue.entry(fields[0]);
        if (!entry)
            problems << where + fields[0] + QStringLiteral(" is not in the catalogue");
        else if (!entry->hasPage)
            problems << where + fields[0] + QStringLiteral(" has not all three files");
        if (!lines.isEmpty() && lines.last().name.compare(fields[0], Qt::CaseInsensitive) >= 0)
            problems << where + QStringLiteral("not sorted by name, or listed twice");
        lines.append({number, fields[0], fields[1]});
    }
    return lines;
}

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
            known.insert(e.name + inputSuffix);
        }
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!files.isEmpty());
        QStringList strays;
        for (const QString& file : files)
            if (!known.contains(file))
                strays << file;
        QVERIFY2(strays.isEmpty(),
                 qPrintable("no catalogue entry has these files: " + strays.join(", ")));
        QVERIFY(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // All three files or none; each non-empty printable ASCII with LF line
    // ends; no tabs in the description, which a narrow box shows.
    void pagesAreWholeAndPlain() {
        QStringList problems;
        for (const QString& name : namesWithFiles(catalogue.entries())) {
            for (const QString& suffix : suffixes) {
                const QString problem =
                    plainTextProblem(contents(folder + QLatin1Char('/') + name + suffix),
                                     suffix != QLatin1String("_Description.txt"));
                if (!problem.isEmpty())
                    problems << name + suffix + QStringLiteral(": ") + problem;
            }
            const QList<QByteArray> lines =
                contents(folder + QLatin1Char('/') + name + "_Description.txt")
                    .trimmed()
                    .split('\n');
            if (!lines.last().startsWith("Related: "))
                problems << name + QStringLiteral(": the description's last line is not the "
                                                  "\"Related: \" line");
            if (!contents(folder + QLatin1Char('/') + name + ".txt").startsWith("program "))
                problems << name + QStringLiteral(": the snippet is not a program");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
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
        QStringList problems;
        for (const ListLine& l : readList(QStringLiteral("not_run.tsv"), catalogue, problems))
            if (l.value.trimmed().size() < 10 || l.value != l.value.trimmed())
                problems
                    << QStringLiteral("not_run.tsv line %1: the reason is missing").arg(l.line);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Exit codes other than 0, for programs the check runs.
    void exitCodesNameRunProgramsWithACode() {
        QStringList problems;
        QStringList notRun;
        for (const ListLine& l : readList(QStringLiteral("not_run.tsv"), catalogue, problems))
            notRun << l.name;
        for (const ListLine& l : readList(QStringLiteral("exit_codes.tsv"), catalogue, problems)) {
            bool number = false;
            const int code = l.value.toInt(&number);
            if (!number || code < 1 || code > 255 || l.value != QString::number(code))
                problems << QStringLiteral("exit_codes.tsv line %1: not an exit code from 1 to 255")
                                .arg(l.line);
            if (notRun.contains(l.name))
                problems << QStringLiteral("exit_codes.tsv line %1: %2 is not run")
                                .arg(l.line)
                                .arg(l.name);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // E_Input.txt is the standard input of E's program, which the check runs.
    void inputsBelongToRunPrograms() {
        QStringList problems;
        QStringList notRun;
        for (const ListLine& l : readList(QStringLiteral("not_run.tsv"), catalogue, problems))
            notRun << l.name;
        for (const QString& file : QDir(folder).entryList({QLatin1Char('*') + inputSuffix})) {
            const QString name = file.chopped(inputSuffix.size());
            const RtlEntry* entry = catalogue.entry(name);
            if (!entry || !entry->hasPage || notRun.contains(name))
                problems << file + QStringLiteral(": not the input of a program the check runs");
            const QString problem =
                plainTextProblem(contents(folder + QLatin1Char('/') + file), true);
            if (!problem.isEmpty())
                problems << file + QStringLiteral(": ") + problem;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_GUILESS_MAIN(RtlPagesTest)
#include "test_rtl_pages.moc"
