/*
 * Runs the payoff plan settings: a strategy, a monthly extra and an optional target month, filled
 * once from the store's saved strategy and saved together. Changing the strategy, committing the
 * extra or choosing a month leads to priceTarget(), which asks the store what the target would
 * take and keeps only the newest answer. save() first tidies the extra, then sends all three and
 * closes the panel only on success. Answers arrive later, so each callback checks that the form
 * still exists.
 */
#include "features/debt/panels/page/DebtPlanSettingsForm.h"

#include "backend/records/QtText.h"
#include "features/debt/rules/DebtInputRules.h"
#include "features/debt/rules/DebtNumberText.h"
#include "features/debt/rules/DebtPlanTexts.h"
#include "features/debt/store/DebtStore.h"

#include <QCoreApplication>

namespace fenlark::debt {

namespace {

struct PlanTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtPlanSettings)
};

using listmodel::field;

} // namespace

DebtPlanSettingsForm::DebtPlanSettingsForm(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_close(std::move(dependencies.close))
    , m_openDebt(std::move(dependencies.openDebt))
    , m_targetMonth(std::move(dependencies.today))
    , m_assumptions({{"key", field<&DebtAssumptionRow::key>},
                     {"name", field<&DebtAssumptionRow::name>},
                     {"missing", field<&DebtAssumptionRow::missing>},
                     {"estimated", field<&DebtAssumptionRow::estimated>}})
{
    // The handler may capture this directly, since the month model is a member and goes with the
    // form.
    m_targetMonth.onSelectionChange([this] { priceTarget(); });
    connect(&m_targetMonth, &DebtTargetMonthModel::changed, this, &DebtPlanSettingsForm::changed);
    if (m_store) {
        // The saved strategy may arrive after the form is made; this applies it then.
        connect(m_store, &DebtStore::savedStrategyChanged, this, &DebtPlanSettingsForm::applySavedStrategy);
        connect(m_store, &DebtOverview::debtsChanged, this, &DebtPlanSettingsForm::rebuildAssumptions);
        connect(m_store, &DebtOverview::summaryChanged, this, &DebtPlanSettingsForm::changed);
    }
    // The signals tell only of later changes, so what the store already holds is read once here.
    rebuildAssumptions();
    applySavedStrategy();
}

DebtPlanSettingsForm::~DebtPlanSettingsForm() = default;

void DebtPlanSettingsForm::setMonthlyExtraText(const QString &text)
{
    if (text == m_monthlyExtraText)
        return;
    m_monthlyExtraText = text;
    Q_EMIT changed();
}

// Blank means no extra and gives 0, while a negative or unreadable text gives no value. Callers
// must keep the two apart: 0 can be priced and saved, no value cannot.
std::optional<double> DebtPlanSettingsForm::monthlyExtra() const
{
    if (m_monthlyExtraText.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> read = readDebtNumber(m_monthlyExtraText);
    if (!read || *read < 0)
        return std::nullopt;
    return read;
}

QString DebtPlanSettingsForm::extraMessage() const
{
    return monthlyExtra() ? QString() : PlanTr::tr("Enter an extra payment of 0 or more, such as 150 or 150.50.");
}

QString DebtPlanSettingsForm::targetStatus() const
{
    // Checked before the preview, because the previous target's preview is kept while a new one is
    // being priced and would otherwise be shown for the wrong choice.
    if (m_isPricingTarget)
        return PlanTr::tr("Pricing this target…");
    if (m_targetPreview)
        return debtTargetNote(*m_targetPreview);
    return PlanTr::tr("Optional — choose a month and we’ll price it out before you save.");
}

void DebtPlanSettingsForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

bool DebtPlanSettingsForm::showsWarning() const
{
    return m_store && m_store->summary().totalInterestIfMinimums > 0;
}

QString DebtPlanSettingsForm::warningMessage() const
{
    return m_store ? debtMinimumWarningMessage(m_store->summary()) : QString();
}

void DebtPlanSettingsForm::applySavedStrategy()
{
    // Applies one time only. Later signals from the store, such as after a save, must not
    // overwrite what the person has typed or picked since. Until a strategy exists the flag stays
    // unset, so the next signal tries again.
    if (m_hasAppliedSavedStrategy || !m_store || !m_store->savedStrategy())
        return;
    m_hasAppliedSavedStrategy = true;
    const DebtPayoffStrategy &saved = *m_store->savedStrategy();
    // Any saved strategy other than Snowball is shown as Avalanche.
    m_strategy = saved.strategy == DebtStrategy::Snowball ? Strategy::Snowball : Strategy::Avalanche;
    m_monthlyExtraText = formatDecimalField(saved.monthlyExtraPayment);
    std::optional<QString> target;
    if (saved.targetPayoffDate)
        target = records::qstr(*saved.targetPayoffDate);
    // Set after the strategy and the extra, since the selection handler prices the target with
    // whatever those two hold at that moment.
    m_targetMonth.setSelection(debtTargetMonthDate(target));
    m_store->runSimulations(saved.monthlyExtraPayment);
    Q_EMIT changed();
    // Called outright, so pricing does not hinge on the selection having changed; if the handler
    // ran too, the generation number drops the earlier request.
    priceTarget();
}

void DebtPlanSettingsForm::selectStrategy(Strategy strategy)
{
    m_strategy = strategy;
    Q_EMIT changed();
    // With an unreadable extra the simulations are left as they were, and priceTarget() clears the
    // preview.
    if (const auto extra = monthlyExtra(); extra && m_store)
        m_store->runSimulations(*extra);
    priceTarget();
}

// Rewrites the extra in its standard form and reruns the simulations; false means the text is no
// amount and nothing was changed.
bool DebtPlanSettingsForm::normaliseMonthlyExtra()
{
    const std::optional<double> extra = monthlyExtra();
    // A text that is no amount stays as typed, with its message, for the person to mend.
    if (!extra)
        return false;
    m_monthlyExtraText = formatDecimalField(*extra);
    Q_EMIT changed();
    // Read back from the rewritten text, so the simulations use the amount the field now shows.
    if (m_store)
        m_store->runSimulations(*monthlyExtra());
    return true;
}

void DebtPlanSettingsForm::commitMonthlyExtra()
{
    if (normaliseMonthlyExtra())
        priceTarget();
}

void DebtPlanSettingsForm::priceTarget()
{
    // Raised before the early return below, so clearing the target also disowns a request still
    // under way. If request 4 is out and a new strategy starts request 5, the answer to 4 finds 5
    // here and is dropped.
    const std::uint64_t generation = ++m_pricingGeneration;
    const std::optional<QString> target = debtTargetDateText(m_targetMonth.selection());
    const std::optional<double> extra = monthlyExtra();
    // Without a month, a usable extra and a store there is nothing to price, so the old preview
    // goes and the status returns to its invitation to choose.
    if (!target || !extra || !m_store) {
        m_pricing.cancel();
        m_isPricingTarget = false;
        m_targetPreview.reset();
        Q_EMIT changed();
        return;
    }
    m_isPricingTarget = true;
    Q_EMIT changed();
    QPointer<DebtPlanSettingsForm> self(this);
    m_pricing.add(m_store->recommendedPlan(strategyKey(), *extra, target->toStdString())
                      .subscribe(
                          [self, generation](DebtRecommendedPlanPreview preview) {
                              if (!self || self->m_pricingGeneration != generation)
                                  return;
                              self->m_targetPreview = preview.target;
                              self->m_errorMessage.reset();
                              self->m_isPricingTarget = false;
                              Q_EMIT self->changed();
                          },
                          [self, generation](const rx::Completion<DebtStoreFailure> &completion) {
                              // A normal completion needs no work, as the value callback has
                              // already stored the result. A failure from an older request is
                              // ignored, so it cannot end the newer one's waiting state.
                              if (!self || self->m_pricingGeneration != generation || !completion.isFailure())
                                  return;
                              self->m_errorMessage = QString::fromStdString(debtFailureMessage(completion.error(), PlanTr::tr("Try again.").toStdString()));
                              self->m_targetPreview.reset();
                              self->m_isPricingTarget = false;
                              Q_EMIT self->changed();
                          }));
}

void DebtPlanSettingsForm::save()
{
    if (m_isSaving || !m_canEdit || !m_store)
        return;
    // An extra that is no amount stops the save before anything is sent, and the field keeps its
    // text. Passing this check is also what allows the dereference of the extra further down.
    if (!normaliseMonthlyExtra())
        return;
    const std::optional<double> extra = monthlyExtra();
    // Set before the request goes out, so a second click during the save is refused by the check
    // at the top.
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    const std::optional<QString> target = debtTargetDateText(m_targetMonth.selection());
    QPointer<DebtPlanSettingsForm> self(this);
    m_saving.add(m_store
                     ->savePayoffStrategy(strategyKey(), *extra,
                                          target ? std::optional<std::string>(target->toStdString()) : std::nullopt)
                     .subscribe([](const std::string &) {},
                                [self](const rx::Completion<DebtStoreFailure> &completion) {
                                    if (!self)
                                        return;
                                    if (completion.isFailure())
                                        self->m_errorMessage =
                                            QString::fromStdString(debtFailureMessage(completion.error(), PlanTr::tr("Try again.").toStdString()));
                                    // Cleared on success and failure alike, so after a failure the
                                    // person can try again with the fields as they were.
                                    self->m_isSaving = false;
                                    Q_EMIT self->changed();
                                    // Closing comes last, since the callback may take away the
                                    // panel and the form with it.
                                    if (!completion.isFailure())
                                        self->close();
                                }));
}

void DebtPlanSettingsForm::close()
{
    // Calling an empty std::function throws, so a form made without a closer skips the call.
    if (m_close)
        m_close();
}

void DebtPlanSettingsForm::fixDebt(const QString &debtId)
{
    if (m_openDebt)
        m_openDebt(debtId);
}

void DebtPlanSettingsForm::rebuildAssumptions()
{
    std::vector<DebtAssumptionRow> rows;
    if (m_store) {
        for (const DebtItem &debt : m_store->debts()) {
            // Debts with complete figures get no row, so an empty list means nothing needs
            // mending.
            if (!debtHasAssumptions(debt))
                continue;
            const DebtInputKeys keys = debtInputKeys(debt);
            DebtAssumptionRow row;
            row.key = records::qstr(debt.id);
            row.name = records::qstr(debt.name);
            // A debt has one row however many inputs it lacks: two missing and one estimated give
            // two texts in missing and one in estimated.
            for (const QString &key : keys.missing)
                row.missing << PlanTr::tr("Missing %1").arg(debtAssumptionLabel(key));
            for (const QString &key : keys.estimated)
                row.estimated << PlanTr::tr("Estimated %1").arg(debtAssumptionLabel(key));
            rows.push_back(std::move(row));
        }
    }
    m_assumptions.setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::debt
