#include "rtl/RtlFilterPage.h"

#include "core/RtlCatalogue.h"
#include "core/RtlFilter.h"
#include "widgets/Controls.h"
#include "widgets/DockLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr quint32 HeaderColor = 0x00B0B0;
constexpr int HeaderHeight = 37;
constexpr int ButtonHeight = 25;
constexpr int ButtonMargin = 3;
constexpr int SubButtonIndent = 60;
constexpr int ScrollStep = 50;

QWidget* group(QWidget* parent, const char* name, int height) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    if (height > 0)
        widget->setFixedHeight(height);
    dockLayout(widget);
    dockInto(parent, widget, Dock::Top);
    return widget;
}

ClickLabel* groupHeader(QWidget* group, const char* name, const char* caption) {
    ClickLabel* header = makePanel(group, QLatin1String(name), QLatin1String(caption), HeaderColor,
                                   tahoma(16, true), Colors::Black, Qt::AlignLeft);
    header->setFixedHeight(HeaderHeight);
    dockInto(group, header, Dock::Top);
    return header;
}

// A column of buttons stacked from 3 px below the header, 3 px side margins.
QWidget* buttonColumn(QWidget* group, const char* name) {
    auto* column = new QWidget(group);
    column->setObjectName(QLatin1String(name));
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(ButtonMargin, ButtonMargin, ButtonMargin, 0);
    stack->setSpacing(0);
    stack->addStretch(1);
    dockInto(group, column, Dock::Left);
    return column;
}

QPushButton* addButton(QWidget* column, const QString& caption, int indent = 0) {
    auto* stack = static_cast<QVBoxLayout*>(column->layout());
    QPushButton* button = makeButton(column, QString(), caption, tahoma(16, true));
    button->setFixedHeight(ButtonHeight);
    if (indent > 0) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addSpacing(indent);
        row->addWidget(button);
        stack->insertLayout(stack->count() - 1, row);
    } else {
        stack->insertWidget(stack->count() - 1, button);
    }
    return button;
}

struct ButtonGroup {
    const char* caption;
    QStringList subButtons;
};

} // namespace

RtlFilterPage::RtlFilterPage(QScrollArea* box) : ScrollBox_RTL1(box) {
    QWidget* content = box->widget();
    box->verticalScrollBar()->setSingleStep(ScrollStep);
    box->verticalScrollBar()->setTracking(true);
    Panel77 = content->findChild<ClickLabel*>(QStringLiteral("Panel77"));

    By_first_letter = group(content, "By_first_letter", 70);
    Panel72 = groupHeader(By_first_letter, "Panel72", "    By first letter");
    for (const QString& letter : RtlCatalogue::letterButtons()) {
        const QString name = letter == QLatin1String("$") ? QStringLiteral("CD") : letter;
        QPushButton* button = makeButton(By_first_letter, QStringLiteral("BitBtn_RTL_") + name,
                                         letter, tahoma(16, true));
        button->setGeometry(0, HeaderHeight + ButtonMargin, 25, ButtonHeight);
        letterButtons.append(button);
    }

    // Two groups that stay hidden: every button answers "Coming Soon!".
    By_Functionality = group(content, "By_Functionality", 0);
    groupHeader(By_Functionality, "", "    By Functionality");
    Panel78 = buttonColumn(By_Functionality, "Panel78");
    Panel79 = buttonColumn(By_Functionality, "Panel79");
    const QList<QPair<QWidget*, QList<ButtonGroup>>> functionality = {
        {Panel78,
         {{"Data types",
           {"Integer, ordinals", "Floating point types", "String, char types", "Pointer types",
            "Other types"}},
          {"Program structure",
           {"Program control", "Program data", "Looping", "Logic", "Object orientation"}},
          {"Options", {"Control options", "Data options"}},
          {"Files", {"Operations", "Data access", "File name handling"}}}},
        {Panel79,
         {{"Strings and chars", {"Operations", "Conversions from", "Conversions to", "Displaying"}},
          {"Numbers and sets",
           {"Calculations", "Conversions from", "Conversions to", "Trigonometry", "Default numbers",
            "Displaying"}},
          {"Dates and Times",
           {"Calculations", "Conversions from", "Conversions to", "Values", "Displaying"}}}},
    };
    int rows = 0;
    for (const auto& [column, groups] : functionality) {
        int columnRows = 0;
        for (const ButtonGroup& g : groups) {
            comingSoonButtons << addButton(column, QLatin1String(g.caption));
            for (const QString& sub : g.subButtons)
                comingSoonButtons << addButton(column, sub, SubButtonIndent);
            columnRows += 1 + int(g.subButtons.size());
        }
        rows = std::max(rows, columnRows);
    }
    By_Functionality->setFixedHeight(HeaderHeight + 2 * ButtonMargin + rows * ButtonHeight);
    By_Functionality->hide();

    By_Unit = group(content, "By_Unit", 0);
    Panel75 = groupHeader(By_Unit, "Panel75", "    By Unit");
    Panel74 = buttonColumn(By_Unit, "Panel74");
    Panel80 = buttonColumn(By_Unit, "Panel80");
    Panel81 = buttonColumn(By_Unit, "Panel81");
    const QList<QPair<QWidget*, QStringList>> units = {
        {Panel74, {"System", "SysUtils", "StrUtils", "DateUtils"}},
        {Panel80, {"FileCtrl", "ConvUtils", "StdConvs", "Math"}},
        {Panel81, {"Classes", "Dialogs", "Types", "Variants"}},
    };
    for (const auto& [column, captions] : units)
        for (const QString& caption : captions)
            comingSoonButtons << addButton(column, caption);
    By_Unit->setFixedHeight(HeaderHeight + 2 * ButtonMargin + 4 * ButtonHeight);
    By_Unit->hide();

    By_Category = group(content, "By_Category", 122);
    Panel83 = groupHeader(By_Category, "Panel83", "    By Category");
    Panel85 = buttonColumn(By_Category, "Panel85");
    Panel86 = buttonColumn(By_Category, "Panel86");
    Panel84 = buttonColumn(By_Category, "Panel84");
    const QList<QPair<QWidget*, QStringList>> categories = {
        {Panel85, {"Compiler Directives", "Directives", "Keywords"}},
        {Panel86, {"Types", "Variables", "Constants"}},
        {Panel84, {"Functions", "Procedures"}},
    };
    for (const auto& [column, captions] : categories)
        for (const QString& caption : captions)
            categoryButtons << addButton(column, caption);
}

void RtlFilterPage::applyWidthRules() {
    Panel78->setFixedWidth(Panel75->width() / 2);
    Panel79->setFixedWidth(Panel78->width());

    const int third = Panel83->width() / 3;
    for (QWidget* column : {Panel74, Panel80, Panel81, Panel84, Panel85, Panel86})
        column->setFixedWidth(third);

    const int w = RtlLayout::letterButtonWidth(By_first_letter->width());
    for (int i = 0; i < letterButtons.size(); ++i)
        letterButtons[i]->setGeometry(RtlLayout::LetterButtonsLeft + i * w, letterButtons[i]->y(),
                                      w, letterButtons[i]->height());
}
