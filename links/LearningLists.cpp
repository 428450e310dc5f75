#include "links/LearningLists.h"

#include "app/LeftMenu.h"
#include "core/ContentPaths.h"
#include "core/SearchAddress.h"
#include "core/WebAddress.h"
#include "links/IntroductionToDelphi.h"
#include "links/WebLinks.h"
#include "widgets/Controls.h"
#include "widgets/DockLayout.h"
#include "widgets/Host.h"

#include <QEvent>
#include <QGridLayout>
#include <QTabWidget>
#include <QTextEdit>

namespace {

constexpr int EntryHeight = 26;

struct Tutorial {
    const char* name;
    const char* caption;
    const char* page; // nullptr: the rich-text tutorial, or a video page named after the caption
    bool placeholder;
    bool closesLists; // ends with the full-page lists' close action
};

const Tutorial tutorials[] = {
    {"Label6", "Introduction to Delphi", nullptr, false, true},
    {"Label16", "Hello World!     (VCL)", "Tutorials/Hello World!     (VCL).htm", true, true},
    {"Label28", "Creating a basic \"Web Browser\"     (VCL)",
     "Tutorials/Creating a Basic Webbrowser     (VCL).htm", true, true},
    {"Label109", "Creating a basic \"Web Browser\"     (VCL)", nullptr, false, true},
    {"Label112", "Creating a \"PDF Reader\"     (VCL)", nullptr, false, true},
    {"Label110", "Hide and Show the Windows Taskbar", nullptr, false, true},
    {"Label111", "Let's make Delphi Game Development popular again", nullptr, false, false},
    {"Label113", "Creating a \"Text-To-Speech Reader\"     (VCL)", nullptr, false, false},
};
constexpr int TextTutorials = 3; // the rest are video tutorials

// A video page is named after its entry's caption, double quotes made single.
QString videoPage(const QString& caption) {
    QString name = caption;
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    return QStringLiteral("Tutorials/Videos/") + name + QStringLiteral(".html");
}

struct Channel {
    const char* name;
    const char* caption;
    const char* searchWords; // nullptr: our own lessons, the written list we ship
};

// Channels are found through the video site's own search, which always
// leads to the real channel.
const Channel channels[] = {
    {"Label135", "Embarcadero Technologies", "Embarcadero Technologies Delphi"},
    {"Label136", "DelphiSchools", "DelphiSchools"},
    {"Label137", "3DBuzz", "3DBuzz Delphi"},
    {"Label138", "Alister Christie", "Alister Christie Delphi"},
    {"Label139", "Codalune Team", nullptr},
    {"Label140", "Jim McKeeth", "Jim McKeeth Delphi"},
    {"Label141", "QuarkCube", "QuarkCube Delphi"},
};
constexpr char PlaylistCaption[] = "Delphi Programming (by Codalune Team)";

QString playlistPage() {
    return QStringLiteral("Tutorials/Videos/") + QLatin1String(PlaylistCaption) +
           QStringLiteral(" - Playlist.html");
}

QString channelAddress(const Channel& channel) {
    return channel.searchWords
               ? SearchAddress::videoSite(QLatin1String(channel.searchWords))
               : WebAddress::localFileAddress(ContentPaths::contentFile(playlistPage()));
}

QString channelToolTip(const Channel& channel) {
    return channel.searchWords ? SearchAddress::videoSiteHint(QLatin1String(channel.caption))
                               : QString();
}

enum class Shelf { VclFirst, VclSecond, Lessons, Ios };

struct EBook {
    const char* menuLabel;
    const char* pageLabel;
    const char* caption;
    const char* searchWords; // no lasting copy of these books is known: each opens a web search
    Shelf shelf;
};

// Lessons stand column by column: 1 to 3 down the first, 4 to 6, 7 to 9.
const EBook eBooks[] = {
    {"Label126", "Label315", "Delphi Language Guide", "\"Delphi Language Guide\" Borland",
     Shelf::VclFirst},
    {"Label127", "Label316", "Delphi User's Guide", "\"Delphi User's Guide\" Borland",
     Shelf::VclFirst},
    {"Label128", "Label317", "Mastering Delphi 6", "\"Mastering Delphi 6\"", Shelf::VclFirst},
    {"Label130", "Label318", "Internet Programming with Delphi - DCC",
     "\"Internet Programming with Delphi\"", Shelf::VclFirst},
    {"Label131", "Label319", "Mastering Delphi 7", "\"Mastering Delphi 7\"", Shelf::VclFirst},
    {"Label134", "Label321", "Multimedia Programming with Delphi",
     "\"Multimedia Programming with Delphi\"", Shelf::VclFirst},
    {"Label132", "Label320", "Delphi Component Writer's Guide",
     "\"Delphi Component Writer's Guide\"", Shelf::VclFirst},
    {"Label76", "Label308",
     "Programming in Delphi and Java (Information Technology Grade 12 - Teacher Guide)",
     "\"Programming in Delphi and Java\" Grade 12 teacher guide", Shelf::VclSecond},
    {"Label133", "Label313", "Introduction to Delphi programming",
     "\"Introduction to Delphi programming\"", Shelf::VclSecond},
    {"Label77", "Label327", "Lesson 1", "Delphi FireMonkey \"lesson 1\"", Shelf::Lessons},
    {"Label86", "Label326", "Lesson 2", "Delphi FireMonkey \"lesson 2\"", Shelf::Lessons},
    {"Label87", "Label325", "Lesson 3", "Delphi FireMonkey \"lesson 3\"", Shelf::Lessons},
    {"Label89", "Label330", "Lesson 4", "Delphi FireMonkey \"lesson 4\"", Shelf::Lessons},
    {"Label88", "Label329", "Lesson 5", "Delphi FireMonkey \"lesson 5\"", Shelf::Lessons},
    {"Label84", "Label328", "Lesson 6", "Delphi FireMonkey \"lesson 6\"", Shelf::Lessons},
    {"Label92", "Label333", "Lesson 7", "Delphi FireMonkey \"lesson 7\"", Shelf::Lessons},
    {"Label91", "Label332", "Lesson 8", "Delphi FireMonkey \"lesson 8\"", Shelf::Lessons},
    {"Label90", "Label331", "Lesson 9", "Delphi FireMonkey \"lesson 9\"", Shelf::Lessons},
    {"Label129", "Label324", "iOS Tutorials: Delphi iOS Application Development",
     "\"Delphi iOS Application Development\"", Shelf::Ios},
};

enum class AppPage { AndroidFirst, AndroidSecond, WrittenInDelphi };

struct App {
    const char* menuLabel;
    const char* pageLabel;
    const char* caption;
    const char* hint; // the app's store page; nullptr: the store's search for its name
    AppPage page;
};

const App apps[] = {
    {"Label154", "Label337", "Delphi Tips", nullptr, AppPage::AndroidFirst},
    {"Label155", "Label338", "Delphi Programming blog", nullptr, AppPage::AndroidFirst},
    {"Label156", "Label339", "Learn Pascal", nullptr, AppPage::AndroidFirst},
    {"Label157", "Label340", "Delphi Service Demo", nullptr, AppPage::AndroidFirst},
    {"Label158", "Label341", "FirePower Demo for Delphi", nullptr, AppPage::AndroidFirst},
    {"Label159", "Label342", "Fmx Time", nullptr, AppPage::AndroidFirst},
    {"Label160", "Label343", "Delphi FireMonkey Sample + AD", nullptr, AppPage::AndroidFirst},
    {"Label163", "Label309", "ksComponents", nullptr, AppPage::AndroidSecond},
    {"Label164", "Label310", "Fmx Rubik's Cube", nullptr, AppPage::AndroidSecond},
    {"Label165", "Label311", "PacalDevelop", nullptr, AppPage::AndroidSecond},
    {"Label166", "Label312", "PascalGUI (Pascal compiler)", nullptr, AppPage::AndroidSecond},
    {"Label167", "Label334", "Simple Pascal Script", nullptr, AppPage::AndroidSecond},
    {"Label168", "Label335", "FreePascalDocs4You", nullptr, AppPage::AndroidSecond},
    {"Label161", "Label359", "WPS Office + PDF",
     "https://play.google.com/store/apps/details?id=cn.wps.moffice_eng", AppPage::WrittenInDelphi},
    {"Label162", "Label360", "My MiniFigures", nullptr, AppPage::WrittenInDelphi},
    {"Label177", "Label361", "My 2x2", nullptr, AppPage::WrittenInDelphi},
};

QString appHint(const App& app) {
    return app.hint ? QLatin1String(app.hint)
                    : SearchAddress::appStore(QString::fromUtf8(app.caption));
}

QString appToolTip(const App& app) {
    return app.hint ? QString() : SearchAddress::appStoreHint(QString::fromUtf8(app.caption));
}

QString bookAddress(const EBook& book) {
    return SearchAddress::web(QString::fromUtf8(book.searchWords));
}

QString bookToolTip(const EBook& book) {
    return SearchAddress::webHint(QString::fromUtf8(book.caption));
}

QWidget* listPanel(QWidget* parent, const char* name, quint32 color) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    fillBackground(panel, color);
    dockLayout(panel);
    dockInto(parent, panel, Dock::Fill);
    return panel;
}

void comingSoon(QWidget* tab) {
    ClickLabel* soon = makePanel(tab, QStringLiteral("ComingSoon"), QStringLiteral("Coming Soon!"),
                                 Colors::Silver, tahoma(27));
    dockInto(tab, soon, Dock::Fill);
}

constexpr quint32 TutorialsColor = 0xFFBFBF;
constexpr quint32 YouTubeColor = 0xFFD3A8;
constexpr quint32 EBooksColor = 0xBABADC;
constexpr quint32 AppsColor = Colors::Silver;

} // namespace

LearningLists::LearningLists(Host& host, WebLinks& links)
    : QObject(host.mainWindow()), host_(host), links_(links) {
    setObjectName(QStringLiteral("LearningLists"));
    buildTutorials();
    buildYouTube();
    buildEBooks();
    buildApps();
    // The full-page lists with labels of their own cost nothing until first shown.
    for (const char* box : {"ScrollBox_EBooks", "ScrollBox_DelphiApps"})
        host.mainWindow()->findChild<QWidget*>(QLatin1String(box))->installEventFilter(this);
}

QList<LinkEntry> LearningLists::searchEntries() {
    QList<LinkEntry> entries;
    for (const Tutorial& t : tutorials) {
        const QString caption = QString::fromUtf8(t.caption);
        // The first is the rich-text tutorial, which has no page file.
        const bool richText = &t == &tutorials[0];
        // Text and video tutorials may share a caption: the kind tells them apart.
        const bool video = &t - tutorials >= TextTutorials;
        entries.append({QLatin1String(t.name), caption, QString(),
                        richText ? QString()
                        : t.page ? QLatin1String(t.page)
                                 : videoPage(caption),
                        video ? QStringLiteral("Video lesson") : QStringLiteral("Tutorial")});
    }
    for (const Channel& channel : channels)
        entries.append({QLatin1String(channel.name), QString::fromUtf8(channel.caption),
                        channelAddress(channel), QString(), QStringLiteral("Channel")});
    const QString playlist = QLatin1String(PlaylistCaption);
    entries.append({QStringLiteral("Label74"), playlist, QString(), playlistPage(),
                    QStringLiteral("Playlist")});
    for (const EBook& book : eBooks)
        entries.append({QLatin1String(book.menuLabel), QString::fromUtf8(book.caption),
                        bookAddress(book), QString(), QStringLiteral("E-book")});
    for (const App& app : apps)
        entries.append({QLatin1String(app.menuLabel), QString::fromUtf8(app.caption),
                        WebLinks::siteAddress(appHint(app)), QString(), QStringLiteral("App")});
    return entries;
}

QWidget* LearningLists::namedTab(QTabWidget* control, int index, const char* name) {
    QWidget* tab = control->widget(index);
    tab->setObjectName(QLatin1String(name));
    return tab;
}

ClickLabel* LearningLists::entry(QWidget* list, const char* name, const char* caption,
                                 bool openLinks) {
    ClickLabel* label =
        LeftMenu::makeCatalogueLabel(list, QLatin1String(name), QString::fromUtf8(caption));
    label->setFont(tahoma(16));
    label->setFixedHeight(EntryHeight);
    if (dynamic_cast<DockLayout*>(list->layout())) // the lesson grids place their own
        dockInto(list, label, Dock::Top);
    if (openLinks)
        links_.attachOpenLinks(label);
    return label;
}

ClickLabel* LearningLists::onlineEntry(QWidget* list, const char* name, const char* caption,
                                       const QString& page, const QString& toolTip) {
    ClickLabel* label = entry(list, name, caption);
    label->setToolTip(toolTip);
    WebLinks::setEntryPage(label, page);
    connect(label, &ClickLabel::clicked, this,
            [this, page, caption] { host_.ShowWebPage(page, QString::fromUtf8(caption), false); });
    return label;
}

ClickLabel* LearningLists::appEntry(QWidget* list, const char* name, const char* caption,
                                    const QString& hint, const QString& toolTip) {
    ClickLabel* label = entry(list, name, caption);
    WebLinks::setHint(label, hint);
    label->setToolTip(toolTip);
    connect(label, &ClickLabel::clicked, this, [this, label] { links_.WebsitesLabelClick(label); });
    return label;
}

// --- Tutorials ------------------------------------------------------------------------------

void LearningLists::buildTutorials() {
    auto* control = host_.mainWindow()->findChild<QTabWidget*>(QStringLiteral("PageControl3"));
    QWidget* text = listPanel(namedTab(control, 0, "TabSheet5"), "Panel37", TutorialsColor);
    QWidget* videos = listPanel(namedTab(control, 1, "TabSheet6"), "Panel38", TutorialsColor);
    for (int i = 0; i < int(std::size(tutorials)); ++i) {
        const Tutorial& t = tutorials[i];
        // The rich-text tutorial is the one entry without the pop-up menu.
        ClickLabel* label = entry(i < TextTutorials ? text : videos, t.name, t.caption, i != 0);
        connect(label, &ClickLabel::clicked, this,
                [this, i] { i == 0 ? Label6Click() : openTutorial(i); });
    }
}

void LearningLists::Label6Click() {
    host_.ShowDisplay(QStringLiteral("RichEdit"));
    host_.Label1->setText(QStringLiteral("Introduction to Delphi"));
    writeIntroductionToDelphi(host_.RichEdit1);
    host_.RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    host_.BitBtn3Click();
}

void LearningLists::openTutorial(int row) {
    const Tutorial& t = tutorials[row];
    const QString caption = QString::fromUtf8(t.caption);
    const QString page = t.page ? QLatin1String(t.page) : videoPage(caption);
    host_.ShowWebPage(WebAddress::localFileAddress(ContentPaths::contentFile(page)), caption,
                      t.placeholder);
    if (t.closesLists)
        host_.BitBtn3Click();
}

// --- YouTube -------------------------------------------------------------------------------------

void LearningLists::buildYouTube() {
    auto* control = host_.mainWindow()->findChild<QTabWidget*>(QStringLiteral("PageControl4"));
    QWidget* list = listPanel(namedTab(control, 0, "TabSheet7"), "Panel39", YouTubeColor);
    for (const Channel& channel : channels)
        onlineEntry(list, channel.name, channel.caption, channelAddress(channel),
                    channelToolTip(channel));
    QWidget* playlists = listPanel(namedTab(control, 1, "TabSheet8"), "Panel41", YouTubeColor);
    ClickLabel* playlist = entry(playlists, "Label74", PlaylistCaption);
    connect(playlist, &ClickLabel::clicked, this, &LearningLists::Button49Click);
}

void LearningLists::Button49Click() {
    host_.ShowWebPage(WebAddress::localFileAddress(ContentPaths::contentFile(playlistPage())),
                      QLatin1String(PlaylistCaption), false);
}

// --- E-Books
// ---------------------------------------------------------------------------------------

void LearningLists::lessonGrid(QWidget* list, const QString& gridName, bool leftMenu) {
    auto* grid = new QWidget(list);
    grid->setObjectName(gridName);
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(0);
    int lesson = 0;
    for (const EBook& book : eBooks) {
        if (book.shelf != Shelf::Lessons)
            continue;
        ClickLabel* label = onlineEntry(grid, leftMenu ? book.menuLabel : book.pageLabel,
                                        book.caption, bookAddress(book), bookToolTip(book));
        cells->addWidget(label, lesson % 3, lesson / 3);
        ++lesson;
    }
    grid->setFixedHeight(3 * EntryHeight);
    dockInto(list, grid, Dock::Top);
}

void LearningLists::buildEBooks() {
    QWidget* root = host_.mainWindow();
    auto* control = root->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    namedTab(control, 0, "TabSheet3");
    QWidget* first = root->findChild<QWidget*>(QStringLiteral("Panel43"));
    QWidget* second = root->findChild<QWidget*>(QStringLiteral("Panel32"));
    QWidget* fireMonkey = listPanel(namedTab(control, 1, "TabSheet4"), "Panel33", EBooksColor);
    lessonGrid(fireMonkey, QStringLiteral("Panel34"), true);
    for (const EBook& book : eBooks) {
        QWidget* list = book.shelf == Shelf::VclFirst    ? first
                        : book.shelf == Shelf::VclSecond ? second
                        : book.shelf == Shelf::Ios       ? fireMonkey
                                                         : nullptr;
        if (list)
            onlineEntry(list, book.menuLabel, book.caption, bookAddress(book), bookToolTip(book));
    }
}

void LearningLists::buildEBooksPage() {
    eBooksPageBuilt_ = true;
    auto* control = host_.mainWindow()->findChild<QTabWidget*>(QStringLiteral("PageControl10"));
    QWidget* vcl = listPanel(control->widget(0), "Panel60", EBooksColor);
    QWidget* fireMonkey = listPanel(control->widget(1), "Panel62", EBooksColor);
    lessonGrid(fireMonkey, QStringLiteral("Panel63"), false);
    for (const EBook& book : eBooks) {
        if (book.shelf != Shelf::Lessons)
            onlineEntry(book.shelf == Shelf::Ios ? fireMonkey : vcl, book.pageLabel, book.caption,
                        bookAddress(book), bookToolTip(book));
    }
}

// --- Apps
// ------------------------------------------------------------------------------------------------

void LearningLists::buildApps() {
    QWidget* root = host_.mainWindow();
    auto* control = root->findChild<QTabWidget*>(QStringLiteral("PageControl7"));
    namedTab(control, 0, "TabSheet16");
    comingSoon(namedTab(control, 1, "TabSheet17"));
    comingSoon(namedTab(control, 2, "TabSheet14"));
    QWidget* pages[] = {root->findChild<QWidget*>(QStringLiteral("Panel3")),
                        root->findChild<QWidget*>(QStringLiteral("Panel45")),
                        listPanel(namedTab(control, 3, "TabSheet19"), "Panel4", AppsColor)};
    for (const App& app : apps)
        appEntry(pages[int(app.page)], app.menuLabel, app.caption, appHint(app), appToolTip(app));
}

void LearningLists::buildAppsPage() {
    appsPageBuilt_ = true;
    auto* control = host_.mainWindow()->findChild<QTabWidget*>(QStringLiteral("PageControl11"));
    QWidget* android = listPanel(control->widget(0), "Panel61", AppsColor);
    comingSoon(control->widget(1));
    comingSoon(control->widget(2));
    QWidget* written = listPanel(control->widget(3), "Panel68", AppsColor);
    for (const App& app : apps)
        appEntry(app.page == AppPage::WrittenInDelphi ? written : android, app.pageLabel,
                 app.caption, appHint(app), appToolTip(app));
}

bool LearningLists::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent) {
        watched->removeEventFilter(this);
        if (watched->objectName() == QLatin1String("ScrollBox_EBooks") && !eBooksPageBuilt_)
            buildEBooksPage();
        else if (watched->objectName() == QLatin1String("ScrollBox_DelphiApps") && !appsPageBuilt_)
            buildAppsPage();
    }
    return QObject::eventFilter(watched, event);
}
