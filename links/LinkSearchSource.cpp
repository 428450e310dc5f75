#include "links/LinkSearchSource.h"

#include "core/ContentPaths.h"
#include "core/HtmlText.h"
#include "core/TextDecoding.h"
#include "links/IntroductionToDelphi.h"
#include "links/LearningLists.h"
#include "links/WebLinks.h"
#include "widgets/Controls.h"
#include "widgets/Host.h"

QList<LinkEntry> LinkSearchSource::entries() {
    return WebLinks::siteEntries() + LearningLists::searchEntries();
}

QList<SearchItem> LinkSearchSource::searchItems() const {
    QList<SearchItem> items;
    const QList<LinkEntry> all = entries();
    for (int i = 0; i < all.size(); ++i) {
        const LinkEntry& entry = all[i];
        QString body = entry.address;
        if (!entry.localPage.isEmpty()) {
            DecodedText page;
            if (readTextFile(ContentPaths::contentFile(entry.localPage), page))
                body = plainTextOfHtml(page.text);
        } else if (entry.address.isEmpty()) {
            body = introductionToDelphiText(); // the rich-text tutorial
        }
        items.append({entry.kind, entry.caption, body, 0, i});
    }
    return items;
}

void LinkSearchSource::openSearchItem(int key) {
    const QList<LinkEntry> all = entries();
    if (key < 0 || key >= all.size())
        return;
    auto* label = host_.mainWindow()->findChild<ClickLabel*>(all[key].label);
    if (label && label->isEnabled())
        emit label->clicked();
}
