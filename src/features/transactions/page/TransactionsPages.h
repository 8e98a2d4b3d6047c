#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::household {
class HouseholdAccess;
}
namespace fenlark::household::questions {
class OpenQuestions;
}
namespace fenlark::platform {
class Clock;
class DayClock;
} // namespace fenlark::platform
namespace fenlark::navigation {
class SectionNavigator;
}
namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
class SlideOverPresenter;
}
namespace fenlark::transactionforms {
struct TransactionPanels;
}

namespace fenlark::transactions {

class TransactionsPageModel;

// What a ledger page is made over; any part may be absent.
struct LedgerPageContext
{
    backend::BackendSession *facade = nullptr;
    QObject *sessionStore = nullptr; // the household's filter store; none: the page makes one
    shell::SlideOverPresenter *slideOver = nullptr;
    navigation::SectionNavigator *navigator = nullptr;
    // Marks the rows with an open question and resolves the links; none: no marks, links wait.
    household::questions::OpenQuestions *questions = nullptr;
    // The transaction panels the rows and the add button open; none: they open nothing.
    const transactionforms::TransactionPanels *panels = nullptr;
    // Whether the member may write; none: the page offers its writes.
    household::HouseholdAccess *access = nullptr;
    // Now and today; none: the system's clock, and a day clock of the page's own on it.
    std::shared_ptr<const platform::Clock> clock = {};
    platform::DayClock *dayClock = nullptr;
};

// The page's model wired to the facade's history, search and categories, the filter store,
// the household's questions, the links and searches the navigator holds for it, and the side
// panels. Owned by `owner`.
TransactionsPageModel *makeLedgerPage(const LedgerPageContext &context, QObject *owner);

// Makes the ledger page's model from what the window shell gives every page, wired to the
// facade's history, search and categories.
class TransactionsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/transactions/page/TransactionsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit TransactionsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::transactions::TransactionsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                                 fenlark::shell::SessionPageStores *stores,
                                                                 QObject *owner) const;
};

} // namespace fenlark::transactions
