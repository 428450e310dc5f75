#pragma once

#include "links/LinkEntry.h"

#include <QObject>
#include <QString>

class ClickLabel;
class Host;
class QAction;
class QMenu;
class QWidget;

// Showing addresses in the web display, the web-site entries of the
// References section, and the "Open link" pop-up menu most catalogue entries
// carry, with the open-link table behind its two commands.
class WebLinks : public QObject {
    Q_OBJECT
public:
    explicit WebLinks(Host& host);

    // The one way any entry shows an address: the placeholder page first when
    // asked, then the address, the web display to front, the header caption.
    void ShowWebPage(const QString& address, const QString& caption, bool placeholderFirst);
    // Web-site and app entries: the Hint completed by the "www." rule.
    void WebsitesLabelClick(ClickLabel* entry);
    // The "www." rule: a Hint starting with exactly "www." or "http" is used
    // as it is; any other gets "www." in front.
    static QString siteAddress(const QString& hint);
    // An entry's Hint: the address it keeps (web-site and app entries).
    static QString hintOf(const QWidget* entry);
    static void setHint(QWidget* entry, const QString& hint);
    // The online address an entry's own click action opens (channels, e-books),
    // which "Open link in your default app" hands the shell.
    static void setEntryPage(QWidget* entry, const QString& address);
    // The web-site entries of the left menu, from the table they are built from.
    static QList<LinkEntry> siteEntries();

    // Gives a label the pop-up menu: a right-click records its caption and
    // shows the menu at the mouse.
    void attachOpenLinks(ClickLabel* label);
    void OpenLink_OnContextPopup(ClickLabel* label);
    void OpenLinkinApp1Click();
    void OpenLinkinyourdefaultapp1Click();
    // The caption of the entry right-clicked last; "<Click-Name>" before any.
    QString recordedCaption() const;

    QMenu* OpenLinks = nullptr;
    QAction* OpenLinkinApp1 = nullptr;
    QAction* OpenLinkinyourdefaultapp1 = nullptr;
    QAction* ClickName1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWebsiteEntries();
    void buildWebsitePage();
    void siteEntry(QWidget* list, const char* name, int row);
    ClickLabel* leftMenuEntry(const char* name) const;

    Host& host_;
    bool websitePageBuilt_ = false;
};
