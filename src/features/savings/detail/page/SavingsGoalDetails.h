#pragma once

#include "features/household/exports/HouseholdAccess.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::platform {
class Clock;
}
namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::savings {

class SavingsGoalDetailModel;
struct SavingsPanels;

// The window's maker of goal detail models: the model over the savings store and the goal a
// "savingsGoalDetail" route carries, opening the savings panels and following the household's
// access.
class SavingsGoalDetails : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The savings feature makes the goal details.")
    Q_MOC_INCLUDE("features/savings/detail/page/SavingsGoalDetailModel.h")
    Q_MOC_INCLUDE("shell/SlideOverPresenter.h")

public:
    SavingsGoalDetails(const SavingsPanels &panels, std::shared_ptr<const platform::Clock> clock, QObject *parent = nullptr)
        : QObject(parent)
        , m_panels(panels)
        , m_clock(std::move(clock))
    {
    }

    void setAccess(household::HouseholdAccess *access) { m_access = access; }

    // The model of the presenter's route, owned by the engine; null when the route carries no
    // savings store or goal.
    Q_INVOKABLE fenlark::savings::SavingsGoalDetailModel *model(fenlark::shell::SlideOverPresenter *presenter) const;

private:
    const SavingsPanels &m_panels;
    std::shared_ptr<const platform::Clock> m_clock;
    QPointer<household::HouseholdAccess> m_access;
};

} // namespace fenlark::savings
