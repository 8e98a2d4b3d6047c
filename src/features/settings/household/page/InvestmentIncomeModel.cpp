/*
 * Holds one household option as an optional value that two paths write. The live query opened by
 * setShown writes what the backend reports; toggle writes the user's choice ahead of the backend
 * and puts the earlier value back on failure. Callbacks reach the model through a QPointer, so an
 * answer after its destruction is dropped.
 */
#include "features/settings/household/page/InvestmentIncomeModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "features/settings/household/records/InvestmentIncomeSettings.h"
#include "shell/SettingsToaster.h"

#include <QCoreApplication>

namespace fenlark::settings {

namespace {

struct IncomeTexts
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentIncomeModel)
};

} // namespace

InvestmentIncomeModel::InvestmentIncomeModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_backend(dependencies.backend)
    , m_writes(dependencies.backend, std::move(dependencies.writes))
    , m_toaster(dependencies.toaster)
{
}

InvestmentIncomeModel::~InvestmentIncomeModel() = default;

void InvestmentIncomeModel::setLocked(bool locked)
{
    if (locked == m_isLocked)
        return;
    m_isLocked = locked;
    Q_EMIT changed();
}

void InvestmentIncomeModel::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

void InvestmentIncomeModel::setShown(bool shown)
{
    // Raised on showing and on hiding, so callbacks of an earlier feed become stale. After show,
    // hide, show the number is 3, and a late value that carries 1 is ignored.
    ++m_generation;
    m_feed = {};
    if (!shown || !m_backend)
        return;
    QPointer<InvestmentIncomeModel> self(this);
    const std::uint64_t generation = m_generation;
    m_feed = m_backend->liveQuery<InvestmentIncomeSettings>("investmentActivity:getInvestmentSettings")
                 .subscribe(
                     [self, generation](InvestmentIncomeSettings settings) {
                         // The first value passes even when it is false, because an empty optional
                         // differs from false; that signal is what lets the switch become enabled.
                         if (!self || self->m_generation != generation || self->m_value == settings.countInvestmentIncome)
                             return;
                         // Also while a save runs: the backend's value is the truth.
                         self->m_value = settings.countInvestmentIncome;
                         Q_EMIT self->changed();
                     },
                     [](const rx::Completion<realtime::ClientError> &) {});
}

void InvestmentIncomeModel::toggle(bool value)
{
    // isEnabled needs a first value, so `previous` below holds a real setting to return to.
    if (!isEnabled() || !m_backend || value == m_value)
        return;
    const std::optional<bool> previous = m_value;
    m_value = value;
    // Set before the signal, so readers see the new value and the disabled switch together.
    m_isSaving = true;
    Q_EMIT changed();
    QPointer<InvestmentIncomeModel> self(this);
    m_save = m_writes.setCountInvestmentIncome(value)
                 .subscribe([self](std::string) {
                                if (!self)
                                    return;
                                self->m_isSaving = false;
                                Q_EMIT self->changed();
                            },
                            [self, previous](const rx::Completion<realtime::ClientError> &completion) {
                                // A normal completion needs nothing here, as the value callback
                                // has ended the save.
                                if (!self || !completion.isFailure())
                                    return;
                                self->m_value = previous;
                                self->m_isSaving = false;
                                Q_EMIT self->changed();
                                if (self->m_toaster)
                                    self->m_toaster->show(IncomeTexts::tr("Couldn't update the setting"),
                                                          QString::fromStdString(backend::userFacingErrorMessage(
                                                              completion.error(), IncomeTexts::tr("Please try again.").toStdString())),
                                                          true);
                            });
}

} // namespace fenlark::settings
