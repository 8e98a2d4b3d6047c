/*
 * Holds what is typed for one savings contribution, derives the button, problem and preview texts
 * from it, and saves it through the store. The setters store a value and emit one shared signal,
 * on which the derived properties are read again; nothing derived is cached. A save marks the form
 * as saving, sends either an update or an addition, and then closes the panel or shows the error.
 * The store and the presenter are held weakly, so both are checked before use.
 */
#include "features/savings/contribution/page/SavingsContributionForm.h"

#include "backend/calls/BackendErrorText.h"
#include "features/savings/page/SavingsCalls.h"
#include "features/savings/store/SavingsStore.h"
#include "shell/SlideOverPresenter.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::savings {

namespace {

struct FormTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsContributionForm)
};

// A missing or unreadable hex value gives an invalid QColor, which stands for no colour.
QColor colorOf(const std::optional<std::string> &hex)
{
    if (!hex)
        return {};
    const auto color = ui::kit::colorFromHex(QString::fromStdString(*hex), ui::kit::HexColorOptions::category());
    return color ? *color : QColor();
}

} // namespace

// The goal is copied, so the progress figures stay as they were when the form was made. The
// direction starts as a deposit and the day as today.
SavingsContributionForm::SavingsContributionForm(Dependencies dependencies, const SavingsGoal &goal, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_presenter(dependencies.presenter)
    , m_routeId(std::move(dependencies.routeId))
    , m_canEdit(dependencies.canEdit)
    , m_locale(dependencies.locale)
    , m_goal(goal)
    , m_goalName(QString::fromStdString(goal.name))
    , m_goalColor(colorOf(goal.color))
    , m_date(dependencies.today)
    , m_calls(new SavingsCalls(this))
{
}

// The recorded amount is split into a direction and an unsigned text: -25 becomes a withdrawal
// with the text for 25, and signedAmount() later takes both together. No goal is set here, so an
// edit has no progress card and no preview.
SavingsContributionForm::SavingsContributionForm(Dependencies dependencies, const SavingsContributionRecord &contribution,
                                                 QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_presenter(dependencies.presenter)
    , m_routeId(std::move(dependencies.routeId))
    , m_canEdit(dependencies.canEdit)
    , m_locale(dependencies.locale)
    , m_contribution(contribution)
    , m_goalName(QString::fromStdString(contribution.goalName))
    , m_goalColor(colorOf(contribution.goalColor))
    , m_direction(contribution.amount < 0 ? contribution::Direction::Withdrawal : contribution::Direction::Deposit)
    , m_amountText(ui::formatAmountInput(std::fabs(contribution.amount), dependencies.locale))
    , m_note(QString::fromStdString(contribution.note.value_or(std::string())))
    , m_calls(new SavingsCalls(this))
{
    // A recorded date that does not read is replaced by today, and a save then sends that day.
    const QDate day = ui::DateText::dayOfKey(contribution.date);
    m_date = day.isValid() ? day : dependencies.today;
}

SavingsContributionForm::~SavingsContributionForm() = default;

void SavingsContributionForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

QString SavingsContributionForm::title() const
{
    return isEditing() ? FormTr::tr("Edit Contribution") : FormTr::tr("Add Contribution");
}

// An edit keeps one wording for both directions; only a new contribution names its direction.
QString SavingsContributionForm::primaryTitle() const
{
    if (isEditing())
        return FormTr::tr("Save Changes");
    // The button says which way the money goes.
    return m_direction == contribution::Direction::Withdrawal ? FormTr::tr("Add Withdrawal") : FormTr::tr("Add Contribution");
}

qreal SavingsContributionForm::progressFraction() const
{
    return m_goal ? contribution::progress(m_goal->currentAmount, m_goal->targetAmount).fraction : 0;
}

QString SavingsContributionForm::progressPercentText() const
{
    return m_goal ? contribution::progress(m_goal->currentAmount, m_goal->targetAmount).percentText : QString();
}

QString SavingsContributionForm::savedText() const
{
    return m_goal ? ui::MoneyText::full(m_goal->currentAmount) : QString();
}

QString SavingsContributionForm::ofTargetText() const
{
    return m_goal ? FormTr::tr("of %1").arg(ui::MoneyText::full(m_goal->targetAmount)) : QString();
}

void SavingsContributionForm::setDirection(contribution::Direction direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    Q_EMIT changed();
}

void SavingsContributionForm::setAmountText(const QString &text)
{
    // Writing back the same text emits nothing, which keeps a two-way binding in QML from looping.
    // The other setters do the same.
    if (text == m_amountText)
        return;
    m_amountText = text;
    Q_EMIT changed();
}

QRegularExpression SavingsContributionForm::amountPattern() const
{
    return ui::amountInputPattern(m_locale);
}

// Blank text gives no message, so an untouched field does not look like a mistake.
QString SavingsContributionForm::amountProblem() const
{
    if (m_amountText.trimmed().isEmpty() || signedAmount())
        return {};
    return FormTr::tr("Enter an amount greater than zero.");
}

// This one format serves both the QML date property and the day that save() sends.
QString SavingsContributionForm::dateKey() const
{
    return m_date.toString(QStringLiteral("yyyy-MM-dd"));
}

void SavingsContributionForm::setDateKey(const QString &key)
{
    const QDate day = ui::DateText::dayOfKey(key);
    // A key that is not a valid day is ignored and the last good day stays, so m_date is not made
    // invalid from here.
    if (!day.isValid() || day == m_date)
        return;
    m_date = day;
    Q_EMIT changed();
}

QString SavingsContributionForm::dateText() const
{
    return ui::DateText::dayWithYear(m_date);
}

void SavingsContributionForm::setDateExpanded(bool expanded)
{
    if (expanded == m_isDateExpanded)
        return;
    m_isDateExpanded = expanded;
    Q_EMIT changed();
}

void SavingsContributionForm::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    Q_EMIT changed();
}

std::optional<double> SavingsContributionForm::signedAmount() const
{
    return contribution::signedAmount(m_amountText, m_locale, m_direction);
}

bool SavingsContributionForm::canSave() const
{
    // The saving flag is part of the test so that a second press cannot send the contribution
    // twice while the first call is out.
    return m_canEdit && isManual() && !m_isSaving && signedAmount().has_value();
}

// Needs both a goal and a readable amount. Each preview property calls this anew, so after one
// signal they all agree on the same typed amount and direction.
std::optional<contribution::Preview> SavingsContributionForm::currentPreview() const
{
    const auto amount = signedAmount();
    if (!m_goal || !amount)
        return std::nullopt;
    return contribution::preview(m_goal->currentAmount, m_goal->targetAmount, *amount);
}

bool SavingsContributionForm::showsPreview() const
{
    return currentPreview().has_value();
}

QString SavingsContributionForm::previewAmountText() const
{
    const auto p = currentPreview();
    return p ? p->amountText : QString();
}

QString SavingsContributionForm::previewPercentText() const
{
    const auto p = currentPreview();
    return p ? p->progress.percentText : QString();
}

qreal SavingsContributionForm::previewFraction() const
{
    const auto p = currentPreview();
    return p ? p->progress.fraction : 0;
}

bool SavingsContributionForm::previewReachesGoal() const
{
    const auto p = currentPreview();
    return p && p->reachesGoal;
}

// The flag and the message change under a single signal, so QML does not see a new flag with an
// old error. Passing no error clears the last one.
void SavingsContributionForm::setSaving(bool saving, std::optional<QString> error)
{
    m_isSaving = saving;
    m_errorMessage = std::move(error);
    Q_EMIT changed();
}

void SavingsContributionForm::save()
{
    const auto amount = signedAmount();
    // canSave() does not look at the store, which may be gone by now, so it is checked here;
    // without it nothing is sent and the form does not enter the saving state.
    if (!canSave() || !amount || !m_store)
        return;
    // Set before the call starts, so canSave() is already false however soon the answer comes.
    setSaving(true, std::nullopt);
    const std::string day = dateKey().toStdString();
    const std::string note = m_note.toStdString();
    // Each constructor sets exactly one of the contribution and the goal, so the goal is present
    // whenever there is no contribution. A change that leaves both empty would break this line.
    auto call = m_contribution ? m_store->updateContribution(m_contribution->id, *amount, day, note)
                               : m_store->addContribution(m_goal->id, *amount, day, note);
    // The answer may come after the form is destroyed; the weak pointer is then null and the
    // callback does nothing.
    QPointer<SavingsContributionForm> self(this);
    m_calls->run(std::move(call), [self](const std::optional<realtime::ClientError> &error) {
        if (!self)
            return;
        if (error) {
            // On failure the panel stays open with everything typed still in place, and clearing
            // the flag lets the person try again.
            self->setSaving(false, QString::fromStdString(backend::userFacingErrorMessage(*error, FormTr::tr("Try again.").toStdString())));
            return;
        }
        self->closePanel();
        self->setSaving(false, std::nullopt);
    });
}

void SavingsContributionForm::closePanel()
{
    // Emitted even when the panel already shows another route, so text editing in this form ends
    // in either case.
    Q_EMIT closing();
    // The presenter may be gone or show no route, so both are tested before the ids are compared.
    // A form made for route "a" leaves the panel alone once it shows "b".
    if (m_presenter && m_presenter->route() && m_presenter->route()->id() == m_routeId)
        m_presenter->close();
}

} // namespace fenlark::savings
