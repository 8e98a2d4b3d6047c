#pragma once

#include <QObject>

#include <vector>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::records {
struct BudgetAccount;
struct BudgetCategory;
struct BudgetCategoryGroup;
}

namespace fenlark::shell {

// What a page of the signed-in window needs of its session, instead of the whole facade: the
// calls it sends, whether it is connected and still loading its first data, and the household's
// categories and accounts. The page stores hand out the one over the facade; after the facade
// has gone it has no calls, is not connected and lists nothing. Main thread only.
class PageSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual backend::BackendCalls *calls() const = 0;
    virtual bool isConnected() const = 0;
    virtual bool isBootstrapping() const = 0;
    virtual const std::vector<records::BudgetCategory> &categories() const = 0;
    virtual const std::vector<records::BudgetCategoryGroup> &categoryGroups() const = 0;
    virtual const std::vector<records::BudgetAccount> &accounts() const = 0;

Q_SIGNALS:
    // The connection came or went.
    void connectionChanged();
    void bootstrappingChanged();
    // The categories or their groups.
    void categoriesChanged();
    void accountsChanged();
};

} // namespace fenlark::shell
