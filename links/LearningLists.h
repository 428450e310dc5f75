#pragma once

#include "links/LinkEntry.h"

#include <QObject>
#include <QString>

class ClickLabel;
class Host;
class QTabWidget;
class QWidget;
class WebLinks;

// The Tutorials, YouTube, E-Books and Delphi/Pascal Apps entries, in the left
// menu and on the full-page lists, with their click actions, the rich-text
// tutorial and the playlist banner's button.
class LearningLists : public QObject {
    Q_OBJECT
public:
    LearningLists(Host& host, WebLinks& links);

    // Tutorials.
    void Label6Click(); // the rich-text tutorial "Introduction to Delphi"
    void Label16Click() { openTutorial(1); }
    void Label28Click() { openTutorial(2); }
    void Label109Click() { openTutorial(3); }
    void Label112Click() { openTutorial(4); }
    void Label110Click() { openTutorial(5); }
    void Label111Click() { openTutorial(6); }
    void Label113Click() { openTutorial(7); }
    // The playlist entry and "CLICK HERE" of the banner.
    void Button49Click();

    // The tutorial, channel, playlist, e-book and app entries of the left
    // menu, from the tables they are built from.
    static QList<LinkEntry> searchEntries();

    // The full-page E-Books and Apps lists, built on first showing.
    void buildEBooksPage();
    void buildAppsPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openTutorial(int row);
    void buildTutorials();
    void buildYouTube();
    void buildEBooks();
    void buildApps();
    ClickLabel* entry(QWidget* list, const char* name, const char* caption, bool openLinks = true);
    ClickLabel* onlineEntry(QWidget* list, const char* name, const char* caption,
                            const QString& page, const QString& toolTip = QString());
    ClickLabel* appEntry(QWidget* list, const char* name, const char* caption, const QString& hint,
                         const QString& toolTip);
    void lessonGrid(QWidget* list, const QString& gridName, bool leftMenu);
    QWidget* namedTab(QTabWidget* control, int index, const char* name);

    Host& host_;
    WebLinks& links_;
    bool eBooksPageBuilt_ = false;
    bool appsPageBuilt_ = false;
};
