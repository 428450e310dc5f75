#include "links/PaperSearchSource.h"

#include "core/ContentPaths.h"
#include "core/PaperLists.h"
#include "core/TextDecoding.h"
#include "links/TestPapersPage.h"

#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The paper's source beside its PDF: the same name ending in ".md".
QString sourceRelativePath(const PaperLists::List& list, const QString& title) {
    QString path = PaperLists::paperRelativePath(list, title);
    path.chop(4);
    return path + QStringLiteral(".md");
}

// Markdown's marks say nothing a reader searches for.
QString statementText(const QString& markdown) {
    static const QRegularExpression marks(QStringLiteral("^#+ |\\*\\*|`"),
                                          QRegularExpression::MultilineOption);
    QString text = markdown;
    text.remove(marks);
    return text;
}

} // namespace

QList<SearchItem> PaperSearchSource::searchItems() const {
    QList<SearchItem> items;
    for (int i = 0; i < PaperLists::listCount(); ++i) {
        const PaperLists::List& list = PaperLists::lists()[i];
        QStringList cells;
        if (!PaperLists::readList(ContentPaths::contentFile(QLatin1String(list.listFile)),
                                  list.rows, cells, nullptr))
            continue; // the list's loader reports it at start-up
        // Row 0 is the header row.
        for (int row = 1; row < cells.size(); ++row) {
            const QString& title = cells[row];
            if (title.isEmpty())
                continue;
            QString body;
            DecodedText source;
            if (readTextFile(ContentPaths::contentFile(sourceRelativePath(list, title)), source))
                body = statementText(source.text);
            items.append({QStringLiteral("Paper"), title, body, 0, i * RowsPerList + row});
        }
    }
    return items;
}

void PaperSearchSource::openSearchItem(int key) {
    const int list = key / RowsPerList;
    const int row = key % RowsPerList;
    if (list < 0 || list >= PaperLists::listCount() || row < 1)
        return;
    QTableWidget* grid = papers_.grid(list);
    if (row >= grid->rowCount())
        return;
    {
        // The grid shows the choice; its handler runs once, below, even when
        // the row was chosen already.
        const QSignalBlocker quiet(grid);
        grid->setCurrentCell(row, 0);
    }
    papers_.selectPaper(list, 0, row);
}
