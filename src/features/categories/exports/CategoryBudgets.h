#pragma once

#include "features/categories/exports/CategoryBudgetDoc.h"
#include "features/categories/exports/CategoryBudgetLines.h"

#include <QObject>

#include <optional>
#include <vector>

namespace fenlark::categories {

// What other pages read of the month's category budgets: the budget lines, the budget documents
// and whether the month has loaded. The categories store implements it. Main thread only.
class CategoryBudgets : public QObject
{
    Q_OBJECT

public:
    explicit CategoryBudgets(QObject *parent = nullptr);
    ~CategoryBudgets() override;

    virtual bool isLoaded() const = 0;
    virtual BudgetLines budgetLines() const = 0;
    // None until the month's documents arrived.
    virtual const std::optional<std::vector<CategoryBudgetDoc>> &budgets() const = 0;
    // Arms the month's feeds; cheap when the month has not changed.
    virtual void start() = 0;

Q_SIGNALS:
    // Any of the above may read differently.
    void budgetsChanged();
};

} // namespace fenlark::categories
