#include "core/GraphicsDevice.h"

#include <QDir>

bool GraphicsDevice::hasRenderNode(const QString& deviceFolder) {
    const QStringList nodes =
        QDir(deviceFolder).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files);
    for (const QString& node : nodes) {
        bool number = false;
        node.mid(7).toInt(&number);
        if (number)
            return true;
    }
    return false;
}

bool GraphicsDevice::hasGpu() {
#ifdef Q_OS_LINUX
    return hasRenderNode(QStringLiteral("/dev/dri"));
#else
    return true;
#endif
}
