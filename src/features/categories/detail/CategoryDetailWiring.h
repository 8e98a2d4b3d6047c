#pragma once

#include "backend/records/BudgetCategory.h"

class QObject;

namespace fenlark::backend {
class FenlarkBackend;
}
namespace fenlark::household {
class HouseholdAccess;
}
namespace fenlark::household::questions {
class OpenQuestions;
}

namespace fenlark::categories::detail {

class CategoryDetailModel;

// A category panel's model over the facade and the household's open questions and access; the
// services it reads live as long as the model. Any of them may be missing: the panel then reads
// nothing and its calls fail.
CategoryDetailModel *makeCategoryDetailModel(backend::FenlarkBackend *facade, household::questions::OpenQuestions *questions,
                                             household::HouseholdAccess *access, records::BudgetCategory category,
                                             QObject *parent);

} // namespace fenlark::categories::detail
