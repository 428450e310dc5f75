// Prints ContentRoot and one content path as this program sees them.
#include "core/ContentPaths.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << ContentPaths::contentRoot() << '\n'
        << ContentPaths::contentFile(
               ContentPaths::rtlSnippetRelativePath(QStringLiteral("AnsiPos")))
        << '\n';
    return 0;
}
