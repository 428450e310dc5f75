#include "links/OlympiadMenu.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace {

constexpr char SouthAfrica[] = "www.olympiad.org.za";
// The All Ireland olympiad's site lives on a university sub-domain without
// "www."; its home item is captioned with "www." like the others.
constexpr char AllIreland[] = "aipo.computing.dcu.ie";

enum class Kind { SubMenu, Separator, Page };

struct Item {
    const char* name;
    const char* parent; // the sub-menu it belongs to; nullptr: the menu itself
    Kind kind;
    const char* caption; // nullptr: the page's address without scheme
    const char* site;
    const char* path;
};

const Item items[] = {
    {"SouthAfricanProgrammingOlympiad1", nullptr, Kind::SubMenu,
     "South African Programming Olympiad", nullptr, nullptr},
    {"SouthAfricanHome1", "SouthAfricanProgrammingOlympiad1", Kind::Page, nullptr, SouthAfrica,
     "/"},
    {"SouthAfricanProgrammeHome1", "SouthAfricanProgrammingOlympiad1", Kind::Page, nullptr,
     SouthAfrica, "/Programming-Olympiad/"},
    {"N16", "SouthAfricanProgrammingOlympiad1", Kind::Separator, nullptr, nullptr, nullptr},
    {"News1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "News", SouthAfrica,
     "/category/Programming-Olympiad/"},
    {"Rounds1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Rounds", SouthAfrica,
     "/Rounds-Programming-Olympiad/"},
    {"Dates1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Dates", SouthAfrica,
     "/Dates-Programming-Olympiad/"},
    {"Rules1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Rules", SouthAfrica,
     "/Rules-Programming-Olympiad/"},
    {"Register1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Register", SouthAfrica,
     "/Register-Programming-Olympiad/"},
    {"FAQ1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "FAQ", SouthAfrica,
     "/FAQ-Programming-Olympiad/"},
    {"PastPapers1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Past Papers", SouthAfrica,
     "/Past-Papers-Programming-Olympiad/"},
    {"Results1", "SouthAfricanProgrammingOlympiad1", Kind::SubMenu, "Results", nullptr, nullptr},
    {"Results2", "Results1", Kind::Page, "Results", SouthAfrica, "/Results-Programming-Olympiad/"},
    {"N21", "Results1", Kind::Separator, nullptr, nullptr, nullptr},
    {"opSchoolsProgramming1", "Results1", Kind::Page, "Top Schools Programming", SouthAfrica,
     "/Results-Programming-Olympiad/Top-schools-programming/"},
    {"ProvincialCertificates1", "Results1", Kind::Page, "Provincial Certificates", SouthAfrica,
     "/Results-Programming-Olympiad/Provincial-Certificates/"},
    {"FinalRoundWinners1", "Results1", Kind::Page, "Final Round Winners", SouthAfrica,
     "/Results-Programming-Olympiad/Final-Round-Winners/"},
    {"Gallery1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Gallery", SouthAfrica,
     "/Gallery-Programming-Olympiad/"},
    {"About2", "SouthAfricanProgrammingOlympiad1", Kind::Page, "About", SouthAfrica,
     "/About-Programming-Olympiad/"},
    {"Contact1", "SouthAfricanProgrammingOlympiad1", Kind::Page, "Contact", SouthAfrica,
     "/Contact-Programming-Olympiad/"},
    {"AllIrelandProgrammingOlympiad1", nullptr, Kind::SubMenu, "All Ireland Programming Olympiad",
     nullptr, nullptr},
    {"AllIrelandHome1", "AllIrelandProgrammingOlympiad1", Kind::Page, nullptr, AllIreland, "/"},
    {"N22", "AllIrelandProgrammingOlympiad1", Kind::Separator, nullptr, nullptr, nullptr},
    {"N20", "AllIrelandProgrammingOlympiad1", Kind::Page, "How To Enter", AllIreland, "/how-enter"},
    {"StartingProgramming1", "AllIrelandProgrammingOlympiad1", Kind::Page, "Starting Programming",
     AllIreland, "/Starting-Programming"},
    {"ProgrammingProblems1", "AllIrelandProgrammingOlympiad1", Kind::Page, "Programming Problems",
     AllIreland, "/Programming-Problems"},
    {"FAQ2", "AllIrelandProgrammingOlympiad1", Kind::Page, "FAQ", AllIreland,
     "/Frquently-Asked-Questions"},
    {"ContactUs2", "AllIrelandProgrammingOlympiad1", Kind::Page, "Contact Us", AllIreland,
     "/Contact"},
    {"Login1", "AllIrelandProgrammingOlympiad1", Kind::Page, "Login", AllIreland, "/user/Login"},
};

} // namespace

QMenu*
buildOlympiadPopup(QWidget* owner,
                   std::function<void(const QString& address, const QString& caption)> open) {
    auto* popup = new QMenu(owner);
    popup->setObjectName(QStringLiteral("Programming_Olympiad"));
    QHash<QString, QMenu*> menus;
    for (const Item& item : items) {
        QMenu* into = item.parent ? menus.value(QLatin1String(item.parent)) : popup;
        const QString name = QLatin1String(item.name);
        if (item.kind == Kind::SubMenu) {
            QMenu* sub = into->addMenu(QLatin1String(item.caption));
            sub->setObjectName(name + QStringLiteral("Menu"));
            sub->menuAction()->setObjectName(name);
            menus.insert(name, sub);
            continue;
        }
        if (item.kind == Kind::Separator) {
            into->addSeparator()->setObjectName(name);
            continue;
        }
        const QString page = QLatin1String(item.site) + QLatin1String(item.path);
        const QString caption = item.caption ? QLatin1String(item.caption)
                                : page.startsWith(QLatin1String("www."))
                                    ? page
                                    : QStringLiteral("www.") + page;
        QAction* action = into->addAction(caption);
        action->setObjectName(name);
        const QString address = QStringLiteral("http://") + page;
        QObject::connect(action, &QAction::triggered, popup,
                         [open, address, caption] { open(address, caption); });
    }
    return popup;
}
