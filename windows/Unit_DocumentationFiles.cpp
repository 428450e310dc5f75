#include "windows/Unit_DocumentationFiles.h"

#include "core/ContentPaths.h"
#include "platform/Shell.h"
#include "widgets/Controls.h"
#include "widgets/DockLayout.h"
#include "widgets/Pictures.h"

#include <QFileInfo>
#include <QIcon>

namespace {

// The documents and their folder, relative to ContentRoot.
const QString Folder = QStringLiteral("Documentation Files");

struct Document {
    QPushButton* TForm6::*button;
    const char* name;
    const char* caption;
    const char* target;
    QRect place;
    void (TForm6::*click)();
};

// In the order of the presence test; the folder comes last.
const Document Documents[] = {
    {&TForm6::BitBtn2, "BitBtn2", "Computer Requirements.txt",
     "Documentation Files\\Computer Requirements.txt", QRect(8, 80, 281, 65),
     &TForm6::BitBtn2Click},
    {&TForm6::BitBtn3, "BitBtn3", "Epilepsy Warning.txt",
     "Documentation Files\\Epilepsy Warning.txt", QRect(304, 80, 281, 65), &TForm6::BitBtn3Click},
    {&TForm6::BitBtn4, "BitBtn4", "License.txt", "Documentation Files\\License.txt",
     QRect(8, 160, 281, 65), &TForm6::BitBtn4Click},
    {&TForm6::BitBtn9, "BitBtn9", "License.rtf", "Documentation Files\\License.rtf",
     QRect(304, 160, 281, 65), &TForm6::BitBtn9Click},
    {&TForm6::BitBtn8, "BitBtn8", "Roadmap for the Future.txt",
     "Documentation Files\\Roadmap for the Future.txt", QRect(8, 240, 281, 65),
     &TForm6::BitBtn8Click},
    {&TForm6::BitBtn5, "BitBtn5", "Release Notes.txt", "Documentation Files\\Release Notes.txt",
     QRect(304, 240, 281, 65), &TForm6::BitBtn5Click},
    {&TForm6::BitBtn6, "BitBtn6", "Documentation Files Folder", "Documentation Files\\",
     QRect(8, 320, 577, 65), &TForm6::BitBtn6Click},
};
constexpr int FolderIndex = 6;

const Document& documentOf(QPushButton* TForm6::*button) {
    for (const Document& document : Documents) {
        if (document.button == button)
            return document;
    }
    Q_UNREACHABLE();
}

} // namespace

TForm6::TForm6(QWidget* mainWindow) : TForm6(mainWindow, ContentPaths::contentRoot()) {}

TForm6::TForm6(QWidget* mainWindow, const QString& contentRoot)
    : SideWindow(mainWindow, QStringLiteral("Form6"), QStringLiteral("Documentation Files"),
                 QSize(598, 401), Border::Sizeable),
      contentRoot_(contentRoot) {
    setFont(tahoma(11));
    Panel2 = makePanel(this, QStringLiteral("Panel2"), QStringLiteral("Documentation Files"),
                       0xF0F0F0, tahoma(21));
    Panel2->setFixedHeight(65);
    dockInto(this, Panel2, Dock::Top);
    BitBtn7 =
        makeButton(Panel2, QStringLiteral("BitBtn7"), QStringLiteral("Home Page"), tahoma(19));
    BitBtn7->setGeometry(0, 0, 167, 65);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm6::BitBtn7Click);

    const QFont buttonFont = msSansSerif(16);
    for (const Document& document : Documents) {
        QPushButton* button = makeButton(this, QLatin1String(document.name),
                                         QLatin1String(document.caption), buttonFont);
        button->setGeometry(document.place);
        button->setIcon(QIcon(&document == &Documents[FolderIndex] ? Pictures::folder(16)
                                                                   : Pictures::document(16)));
        connect(button, &QPushButton::clicked, this, document.click);
        this->*document.button = button;
    }

    Button1 =
        makeButton(this, QStringLiteral("Button1"), QStringLiteral("If FileExists()"), font());
    Button1->hide();
    FormCreate();
}

void TForm6::FormCreate() {
    Button1Click();
}

void TForm6::Button1Click() {
    for (const Document& document : Documents) {
        const QFileInfo target(ContentPaths::toLocalPath(contentRoot_ + document.target));
        const bool present =
            &document == &Documents[FolderIndex]
                ? QFileInfo(ContentPaths::toLocalPath(contentRoot_ + Folder)).isDir()
                : target.isFile();
        if (!present)
            (this->*document.button)->setEnabled(false);
    }
}

void TForm6::openDocument(const QString& target) {
    Shell::instance().shellOpen(this, QStringLiteral("open"),
                                ContentPaths::toLocalPath(contentRoot_ + target), QString(),
                                QString(), Shell::SW_SHOWNORMAL);
}

void TForm6::BitBtn2Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn2).target));
}
void TForm6::BitBtn3Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn3).target));
}
void TForm6::BitBtn4Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn4).target));
}
void TForm6::BitBtn9Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn9).target));
}
void TForm6::BitBtn8Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn8).target));
}
void TForm6::BitBtn5Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn5).target));
}
void TForm6::BitBtn6Click() {
    openDocument(QLatin1String(documentOf(&TForm6::BitBtn6).target));
}

void TForm6::BitBtn7Click() {
    if (QWidget* main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
    hide();
}
