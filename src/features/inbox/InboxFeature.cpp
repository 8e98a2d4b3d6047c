#include "features/inbox/InboxFeature.h"

#include "features/inbox/store/InboxStoreDescriptor.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

namespace fenlark::transactionforms {
class NewCategoryForms;
}

namespace fenlark::inbox {

void registerInbox(shell::FeatureRegistry &registry)
{
    const shell::PageStoreId inboxStore = registry.addPageStore(inboxStoreDescriptor(registry.provided(), registry.services().clock));
    // The feeds the page waits on are asked for with the click, not once the page is made: they
    // come while it is being made. The page starts them again when shown, which does nothing more.
    registry.addPageStart(QStringLiteral("review"), [inboxStore](shell::SessionPageStores &stores) {
        stores.startStore(inboxStore);
        stores.startStore(stores.catalog().idNamed(u"recurring"));
    });
    // The "review" section's page; its new-category panel takes the transaction forms' form.
    registry.addPage(QStringLiteral("review"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Inbox/InboxShellPage.qml")),
                     {shell::takes<transactionforms::NewCategoryForms>(QStringLiteral("forms"))});
    auto &runs = registry.own(std::make_unique<RefileRunKeeper>());
    registry.provide<RefileRunKeeper>(runs);
    // The runs followed belong to the session: another user or household hears none of them.
    registry.addSessionHook([runs = &runs](const std::optional<QString> &, const std::optional<QString> &) { runs->clear(); });
}

} // namespace fenlark::inbox
