#pragma once

#include "backend/records/BudgetCategoryGroup.h"
#include "features/ledgerkit/category/page/CategoryDraft.h"

#include <QObject>

#include <string>
#include <vector>

namespace fenlark::rx {
template<typename T, typename E>
class Publisher;
}
namespace fenlark::realtime {
struct ClientError;
}

namespace fenlark::transactionforms {

// What a new-category form needs of the transaction forms: the household's category groups as
// last published, and the write that makes a category of a draft, answering the new category's
// id. The transaction forms implement it over the session. Main thread only.
class NewCategoryServices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual std::vector<records::BudgetCategoryGroup> categoryGroups() const = 0;
    virtual rx::Publisher<std::string, realtime::ClientError> addCategory(const CategoryDraft &draft) = 0;

Q_SIGNALS:
    void categoryGroupsChanged();
};

} // namespace fenlark::transactionforms
