/*
 * Keeps an editable draft of one set-aside and publishes a fresh snapshot of values whenever an
 * edit really alters it. Edits go through setField or chooseFrequency into m_draft, and update()
 * then rebuilds the snapshot, preview included, from the draft and the submitting flag. save()
 * checks the draft with the rules functions, copies it and sends the copy as one update, whose
 * callbacks may outlive the panel. While m_isSubmitting is set, a second save and a cancel do
 * nothing.
 */
#include "features/inbox/setaside/page/AccrualEditPanelModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "platform/core/Clock.h"
#include "shell/SettingsToaster.h"
#include "ui/DateText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariantMap>

namespace fenlark::inbox {

namespace {

// Gives tr() the context "AccrualEditPanel", the same one the rules use, so both files' strings
// are looked up together.
struct PanelTr
{
    Q_DECLARE_TR_FUNCTIONS(AccrualEditPanel)
};

// An injected instant is turned into a day of the local time zone, so near midnight it can differ
// from the UTC day.
QDate todayOf(const AccrualEditPanelModel::Clock &now)
{
    if (!now)
        return platform::systemClock()->today();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

// Holds the update's subscription until it ends; it lives under the toaster, so a panel closed
// meanwhile does not cancel it and its outcome is still told.
class SaveInFlight final : public QObject
{
public:
    using QObject::QObject;

    rx::Cancellable subscription;
};

} // namespace

// Members are initialised in the order of their declaration, so m_accrual is filled before m_draft
// reads it; the parameter has been moved from by then.
AccrualEditPanelModel::AccrualEditPanelModel(Dependencies dependencies, AccrualItem accrual, QObject *parent)
    : SectionObject(parent)
    , m_backend(dependencies.backend)
    , m_writes(dependencies.backend, std::move(dependencies.writes))
    , m_toaster(dependencies.toaster)
    , m_accrual(std::move(accrual))
    , m_draft(accrualDraftOf(m_accrual, todayOf(dependencies.now)))
{
    update();
}

AccrualEditPanelModel::~AccrualEditPanelModel() = default;

// The snapshot is rebuilt whole, so a field added to the draft reaches the view only when it is
// copied here.
void AccrualEditPanelModel::update()
{
    AccrualEditValues values;
    values.accrualId = QString::fromStdString(m_accrual.id.str());
    // A category name that is present but empty counts as no category.
    values.categoryText = m_accrual.categoryName && !m_accrual.categoryName->str().empty()
                              ? QString::fromStdString(m_accrual.categoryName->str())
                              : PanelTr::tr("Category");
    values.name = m_draft.name;
    values.frequency = m_draft.frequency;
    values.isCustom = m_draft.frequency == QLatin1String("custom");
    values.customInterval = m_draft.customInterval;
    values.amount = m_draft.amount;
    values.notSureYet = m_draft.notSureYet;
    values.nextDueDate = m_draft.nextDueDate;
    const auto preview = accrualPreview(m_draft);
    values.previewText = preview.text;
    values.previewHasAmount = preview.hasAmount;
    values.isSubmitting = m_isSubmitting;
    set(std::move(values));
}

// The labels are translated on each call, but the property is CONSTANT, so no signal asks a
// binding to read them again.
QVariantList AccrualEditPanelModel::frequencyOptions() const
{
    QVariantList options;
    for (const AccrualFrequency &frequency : accrualFrequencies())
        options.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(frequency.value)},
                                   {QStringLiteral("label"), accrualFrequencyLabel(frequency)}});
    return options;
}

// The pointer to member lets one body serve text and flag fields. The comparison stops a control
// that writes back the value it was just given from causing another publish.
template<class T>
void AccrualEditPanelModel::setField(T AccrualDraft::*field, const T &value)
{
    if (m_draft.*field == value)
        return;
    m_draft.*field = value;
    update();
}

void AccrualEditPanelModel::setName(const QString &name)
{
    setField(&AccrualDraft::name, name);
}

void AccrualEditPanelModel::setCustomInterval(const QString &interval)
{
    setField(&AccrualDraft::customInterval, interval);
}

void AccrualEditPanelModel::setAmount(const QString &amount)
{
    setField(&AccrualDraft::amount, amount);
}

void AccrualEditPanelModel::setNotSureYet(bool notSureYet)
{
    setField(&AccrualDraft::notSureYet, notSureYet);
}

void AccrualEditPanelModel::setNextDueDate(const QString &day)
{
    // The draft opens with a day key and only a readable one replaces it, so a half-typed day
    // leaves the last good day in place.
    if (!ui::DateText::dayOfKey(day).isValid())
        return;
    setField(&AccrualDraft::nextDueDate, day);
}

// Works on a copy so that frequency and interval change together and are published once.
void AccrualEditPanelModel::chooseFrequency(const QString &value)
{
    AccrualDraft next = m_draft;
    next.frequency = value;
    // Choosing "quarterly" writes "3" into the interval; "custom" has no months, so choosing it
    // next leaves that "3" to start from. A value outside the table is stored as well, and the
    // schedule check then refuses it on save.
    for (const AccrualFrequency &frequency : accrualFrequencies())
        if (value == QLatin1String(frequency.value) && frequency.months)
            next.customInterval = QString::number(*frequency.months);
    // Both fields are compared because the same frequency can still change the interval: a
    // quarterly item that opened with 5 months gets 3 when "quarterly" is chosen again.
    if (next.frequency == m_draft.frequency && next.customInterval == m_draft.customInterval)
        return;
    m_draft = std::move(next);
    update();
}

void AccrualEditPanelModel::save()
{
    if (m_isSubmitting)
        return;
    // The checks run before the submitting flag is set, so a refused draft stays open for
    // correction and nothing has to be undone.
    if (const std::optional<AccrualRefusal> refusal = accrualRefusal(m_draft)) {
        toast(refusal->title, refusal->description, true);
        return;
    }
    if (!m_backend) {
        toast(PanelTr::tr("Couldn't update set-aside"), PanelTr::tr("Please try again."), true);
        return;
    }
    // The fields still accept edits while the update runs, so the success toast describes this
    // copy and not whatever m_draft holds by then.
    const AccrualDraft sent = m_draft;
    const std::optional<double> monthly = monthlyPreview(sent);
    // Set before subscribing: an outcome delivered from inside subscribe() clears the flag, and
    // setting it afterwards would leave the panel submitting for good.
    setSubmitting(true);

    QPointer<AccrualEditPanelModel> self(this);
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    // Without a toaster there is nobody to tell the outcome to, so the holder then belongs to the
    // panel and goes with it.
    QObject *keeper = m_toaster ? static_cast<QObject *>(m_toaster.data()) : static_cast<QObject *>(this);
    auto *inFlight = new SaveInFlight(keeper);
    QPointer<SaveInFlight> held(inFlight);
    inFlight->subscription = m_writes.updateAccrual(accrualUpdateArgs(m_accrual.id.str(), sent))
                                 .subscribe(
                                     [self, toaster, sent, monthly](std::string) {
                                         if (toaster)
                                             toaster->show(PanelTr::tr("Set-aside updated"), accrualSavedDescription(sent, monthly), false);
                                         // A handler of closed() may destroy the panel, which is
                                         // why self is tested again before the flag is cleared.
                                         if (self)
                                             Q_EMIT self->closed();
                                         if (self)
                                             self->setSubmitting(false);
                                     },
                                     [self, toaster, held](rx::Completion<realtime::ClientError> completion) {
                                         // Only a failure is told here, since the value callback
                                         // tells success. The panel stays open with its draft so
                                         // that the user can save again.
                                         if (completion.isFailure()) {
                                             const std::string fallback = PanelTr::tr("Please try again.").toStdString();
                                             if (toaster)
                                                 toaster->show(PanelTr::tr("Couldn't update set-aside"),
                                                               QString::fromStdString(
                                                                   backend::userFacingErrorMessage(completion.error(), fallback)),
                                                               true);
                                             if (self)
                                                 self->setSubmitting(false);
                                         }
                                         // Deletion is deferred because this callback can run
                                         // while subscribe() is still to return its result into
                                         // the holder, or from within the very subscription the
                                         // holder owns. The pointer is null when the holder's
                                         // parent has already deleted it.
                                         if (held)
                                             held->deleteLater();
                                     });
}

void AccrualEditPanelModel::cancel()
{
    if (m_isSubmitting)
        return;
    Q_EMIT closed();
}

void AccrualEditPanelModel::setSubmitting(bool submitting)
{
    if (m_isSubmitting == submitting)
        return;
    // The flag is part of the published values, so the view learns of it through update() as it
    // does of a field.
    m_isSubmitting = submitting;
    update();
}

// Stays silent when no toaster was given or it has been destroyed since.
void AccrualEditPanelModel::toast(const QString &title, const QString &description, bool destructive)
{
    if (m_toaster)
        m_toaster->show(title, description, destructive);
}

} // namespace fenlark::inbox
