#pragma once

// The main window with the Run Time Library pages, driven as the user drives
// them, for the tests of the filter and list pages and of the entry page.

#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "core/ContentPaths.h"
#include "core/RtlCatalogue.h"
#include "core/TextDecoding.h"
#include "rtl/RtlEntryPage.h"
#include "rtl/RtlReference.h"
#include "rtl/RtlTable.h"
#include "support/RecordingMessages.h"
#include "support/RecordingShell.h"
#include "widgets/CodeDisplay.h"
#include "widgets/Controls.h"
#include "widgets/PageStack.h"

#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <memory>

class RtlWindow {
protected:
    // Design colours, written $BBGGRR.
    static QColor bgr(quint32 value) {
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    inline static const QColor linkColour = bgr(0xDE0000);
    inline static const QColor hoverColour = bgr(0x003300);
    inline static const QColor black = bgr(0x000000);

    static QString fileText(const QString& relative) {
        DecodedText decoded;
        if (!readTextFile(ContentPaths::contentFile(relative), decoded))
            qFatal("missing content file %s", qPrintable(relative));
        return decoded.text;
    }

    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    RecordingShell shell;
    std::unique_ptr<RecordingMessages> messages;
    QStringList fixtureFiles;

    template <typename T = QWidget> T* find(const QString& name) {
        T* object = home->findChild<T*>(name);
        if (!object)
            qFatal("nothing named %s", qPrintable(name));
        return object;
    }
    RtlCell* cell(const char* column, int row) {
        return find<RtlCell>(QStringLiteral("Label_RTL_%1_%2").arg(QLatin1String(column)).arg(row));
    }
    RtlCell* nameCell(const QString& name) {
        for (int n = 1; n <= 449; ++n)
            if (cell("Name", n)->text() == name)
                return cell("Name", n);
        qFatal("no name cell %s", qPrintable(name));
        return nullptr;
    }
    QWidget* front() { return home->pages().front(); }
    // Which of an entry's three files the staged content folder holds.
    static int filesOf(const QString& name) {
        int count = 0;
        for (const QString& relative :
             {ContentPaths::rtlSnippetRelativePath(name), ContentPaths::rtlOutputRelativePath(name),
              ContentPaths::rtlDescriptionRelativePath(name)})
            count += QFile::exists(ContentPaths::contentFile(relative));
        return count;
    }
    // The first entry that has none of its files, with the list filtered by its
    // letter; null when every entry has its page.
    QString listNameWithoutFiles() {
        for (const RtlEntry& e : home->rtl->catalogue().entries()) {
            const QString name = e.name;
            if (filesOf(name) == 0) {
                filter(name.startsWith(QLatin1Char('$')) ? QStringLiteral("$") : name.left(1));
                return name;
            }
        }
        return QString();
    }
    // A black name in a shown list: an entry without files when there is one,
    // else a name of "A" coloured as such an entry is drawn.
    RtlCell* blackName() {
        const QString without = listNameWithoutFiles();
        if (!without.isNull())
            return nameCell(without);
        filter(QStringLiteral("A"));
        RtlCell* c = nameCell(QStringLiteral("Abs"));
        c->setFontColor(black);
        return c;
    }
    // A click on a link name: the hover rule has coloured it first.
    void clickLink(RtlCell* c) {
        c->setFontColor(linkColour);
        c->setFontColor(hoverRuleOnMove(c->fontColor()));
        home->rtl->Label_RTL_Name_2Click(c);
    }
    QScrollArea* box(const char* name) { return find<QScrollArea>(QLatin1String(name)); }

    void openFilterPage() {
        QTest::mouseClick(find<QPushButton>(QStringLiteral("Button47")), Qt::LeftButton);
        QCOMPARE(front(), box("ScrollBox_RTL1"));
    }
    QPushButton* filterButton(const QString& caption) {
        for (const char* group : {"By_first_letter", "By_Category"})
            for (QPushButton* b : find(QLatin1String(group))->findChildren<QPushButton*>())
                if (b->text() == caption)
                    return b;
        qFatal("no filter button %s", qPrintable(caption));
        return nullptr;
    }
    // Through the filter page, as the user does.
    void filter(const QString& caption) {
        if (front() != box("ScrollBox_RTL1"))
            openFilterPage();
        QTest::mouseClick(filterButton(caption), Qt::LeftButton);
        QCOMPARE(front(), box("ScrollBox_RTL2"));
    }
    QStringList shownNames() {
        QStringList names;
        for (int n = 1; n <= 449; ++n) {
            const bool shown = cell("Name", n)->isVisible();
            // A row's three cells are shown or hidden together.
            if (cell("Type", n)->isVisible() != shown || cell("Summary", n)->isVisible() != shown)
                qFatal("row %d is split", n);
            if (shown)
                names << cell("Name", n)->text();
        }
        return names;
    }
    // Makes the list page's scroll box the given width.
    void setPageWidth(QWidget* page, int width) {
        home->resize(home->width() + width - page->width(), 640);
        QTRY_COMPARE(page->width(), width);
    }
    // Real mouse input through the window, so enter and leave follow it.
    QPoint inWindow(RtlCell* c) { return c->column()->mapTo(home, c->geometry().center()); }
    void hover(RtlCell* c) {
        QScrollArea* list = box("ScrollBox_RTL2");
        const QPoint atContent = c->column()->mapTo(list->widget(), c->geometry().center());
        list->ensureVisible(atContent.x(), atContent.y());
        // From elsewhere first: a move to where the mouse already is does nothing.
        QTest::mouseMove(home->windowHandle(), QPoint(1, 1));
        QTest::mouseMove(home->windowHandle(), inWindow(c));
    }
    void hoverAndClick(RtlCell* c) {
        hover(c);
        QTest::mouseClick(home->windowHandle(), Qt::LeftButton, {}, inWindow(c));
    }

    void start() {
        Shell::setInstance(&shell);
        messages = std::make_unique<RecordingMessages>();
        app = std::make_unique<Application>();
        home = &app->home();
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
        home->resize(1104, 640);
    }
    void stop() {
        app.reset();
        messages.reset();
        Shell::setInstance(nullptr);
        for (const QString& file : std::as_const(fixtureFiles))
            QFile::remove(file);
        fixtureFiles.clear();
    }
};
