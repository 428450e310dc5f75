#include "demos/Unit8.h"

#include "widgets/Controls.h"
#include "widgets/FileDialogs.h"
#include "widgets/Messages.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

// The picture formats the window can show, by the names the dialog lists;
// a kind the image plug-ins here cannot read is left out.
QStringList pictureFilters() {
    const struct {
        const char* description;
        QStringList suffixes;
    } kinds[] = {
        {"JPEG Image File", {"jpg", "jpeg"}},
        {"Portable Network Graphics", {"png"}},
        {"Bitmaps", {"bmp"}},
        {"Icons", {"ico"}},
        {"GIF Image", {"gif"}},
        {"Scalable Vector Graphics", {"svg"}},
        {"TIFF Image", {"tif", "tiff"}},
        {"WebP Image", {"webp"}},
    };
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList filters;
    QStringList allPatterns;
    for (const auto& kind : kinds) {
        if (!readable.contains(kind.suffixes.constFirst().toLatin1()))
            continue;
        QStringList patterns;
        for (const QString& suffix : kind.suffixes)
            patterns << QStringLiteral("*.") + suffix;
        allPatterns << patterns;
        filters << QLatin1String(kind.description) + QStringLiteral(" (") +
                       patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    filters.prepend(QStringLiteral("All pictures (") + allPatterns.join(QLatin1Char(' ')) +
                    QLatin1Char(')'));
    return filters;
}

} // namespace

TForm8::TForm8(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("Form8"),
                 QStringLiteral("Open Picture in TImage with TButton"), QSize(329, 319),
                 Border::Sizeable) {
    setFont(tahoma(11));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 329, 281);
    Image1->setScaledContents(true);
    Button2 = makeButton(this, QStringLiteral("Button2"),
                         QStringLiteral("Open Picture in TImage with TButton"), tahoma(15));
    Button2->setGeometry(0, 288, 329, 25);
    connect(Button2, &QPushButton::clicked, this, &TForm8::Button2Click);
}

void TForm8::Button2Click() {
    // The dialog itself only lets an existing file of an existing folder be
    // chosen.
    const QString path = FileDialogs::instance()
                             .openFile(this, QStringLiteral("Open Picture"), pictureFilters(),
                                       FileDialogs::Existence::MustExist)
                             .path;
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        // The picture shown before stays.
        Messages::instance().showError(reader.errorString());
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
}
