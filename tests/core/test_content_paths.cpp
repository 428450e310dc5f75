#include "core/ContentPaths.h"

#include <QCoreApplication>
#include <QTest>

class ContentPathsTest : public QObject {
    Q_OBJECT
private slots:
    void rootIsExecutableFolderWithSeparator() {
        const QString root = ContentPaths::contentRoot();
        QVERIFY(root.endsWith(QLatin1Char('/')) || root.endsWith(QLatin1Char('\\')));
        QCOMPARE(ContentPaths::toLocalPath(root), QCoreApplication::applicationDirPath() + "/");
    }
};

QTEST_GUILESS_MAIN(ContentPathsTest)
#include "test_content_paths.moc"
