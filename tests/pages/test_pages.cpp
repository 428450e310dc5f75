#include "core/ContentPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <cctype>

namespace {

// The pages the catalogue opens, as it writes their paths.
const char* const pages[] = {
    "Loading.html",
    "Tutorials/Hello World!     (VCL).htm",
    "Tutorials/Creating a Basic Webbrowser     (VCL).htm",
    "Tutorials/Videos/Creating a basic 'Web Browser'     (VCL).html",
    "Tutorials/Videos/Hide and Show the Windows Taskbar.html",
    "Tutorials/Videos/Let's make Delphi Game Development popular again.html",
    "Tutorials/Videos/Creating a 'PDF Reader'     (VCL).html",
    "Tutorials/Videos/Creating a 'Text-To-Speech Reader'     (VCL).html",
    "Tutorials/Videos/Delphi Programming (by Codalune Team) - Playlist.html",
};

// Files handed to Windows programs: the documentation files and the samples.
const char* const windowsTextFiles[] = {
    "Documentation Files\\Computer Requirements.txt",
    "Documentation Files\\Epilepsy Warning.txt",
    "Documentation Files\\License.txt",
    "Documentation Files\\Release Notes.txt",
    "Documentation Files\\License.rtf",
    "Documentation Files\\Roadmap for the Future.txt",
    "test.bat",
    "New Folder\\test.txt",
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isRemote(const QString& address) {
    const QString a = address.trimmed().toLower();
    return a.startsWith("http:") || a.startsWith("https:") || a.startsWith("//");
}

// Style sheets may not pull anything in from outside the page.
void checkCss(const QString& css, QStringList& problems) {
    static const QRegularExpression remoteUrl(R"(url\(\s*['"]?\s*(https?:|//))",
                                              QRegularExpression::CaseInsensitiveOption);
    if (css.contains("@import", Qt::CaseInsensitive))
        problems << "style uses @import";
    if (css.contains(remoteUrl))
        problems << "style loads a remote url()";
}

// The file a relative address names, seen from the page; empty for any other address.
QString localTarget(const QString& page, const QString& address) {
    const QUrl url(address.trimmed());
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || address.startsWith('#') ||
        url.path().isEmpty())
        return {};
    return QUrl::fromLocalFile(page).resolved(url).toLocalFile();
}

// A relative address must name a file that exists beside the page.
void checkLocalTarget(const QString& page, const QString& address, QStringList& problems) {
    const QString target = localTarget(page, address);
    if (!target.isEmpty() && !QFile::exists(target))
        problems << "broken local link " + address;
}

// A linked style sheet must be a local file beside the page, so the page still
// looks right offline; its rules then count as the page's own.
QString linkedCss(const QString& page, const QString& address, QStringList& problems) {
    const QString target = localTarget(page, address);
    QFile file(target);
    if (target.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        problems << "style sheet is not a readable local file: " + address;
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Everything that makes a page unfit to ship: not well-formed, no title,
// not printable, loading remote resources or linking to missing files.
QStringList pageProblems(const QString& page) {
    QStringList problems;
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot be read"};
    QXmlStreamReader xml(&file);
    QString title;
    QString css;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString().toLower();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (element == "link" && attributes.value("rel").toString().split(' ').contains(
                                     "stylesheet", Qt::CaseInsensitive))
            css += linkedCss(page, attributes.value("href").toString(), problems);
        for (const QXmlStreamAttribute& attribute : attributes) {
            const QString name = attribute.name().toString().toLower();
            const QString value = attribute.value().toString();
            if (name == "style")
                css += value;
            if (name != "src" && name != "href" && name != "data" && name != "poster" &&
                name != "srcset")
                continue;
            // Links and an embedded video frame may point outside; nothing else may.
            const bool mayBeRemote =
                (element == "a" && name == "href") || (element == "iframe" && name == "src");
            if (isRemote(value) && !mayBeRemote)
                problems << QString("<%1 %2> loads %3").arg(element, name, value);
            if (name != "srcset") // a list of candidates, not one address
                checkLocalTarget(page, value, problems);
        }
        if (element == "title")
            title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        else if (element == "style")
            css += xml.readElementText();
    }
    if (xml.hasError())
        problems << QString("not well-formed at line %1: %2")
                        .arg(xml.lineNumber())
                        .arg(xml.errorString());
    if (title.isEmpty())
        problems << "no title";
    checkCss(css, problems);
    if (!css.contains("@media print"))
        problems << "no print rules";
    return problems;
}

struct RtfText {
    bool balanced = false;
    QString text;
};

// Plain text of an RTF document: header groups skipped, control words dropped,
// escapes decoded; "balanced" is false when the groups do not nest properly.
RtfText rtfPlainText(const QByteArray& rtf) {
    static const QByteArrayList headerGroups = {"fonttbl", "colortbl", "stylesheet", "info"};
    RtfText result;
    QList<bool> skipped; // one entry per open group: whether its text is skipped
    qsizetype i = 0;
    for (; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (skipped.isEmpty() && (i > 0 || c != '{'))
            break; // outside the document's group
        if (c == '{') {
            skipped.append(!skipped.isEmpty() && skipped.last());
            continue;
        }
        if (c == '}') {
            skipped.removeLast();
        } else if (c == '\\' && i + 1 < rtf.size()) {
            const char next = rtf.at(++i);
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipped.last())
                    result.text += QLatin1Char(next);
            } else if (next == '\'') {
                if (!skipped.last())
                    result.text += QChar(rtf.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else if (next == '*') {
                skipped.last() = true;
            } else if (std::isalpha(static_cast<unsigned char>(next))) {
                qsizetype end = i;
                while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(end))))
                    ++end;
                const QByteArray word = rtf.mid(i, end - i);
                while (end < rtf.size() && (rtf.at(end) == '-' || std::isdigit(rtf.at(end))))
                    ++end;
                i = (end < rtf.size() && rtf.at(end) == ' ') ? end : end - 1;
                if (headerGroups.contains(word))
                    skipped.last() = true;
                else if ((word == "par" || word == "line") && !skipped.last())
                    result.text += '\n';
            }
        } else if (c != '\r' && c != '\n' && !skipped.last()) {
            result.text += QLatin1Char(c);
        }
    }
    // Balanced: the first group closes once, and only blanks follow it.
    result.balanced = i > 0 && skipped.isEmpty() && rtf.mid(i).trimmed().isEmpty();
    return result;
}

QStringList words(const QString& text) {
    static const QRegularExpression separators("\\W+");
    return text.split(separators, Qt::SkipEmptyParts);
}

// Entry names of a zip archive read from its central directory; empty when
// the directory or a local header it points to is not where it should be.
QStringList zipEntryNames(const QByteArray& zip) {
    // Bytes past the end read as 0, so a damaged archive cannot read out of bounds.
    const auto byte = [&](qsizetype at) {
        return at >= 0 && at < zip.size() ? quint32(uchar(zip[at])) : 0u;
    };
    const auto u16 = [&](qsizetype at) { return byte(at) | byte(at + 1) << 8; };
    const auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return {};
    QStringList names;
    qsizetype at = u32(end + 16);
    for (quint32 entry = 0; entry < u16(end + 10); ++entry) {
        if (at + 46 > end || zip.mid(at, 4) != QByteArray("PK\x01\x02", 4))
            return {};
        const quint16 nameLength = u16(at + 28);
        const quint32 localHeader = u32(at + 42);
        if (zip.mid(localHeader, 4) != QByteArray("PK\x03\x04", 4))
            return {};
        names << QString::fromUtf8(zip.mid(at + 46, nameLength));
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return names;
}

} // namespace

class ContentPagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageIsShippable_data() {
        QTest::addColumn<QString>("page");
        const QString root = ContentPaths::toLocalPath(ContentPaths::contentRoot());
        QDirIterator it(root, {"*.htm", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString page = it.next();
            QTest::newRow(qPrintable(page.mid(root.size()))) << page;
        }
    }
    void everyPageIsShippable() {
        QFETCH(QString, page);
        const QStringList problems = pageProblems(page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    // Print rules may come from a linked style sheet, but only from a local one.
    void styleSheetLinksAreJudged_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("sheet");   // beside the page's folder; empty: no file
        QTest::addColumn<QString>("problem"); // empty: the page is fine
        const QString link = R"(<link rel="stylesheet" href="../page.css"/>)";
        const QString printRules = "@media print { p { color: #000000; } }";
        QTest::newRow("inline print rules")
            << "<style>" + printRules + "</style>" << QString() << QString();
        QTest::newRow("local sheet") << link << printRules << QString();
        QTest::newRow("local sheet, rel in capitals")
            << R"(<link rel="StyleSheet" href="../page.css"/>)" << printRules << QString();
        QTest::newRow("local sheet without print rules") << link << "p { color: red; }"
                                                         << "no print rules";
        QTest::newRow("missing sheet") << link << QString() << "not a readable local file";
        QTest::newRow("local sheet importing")
            << link << "@import url(more.css); " + printRules << "@import";
        QTest::newRow("remote sheet")
            << R"(<link rel="stylesheet" href="https://example.org/page.css"/>)" << printRules
            << "loads https://example.org/page.css";
    }
    void styleSheetLinksAreJudged() {
        QFETCH(QString, head);
        QFETCH(QString, sheet);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        // Folder names like the shipped ones: blanks, quotes and "!".
        const QString folder = dir.filePath("Tutorials !");
        QVERIFY(QDir().mkpath(folder + "/Videos 'a'"));
        const QString page = folder + "/Videos 'a'/page  (VCL).html";
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString("<html><head><title>T</title>%1</head><body><p>x</p></body></html>")
                       .arg(head)
                       .toUtf8());
        file.close();
        if (!sheet.isEmpty()) {
            QFile css(folder + "/page.css");
            QVERIFY(css.open(QIODevice::WriteOnly));
            css.write(sheet.toUtf8());
        }
        const QString problems = pageProblems(page).join("; ");
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        else
            QVERIFY2(problems.contains(problem), qPrintable(problems));
    }

    void requiredFileExists_data() {
        QTest::addColumn<QString>("relative");
        for (const char* path : pages)
            QTest::newRow(path) << QString(path);
        for (const char* path : windowsTextFiles)
            QTest::newRow(path) << QString(path);
        QTest::newRow("test.docx") << QString("test.docx");
    }
    void requiredFileExists() {
        QFETCH(QString, relative);
        QVERIFY2(QFileInfo(ContentPaths::contentFile(relative)).isFile(), qPrintable(relative));
    }

    // Shipped Windows text files: plain ASCII, every line ended by CR LF.
    void windowsTextFileIsAsciiWithCrLf_data() {
        QTest::addColumn<QString>("relative");
        for (const char* path : windowsTextFiles)
            QTest::newRow(path) << QString(path);
    }
    void windowsTextFileIsAsciiWithCrLf() {
        QFETCH(QString, relative);
        const QByteArray bytes = readAll(ContentPaths::contentFile(relative));
        QVERIFY(bytes.endsWith("\r\n"));
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, qPrintable(QString("byte %1").arg(i)));
            if (c == '\n')
                QVERIFY2(i > 0 && bytes.at(i - 1) == '\r', qPrintable(QString("LF at %1").arg(i)));
            if (c == '\r')
                QVERIFY2(bytes.mid(i + 1, 1) == "\n", qPrintable(QString("CR at %1").arg(i)));
        }
    }

    void licenceRtfHoldsTheLicenceText() {
        const QByteArray rtf =
            readAll(ContentPaths::contentFile("Documentation Files\\License.rtf"));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        const RtfText plain = rtfPlainText(rtf);
        QVERIFY(plain.balanced);
        const QString licence = QString::fromLatin1(
            readAll(ContentPaths::contentFile("Documentation Files\\License.txt")));
        QVERIFY(!words(licence).isEmpty());
        QCOMPARE(words(plain.text), words(licence));
    }

    void sampleDocxIsAWordPackage() {
        const QByteArray docx = readAll(ContentPaths::contentFile("test.docx"));
        QVERIFY(docx.startsWith("PK\x03\x04"));
        const QStringList names = zipEntryNames(docx);
        QCOMPARE(names.value(0), QString("[Content_Types].xml"));
        for (const char* part : {"_rels/.rels", "word/document.xml"})
            QVERIFY2(names.contains(part), part);
    }
};

QTEST_GUILESS_MAIN(ContentPagesTest)
#include "test_pages.moc"
