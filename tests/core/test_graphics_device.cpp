#include "core/GraphicsDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestGraphicsDevice : public QObject {
    Q_OBJECT
private slots:
    void findsRenderNode_data() {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no devices") << QStringList{} << false;
        // A display-only device (a firmware frame buffer) has a card but no render node.
        QTest::newRow("card without render node") << QStringList{"card0"} << false;
        QTest::newRow("card and render node") << QStringList{"card0", "renderD128"} << true;
        QTest::newRow("second GPU") << QStringList{"card0", "card1", "renderD129"} << true;
        QTest::newRow("not a node number") << QStringList{"renderD", "renderDx"} << false;
    }

    void findsRenderNode() {
        QFETCH(QStringList, devices);
        QFETCH(bool, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& device : devices) {
            QFile file(folder.filePath(device));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(GraphicsDevice::hasRenderNode(folder.path()), expected);
    }

    void missingFolderHasNoRenderNode() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(!GraphicsDevice::hasRenderNode(folder.filePath(QStringLiteral("dri"))));
    }

    void machineAnswerFollowsItsDevices() {
#ifdef Q_OS_LINUX
        const bool node = !QDir(QStringLiteral("/dev/dri"))
                               .entryList({QStringLiteral("renderD*")}, QDir::System)
                               .isEmpty();
        QCOMPARE(GraphicsDevice::hasGpu(), node);
#else
        QVERIFY(GraphicsDevice::hasGpu());
#endif
    }
};

QTEST_GUILESS_MAIN(TestGraphicsDevice)
#include "test_graphics_device.moc"
