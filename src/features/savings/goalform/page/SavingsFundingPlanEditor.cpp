/*
 * Edits the savings plan of an existing goal as a draft kept beside a baseline. load() subscribes
 * to the stored plan; the first value fills both, and later ones replace only m_saved. Setters
 * write the draft and end in edited(), which rebuilds the option rows and emits changed(). The
 * form asks blocksSave() whether saving must wait and change() what to send. Which picker is open
 * is the form's state, reached through the openArea and setOpenArea callbacks.
 */
#include "features/savings/goalform/page/SavingsFundingPlanEditor.h"

#include "platform/core/Clock.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>

namespace fenlark::savings {

namespace {

// Gives this file's code a tr() in the SavingsFundingPlan context; translations are looked up by
// that name, so renaming it loses them.
struct PlanTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsFundingPlan)
};

listmodel::KeyedList<PlanOptionRow>::Roles optionRoles()
{
    using listmodel::field;
    return {{"key", field<&PlanOptionRow::key>},
            {"title", field<&PlanOptionRow::title>},
            {"detail", field<&PlanOptionRow::detail>},
            {"isSelected", field<&PlanOptionRow::isSelected>}};
}

} // namespace

SavingsFundingPlanEditor::SavingsFundingPlanEditor(Dependencies dependencies, const SavingsGoal &goal, QObject *parent)
    : QObject(parent)
    , m_d(std::move(dependencies))
    , m_goal(goal)
    , m_cadenceRows(optionRoles())
    , m_styleRows(optionRoles())
{
    // A missing clock becomes the system clock. This comes first because now() is called without a
    // check from here on.
    if (!m_d.now)
        m_d.now = [] { return platform::systemClock()->now(); };
    m_draft = funding::defaultDraft(m_d.now());
    m_baseline = m_draft;
    refreshOptions();
}

SavingsFundingPlanEditor::~SavingsFundingPlanEditor() = default;

void SavingsFundingPlanEditor::load()
{
    m_load = rx::Cancellable();
    m_isLoaded = false;
    m_loadError.reset();
    Q_EMIT changed();
    if (!m_d.source)
        return;
    // The QPointer turns null when the editor is destroyed, so a late callback does nothing.
    QPointer<SavingsFundingPlanEditor> self(this);
    m_load = m_d.source().subscribe(
        [self](std::optional<FundingTarget> target) {
            if (self)
                self->received(std::move(target));
        },
        [self](rx::Completion<realtime::ClientError> completion) {
            // A normal end of the stream leaves the state as it is; only a failure is shown.
            if (!self || !completion.isFailure())
                return;
            self->m_loadError = PlanTr::tr("Your savings plan couldn't load. Close and reopen this goal to try again.");
            Q_EMIT self->changed();
        });
}

void SavingsFundingPlanEditor::received(std::optional<FundingTarget> target)
{
    m_saved = std::move(target);
    if (!m_isLoaded) {
        m_draft = funding::draftOf(m_saved, m_goal, m_d.locale, m_d.now());
        m_baseline = m_draft;
        m_isLoaded = true;
        refreshOptions();
    }
    Q_EMIT changed();
}

void SavingsFundingPlanEditor::setDisabled(bool disabled)
{
    if (m_disabled == disabled)
        return;
    m_disabled = disabled;
    Q_EMIT changed();
}

SavingsFundingPlanEditor::State SavingsFundingPlanEditor::state() const
{
    // An error goes before m_isLoaded: a stream that fails after its first value reads as Failed.
    if (m_loadError)
        return State::Failed;
    return m_isLoaded ? State::Loaded : State::Loading;
}

funding::SaveOutcome SavingsFundingPlanEditor::change() const
{
    // Compares contents, not whether anything was touched: an amount changed from "50" to "60" and
    // back to "50" is no change.
    if (!m_goal.isActive || !m_isLoaded || m_draft == m_baseline)
        return {};
    return funding::saveArguments(m_draft, m_saved, m_d.locale);
}

bool SavingsFundingPlanEditor::blocksSave() const
{
    if (!m_goal.isActive || !m_isLoaded || !m_draft.isEnabled)
        return false;
    const auto amount = ui::parseAmountInput(m_draft.amountText, m_d.locale);
    // Written as a negation so that NaN blocks the save too, along with 0 and negative amounts.
    return !amount || !(*amount > 0);
}

void SavingsFundingPlanEditor::setEnabled(bool enabled)
{
    if (m_draft.isEnabled == enabled)
        return;
    m_draft.isEnabled = enabled;
    // Turning the plan off closes its own picker; an open Account or Date area stays open.
    if (!enabled && goalform::isPlanPicker(m_d.openArea()))
        m_d.setOpenArea(goalform::Area::None);
    edited();
}

void SavingsFundingPlanEditor::setAmountText(const QString &text)
{
    if (m_draft.amountText == text)
        return;
    m_draft.amountText = text;
    edited();
}

QString SavingsFundingPlanEditor::amountOverlay() const
{
    const auto amount = ui::parseAmountInput(m_draft.amountText, m_d.locale);
    if (!amount)
        return {};
    // Amounts closer to zero than 0.005 show as 0, so -0.004 has no minus sign.
    return ui::MoneyText::full(std::abs(*amount) < 0.005 ? 0 : *amount);
}

void SavingsFundingPlanEditor::pickStartDay(const QString &isoDay)
{
    setStartDate(ui::DateText::dayOfKey(isoDay));
}

void SavingsFundingPlanEditor::setStartDate(const QDate &day)
{
    // The calendar gives a day; the draft keeps a moment, so the same day picked again is no edit.
    if (!day.isValid() || day == m_draft.startDate.date())
        return;
    // startOfDay() gives the day's first valid moment, even where a clock change skips midnight.
    m_draft.startDate = day.startOfDay();
    edited();
}

QString SavingsFundingPlanEditor::startDateText() const
{
    return ui::DateText::dayWithYear(m_draft.startDate.date());
}

goalform::Area SavingsFundingPlanEditor::openPicker() const
{
    const goalform::Area open = m_d.openArea ? m_d.openArea() : goalform::Area::None;
    return goalform::isPlanPicker(open) ? open : goalform::Area::None;
}

void SavingsFundingPlanEditor::togglePicker(goalform::Area picker)
{
    if (!goalform::isPlanPicker(picker) || !controlsEnabled())
        return;
    // With Account open, openPicker() gives None, so toggling Cadence opens Cadence in Account's
    // place.
    m_d.setOpenArea(goalform::toggled(openPicker(), picker));
}

void SavingsFundingPlanEditor::choose(const QString &value)
{
    if (!controlsEnabled())
        return;
    // The open picker alone tells whether the value is a cadence or a style, so it is read before
    // the area closes.
    const goalform::Area open = openPicker();
    if (open == goalform::Area::Cadence)
        m_draft.cadence = value.toStdString();
    else if (open == goalform::Area::Style)
        m_draft.behavior = value.toStdString();
    else
        return;
    m_d.setOpenArea(goalform::Area::None);
    edited();
}

std::optional<QString> SavingsFundingPlanEditor::currentSummary() const
{
    return funding::planSummary(m_goal.isActive, m_draft, m_saved, m_d.locale);
}

void SavingsFundingPlanEditor::edited()
{
    refreshOptions();
    Q_EMIT changed();
}

void SavingsFundingPlanEditor::refreshOptions()
{
    // Each row carries its own selection, so the rows are rebuilt from the draft whenever it
    // changes.
    std::vector<PlanOptionRow> cadences;
    for (const std::string &c : funding::cadenceChoices())
        cadences.push_back({c, funding::cadenceLabel(c), {}, c == m_draft.cadence});
    m_cadenceRows.setRows(std::move(cadences));
    std::vector<PlanOptionRow> styles;
    for (const std::string &s : funding::styleChoices(m_goal))
        styles.push_back({s, funding::styleTitle(s), funding::styleDetail(s), s == m_draft.behavior});
    m_styleRows.setRows(std::move(styles));
}

} // namespace fenlark::savings
