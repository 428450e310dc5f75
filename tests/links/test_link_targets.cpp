// Every learning entry leads somewhere real: no click, Hint or "Open link in your
// default app" reaches a reserved example domain, and an entry that opens a
// search says so when hovered.

#include "app/Application.h"
#include "app/LeftMenu.h"
#include "app/Unit_Home.h"
#include "links/WebLinks.h"
#include "support/RecordingShell.h"
#include "support/RecordingWebBackend.h"
#include "widgets/Controls.h"
#include "windows/Contacts.h"

#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Domains set aside for examples and tests, which never lead to a page.
bool isReserved(const QUrl& url) {
    const QString host = url.host().toLower();
    for (const char* domain : {"example.com", "example.net", "example.org"})
        if (host == QLatin1String(domain) || host.endsWith('.' + QLatin1String(domain)))
            return true;
    for (const char* top : {".example", ".invalid", ".test", ".localhost"})
        if (host.endsWith(QLatin1String(top)))
            return true;
    return false;
}

// The product's own home page is the product's to set.
bool isProductsOwn(const QUrl& url) {
    return url.host() == QUrl::fromUserInput(Contacts::MakerWebsite).host() &&
           (url.path().isEmpty() || url.path() == QLatin1String("/"));
}

bool isSearch(const QUrl& url) {
    const QString host = url.host();
    return host == QLatin1String("duckduckgo.com") ||
           (host == QLatin1String("play.google.com") && url.path() == "/store/search") ||
           (host == QLatin1String("www.youtube.com") && url.path() == "/results");
}

QUrl addressOf(const QString& text) {
    return QUrl::fromUserInput(text);
}

} // namespace

class LinkTargetsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    TForm_Home* home = nullptr;
    RecordingShell shell;
    RecordingWebBackend web;

    // The online entries, on the left menu and on every full-page list.
    QList<ClickLabel*> onlineEntries() {
        LeftMenu* menu = home->leftMenu;
        for (void (LeftMenu::*showAll)() :
             {&LeftMenu::Button25Click, &LeftMenu::Button1Click, &LeftMenu::Button43Click,
              &LeftMenu::Button44Click, &LeftMenu::Button45Click}) {
            (menu->*showAll)();
            home->BitBtn3Click();
        }
        QList<ClickLabel*> entries;
        for (ClickLabel* label : home->findChildren<ClickLabel*>())
            if (!label->property("Hint").toString().isEmpty() ||
                !label->property("Page").toString().isEmpty())
                entries << label;
        return entries;
    }

    void checkAddress(const QUrl& url, const ClickLabel* entry, const char* how) {
        const QString where =
            entry->objectName() + " \"" + entry->text() + "\" " + how + ": " + url.toString();
        QVERIFY2(!isReserved(url) || isProductsOwn(url), qPrintable(where));
        if (isSearch(url))
            QVERIFY2(entry->toolTip().startsWith("Searches "),
                     qPrintable(where + " without a hint that it searches"));
    }

private slots:
    void init() {
        app = std::make_unique<Application>();
        home = &app->home();
        app->start();
        QVERIFY(QTest::qWaitForWindowExposed(home));
    }
    void cleanup() { app.reset(); }

    void noEntryLeadsToAnExampleDomain() {
        const QList<ClickLabel*> entries = onlineEntries();
        QVERIFY(!entries.isEmpty());
        for (ClickLabel* entry : entries) {
            web.loads.clear();
            emit entry->clicked();
            QVERIFY2(!web.loads.isEmpty(), qPrintable(entry->objectName() + " opens nothing"));
            for (const QUrl& url : web.loads)
                checkAddress(url, entry, "opens");

            shell.calls.clear();
            home->webLinks->OpenLink_OnContextPopup(entry);
            home->webLinks->OpenLinkinyourdefaultapp1Click();
            for (const RecordingShell::Record& call : shell.calls)
                checkAddress(addressOf(call.target), entry, "opens in the default app");
            if (QTest::currentTestFailed())
                return;
        }
    }

    void searchesAreForTheEntryItself_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opens");
        QTest::newRow("e-book") << "Label131"
                                << "https://duckduckgo.com/?q=%22Mastering%20Delphi%207%22";
        QTest::newRow("web site") << "Label12"
                                  << "https://duckduckgo.com/?q=%22Delphi%20Tricks%22";
        QTest::newRow("app")
            << "Label164"
            << "https://play.google.com/store/search?c=apps&q=Fmx%20Rubik%27s%20Cube";
        QTest::newRow("channel") << "Label136"
                                 << "https://www.youtube.com/results?search_query=DelphiSchools";
    }
    void searchesAreForTheEntryItself() {
        QFETCH(QString, entry);
        QFETCH(QString, opens);
        auto* label = home->findChild<ClickLabel*>(entry);
        QVERIFY(label);
        web.loads.clear();
        emit label->clicked();
        QVERIFY(!web.loads.isEmpty());
        QCOMPARE(web.loads.last(), QUrl(opens));
        QVERIFY(label->toolTip().startsWith("Searches "));
    }

    void ourOwnChannelOpensTheLessonList() {
        auto* channel = home->findChild<ClickLabel*>("Label139");
        QVERIFY(channel);
        web.loads.clear();
        emit channel->clicked();
        QVERIFY(!web.loads.isEmpty());
        QVERIFY(web.loads.last().isLocalFile());
        QCOMPARE(QFileInfo(web.loads.last().toLocalFile()).fileName(),
                 QString("Delphi Programming (by Codalune Team) - Playlist.html"));
        QVERIFY(QFileInfo::exists(web.loads.last().toLocalFile()));
    }
};

QTEST_MAIN(LinkTargetsTest)
#include "test_link_targets.moc"
