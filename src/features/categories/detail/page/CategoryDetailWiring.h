#pragma once

#include "backend/records/BudgetCategory.h"

#include <memory>

class QObject;

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::platform {
class Clock;
}
namespace fenlark::household {
class HouseholdAccess;
}
namespace fenlark::household::questions {
class OpenQuestions;
}
namespace fenlark::transactionforms {
struct TransactionPanels;
}

namespace fenlark::categories::detail {

class CategoryDetailModel;

// A category panel's model over the facade, the household's open questions and access and the
// transaction panels (for the editor of a listed transaction); the services it reads live as
// long as the model. Any of them may be missing: the panel then reads nothing, its calls fail
// and its rows open no editor.
CategoryDetailModel *makeCategoryDetailModel(backend::BackendSession *facade, household::questions::OpenQuestions *questions,
                                             household::HouseholdAccess *access, const transactionforms::TransactionPanels *panels,
                                             std::shared_ptr<const platform::Clock> clock, records::BudgetCategory category,
                                             QObject *parent);

} // namespace fenlark::categories::detail
