// Turns one paper source (Markdown, UTF-8) into a PDF paper:
//   make-papers <source.md> <output.pdf>
// The PDF's title is the output's base name, which is also the paper's title in its list.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cstdio>
#include <memory>

namespace {

const QString author = QStringLiteral("Codalune Team");

// Qt writes the Info dictionary without an author, so the author goes into the XMP packet.
QByteArray xmpMetadata(const QString& title) {
    const QString packet = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "    <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "      <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "      <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "    </rdf:Description>\n"
        "  </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
    return packet.arg(title.toHtmlEscaped(), author).toUtf8();
}

// Sample cases and code stand out on a light grey band, in a size that keeps long lines whole.
void styleCodeBlocks(QTextDocument& document) {
    QTextCharFormat codeText;
    codeText.setFontPointSize(9.5);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(QTextFormat::BlockCodeFence))
            continue;
        format.setBackground(QColor(0xEE, 0xEE, 0xEE));
        QTextCursor cursor(block);
        cursor.setBlockFormat(format);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(codeText);
    }
}

// Tables (marks, sample calls) get single thin rules instead of the default double frame.
void styleTables(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0x99, 0x99, 0x99));
        format.setBorder(0.5);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        table->setFormat(format);
    }
}

bool isHeading(const QTextBlock& block) {
    return block.blockFormat().headingLevel() > 0;
}

// QTextDocument::print lays out a copy of the document on the device's page with a 2 cm frame
// margin given in screen pixels; the copy here is laid out the same way to find the page breaks.
std::unique_ptr<QTextDocument> printedLayout(const QTextDocument& document, QPdfWriter& writer) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&writer);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 100;
    const int margin = int((2 / 2.54) * dpi);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(margin);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(writer.width(), writer.height()));
    return copy;
}

// A heading must never stand alone at the foot of a page: when the first line after a heading
// falls on a later page, the heading (with any headings right above it) starts a new page.
void keepHeadingsWithNext(QTextDocument& document, QPdfWriter& writer) {
    for (int pass = 0; pass < 100; ++pass) {
        std::unique_ptr<QTextDocument> laidOut = printedLayout(document, writer);
        QAbstractTextDocumentLayout* layout = laidOut->documentLayout();
        const qreal pageHeight = laidOut->pageSize().height();
        auto pageOf = [pageHeight](qreal y) { return int(y / pageHeight); };
        int stranded = -1;
        for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
            const QTextBlock next = block.next();
            if (!isHeading(block) || !next.isValid() || isHeading(next))
                continue;
            const qreal headingTop = layout->blockBoundingRect(block).top();
            const QTextLayout* lines = next.layout();
            const qreal nextTop = layout->blockBoundingRect(next).top();
            const qreal firstLineBottom =
                nextTop + (lines && lines->lineCount() > 0
                               ? lines->lineAt(0).y() + lines->lineAt(0).height()
                               : layout->blockBoundingRect(next).height());
            if (pageOf(headingTop) < pageOf(firstLineBottom - 1)) {
                QTextBlock first = block;
                while (first.previous().isValid() && isHeading(first.previous()))
                    first = first.previous();
                stranded = first.blockNumber();
                break;
            }
        }
        if (stranded < 0)
            return;
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(document.findBlockByNumber(stranded)).mergeBlockFormat(breakBefore);
    }
}

bool fail(const QString& message) {
    std::fprintf(stderr, "make-papers: %s\n", qPrintable(message));
    return false;
}

bool makePaper(const QString& sourcePath, const QString& outputPath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(sourcePath + ": " + source.errorString());
    const QString markdown = QString::fromUtf8(source.readAll());
    if (markdown.trimmed().isEmpty())
        return fail(sourcePath + ": empty source");

    const QFileInfo output(outputPath);
    if (!QDir().mkpath(output.absolutePath()))
        return fail(output.absolutePath() + ": cannot create the folder");

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    document.setMarkdown(markdown);
    styleCodeBlocks(document);
    styleTables(document);

    // print() only warns when it cannot write, so a stale paper must not be left to look made.
    QFile::remove(outputPath);
    {
        QPdfWriter writer(outputPath);
        const QString title = output.completeBaseName();
        writer.setTitle(title);
        writer.setCreator(author);
        writer.setDocumentXmpMetadata(xmpMetadata(title));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The printer margin QTextDocument::print sets when none is given; it adds its own
        // 2 cm margin inside it and the page numbers.
        writer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
        keepHeadingsWithNext(document, writer);
        document.print(&writer);
    }
    if (QFileInfo(outputPath).size() == 0)
        return fail(outputPath + ": the PDF was not written");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // A build step has no screen: layout and fonts come from the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make-papers <source.md> <output.pdf>\n");
        return 2;
    }
    return makePaper(args.at(1), args.at(2)) ? 0 : 1;
}
