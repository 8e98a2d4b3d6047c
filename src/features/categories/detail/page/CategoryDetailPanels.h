#pragma once

#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/OpenQuestions.h"
#include "shell/RouteKind.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::platform {
class Clock;
}
namespace fenlark::shell {
class FeatureRegistry;
class SlideOverPresenter;
}
namespace fenlark::transactionforms {
struct TransactionPanels;
}

namespace fenlark::categories::detail {

class CategoryDetailModel;

// The window's maker of category panels: a model over the category a route carries, wired to the
// facade, the household's open questions and access, and the transaction editor's route.
class CategoryDetailPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The categories feature makes the category panels.")
    Q_MOC_INCLUDE("features/categories/detail/page/CategoryDetailModel.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    CategoryDetailPanels(backend::BackendSession *facade, std::shared_ptr<const platform::Clock> clock, QObject *parent = nullptr);

    void setAccess(household::HouseholdAccess *access) { m_access = access; }
    void setQuestions(household::questions::OpenQuestions *questions) { m_questions = questions; }
    void setTransactionPanels(const transactionforms::TransactionPanels *panels) { m_transactionPanels = panels; }

    // The caller's engine owns the model; none when the route carries no category.
    Q_INVOKABLE fenlark::categories::detail::CategoryDetailModel *categoryDetailModel(fenlark::shell::SlideOverPresenter *presenter) const;

private:
    QPointer<backend::BackendSession> m_facade;
    std::shared_ptr<const platform::Clock> m_clock;
    QPointer<household::HouseholdAccess> m_access;
    QPointer<household::questions::OpenQuestions> m_questions;
    const transactionforms::TransactionPanels *m_transactionPanels = nullptr;
};

// The category panel's route kind ("categoryDetail", on the category's record) and its maker.
shell::RouteKindId registerCategoryDetail(shell::FeatureRegistry &registry);

} // namespace fenlark::categories::detail
