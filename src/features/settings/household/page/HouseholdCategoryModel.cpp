/*
 * Assembles the household category from the team sections, the active household switcher and the
 * investment income section, and passes lock, edit right and visibility on to them. The team store
 * and its sections exist only when households was given, so later uses test for them; the other
 * two models are always made. appear() starts the loading, and accessChanged() hands on the write
 * permission at construction and on each access change.
 */
#include "features/settings/household/page/HouseholdCategoryModel.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/HouseholdSettings.h"
#include "features/household/exports/HouseholdTeam.h"
#include "features/settings/household/page/ActiveHouseholdModel.h"
#include "features/settings/household/page/InvestmentIncomeModel.h"
#include "features/settings/household/page/TeamSectionsModel.h"

namespace fenlark::settings {

HouseholdCategoryModel::HouseholdCategoryModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_access(dependencies.access)
{
    if (dependencies.households) {
        m_store = dependencies.households->makeTeam();
        m_sections = std::make_unique<TeamSectionsModel>(
            TeamSectionsModel::Dependencies{m_store.get(), dependencies.toaster, dependencies.households->currentUserId(),
                                            dependencies.mailsInvitations});
    }
    // After a switch or an acceptance the overview of the household now open is read again; the
    // category may be gone by then.
    const QPointer<household::HouseholdTeam> store(m_store.get());
    // Also covers a category without a store: the pointer is then null and nothing is subscribed.
    const auto resubscribe = [store] {
        if (store)
            store->subscribeOverview();
    };
    m_active = std::make_unique<ActiveHouseholdModel>(ActiveHouseholdModel::Dependencies{
        dependencies.households, dependencies.toaster,
        [resubscribe, leave = std::move(dependencies.leaveForDashboard)] {
            // Subscribes before leaving, since leaving may tear down the category and its store.
            resubscribe();
            if (leave)
                leave();
        },
        resubscribe});
    m_income = std::make_unique<InvestmentIncomeModel>(InvestmentIncomeModel::Dependencies{dependencies.backend, dependencies.toaster, household::HouseholdWrites(m_access)});
    if (m_access)
        connect(m_access, &household::HouseholdAccess::changed, this, &HouseholdCategoryModel::accessChanged);
    // The signal reports later changes only, so the current right is applied here once.
    accessChanged();
}

HouseholdCategoryModel::~HouseholdCategoryModel() = default;

void HouseholdCategoryModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    if (m_sections)
        m_sections->setLocked(locked);
    m_income->setLocked(locked);
    Q_EMIT isLockedChanged();
}

void HouseholdCategoryModel::appear()
{
    if (m_store) {
        m_store->start();
        // appear() can run many times; an existing subscription is kept.
        if (!m_store->isOverviewSubscribed())
            m_store->subscribeOverview();
    }
    m_active->load();
    m_income->setShown(true);
}

void HouseholdCategoryModel::disappear()
{
    // Only the income section is told; the team store keeps its subscription.
    m_income->setShown(false);
}

void HouseholdCategoryModel::accessChanged()
{
    const bool canEdit = household::HouseholdAccess::allowsWrites(m_access);
    if (m_sections)
        m_sections->setCanEdit(canEdit);
    m_income->setCanEdit(canEdit);
}

} // namespace fenlark::settings
