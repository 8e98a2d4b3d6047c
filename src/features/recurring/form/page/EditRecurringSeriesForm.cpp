/*
 * Keeps an editable copy of one series' fields beside the unchanged series, and on save hands both
 * to the shared edit rules, which give either a refusal or the changes to send. Saving and
 * stopping run as calls on the store; their completions set the error text or ask to be closed,
 * then clear their own busy flag. The store's signals keep the link candidates and the edit
 * permission current. Closing is only a request: the form emits closeRequested and leaves its
 * removal to whoever listens, so callbacks hold it through a QPointer.
 */
#include "features/recurring/form/page/EditRecurringSeriesForm.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "features/recurring/link/page/RecurringStoreCall.h"
#include "features/recurring/rules/RecurringLinkCandidates.h"
#include "features/recurring/rules/RecurringSeriesEdit.h"
#include "features/recurring/rules/SeriesChoices.h"
#include "features/recurring/store/RecurringStore.h"

#include <utility>

namespace fenlark::recurring {

namespace {

using listmodel::field;
using records::qstr;
using Option = RecurringFormOption;
using ClientError = realtime::ClientError;

// These names are what the view binds to, so renaming one here breaks its delegates.
RecurringFormOptions::Roles recurringFormOptionsRoles()
{
    return {{"value", field<&Option::value>},
            {"label", field<&Option::label>},
            {"symbol", field<&Option::icon>},
            {"isChosen", field<&Option::isChosen>}};
}

// Marks the row whose value equals chosen exactly; a value outside the choices leaves no row
// marked.
std::vector<Option> optionRows(const std::vector<SeriesChoice> &choices, const std::string &chosen)
{
    const QString chosenValue = QString::fromStdString(chosen);
    std::vector<Option> rows;
    for (const auto &c : choices)
        rows.push_back({c.value.toStdString(), c.label, c.icon, chosenValue == c.value});
    return rows;
}

// The fallback is for an error that carries no text fit to show.
QString failureText(const ClientError &error)
{
    const std::string fallback = EditRecurringSeriesForm::tr("Please try again.").toStdString();
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

} // namespace

// Rows are keyed by raw value, so a row keeps its key when its label or chosen mark changes.
RecurringFormOptions::RecurringFormOptions(QObject *parent)
    : KeyedList(recurringFormOptionsRoles(), [](const Option &o) -> listmodel::ListKey { return o.value; }, parent)
{
}

// The series is moved into m_series first, so the later initialisers read m_series and not the
// emptied parameter. This relies on m_series being declared before the fields filled from it.
EditRecurringSeriesForm::EditRecurringSeriesForm(RecurringStore &store, records::RecurringSeriesItem series, QObject *parent)
    : QObject(parent)
    , m_store(&store)
    , m_series(std::move(series))
    , m_name(seriesEditFields(m_series).name)
    , m_kind(m_series.kind.str())
    , m_cadence(m_series.cadence.str())
    , m_amountText(seriesEditFields(m_series).amountText)
    , m_dayText(seriesEditFields(m_series).dayText)
    , m_history(new RecurringSeriesHistory(this))
    , m_lifecycle(new RecurringLifecycleActions(store, m_series, this))
    , m_kindOptions(new RecurringFormOptions(this))
    , m_cadenceOptions(new RecurringFormOptions(this))
{
    connect(&store, &RecurringStore::seriesChanged, this, &EditRecurringSeriesForm::updateCandidates);
    // One permission change needs two signals: canEdit and isEditable notify through busyChanged,
    // canLink through linkChanged.
    connect(&store, &RecurringStore::canEditChanged, this, &EditRecurringSeriesForm::busyChanged);
    connect(&store, &RecurringStore::canEditChanged, this, &EditRecurringSeriesForm::linkChanged);
    // A lifecycle change ends the editing too.
    connect(m_lifecycle, &RecurringLifecycleActions::changed, this, &EditRecurringSeriesForm::closeRequested);
    updateCandidates();
    updateOptions();
}

EditRecurringSeriesForm::~EditRecurringSeriesForm() = default;

// The store may go before the form does; the QPointer is then null and the form turns read-only.
bool EditRecurringSeriesForm::canEdit() const { return m_store && m_store->canEdit(); }

QString EditRecurringSeriesForm::title() const
{
    return tr("Edit Recurring");
}

QString EditRecurringSeriesForm::seriesId() const
{
    return qstr(m_series.id);
}

QString EditRecurringSeriesForm::askAboutLabel() const
{
    return seriesAskAboutLabel(m_series.displayName.view());
}

QString EditRecurringSeriesForm::kindLabel() const
{
    return seriesKindLabel(QString::fromStdString(m_kind));
}

QString EditRecurringSeriesForm::kindIcon() const
{
    return seriesKindIcon(QString::fromStdString(m_kind), SeriesEditForm::Route);
}

QString EditRecurringSeriesForm::cadenceLabel() const
{
    return seriesCadenceLabel(QString::fromStdString(m_cadence));
}

// Follows the cadence being edited, not the saved one, so choosing "monthly" shows the day field
// before any save.
bool EditRecurringSeriesForm::showsDay() const
{
    return seriesHasDayOfMonth(QString::fromStdString(m_cadence));
}

// Names the series as it was opened; an unsaved edit of the name does not show here.
QString EditRecurringSeriesForm::deleteConfirmationTitle() const
{
    return tr("Stop tracking %1?").arg(qstr(m_series.displayName));
}

// The history may report after the form has gone, so the callback checks the QPointer before it
// touches the form.
void EditRecurringSeriesForm::appear()
{
    if (!m_store)
        return;
    QPointer<EditRecurringSeriesForm> self(this);
    m_history->load(*m_store, m_series.id.str(), [self](const QString &failure) {
        if (self)
            self->setErrorMessage(failure);
    });
}

void EditRecurringSeriesForm::disappear()
{
    m_history->cancel();
}

// Like the other text setters, returns early on an equal value, so a view that writes back what it
// has just read causes no further signal.
void EditRecurringSeriesForm::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT fieldsChanged();
}

void EditRecurringSeriesForm::setAmountText(const QString &text)
{
    if (text == m_amountText)
        return;
    m_amountText = text;
    Q_EMIT fieldsChanged();
}

void EditRecurringSeriesForm::setDayText(const QString &text)
{
    if (text == m_dayText)
        return;
    m_dayText = text;
    Q_EMIT fieldsChanged();
}

// With Kind open, toggling Kind gives None, while toggling Cadence switches straight to Cadence.
void EditRecurringSeriesForm::toggle(Field field)
{
    m_expanded = m_expanded == field ? Field::None : field;
    Q_EMIT expandedFieldChanged();
}

// Choosing also closes the list. Signals go out last, so a listener sees the new kind, the new
// chosen mark and the closed list together.
void EditRecurringSeriesForm::selectKind(const QString &value)
{
    m_kind = value.toStdString();
    m_expanded = Field::None;
    updateOptions();
    Q_EMIT fieldsChanged();
    Q_EMIT expandedFieldChanged();
}

void EditRecurringSeriesForm::selectCadence(const QString &value)
{
    m_cadence = value.toStdString();
    m_expanded = Field::None;
    updateOptions();
    Q_EMIT fieldsChanged();
    Q_EMIT expandedFieldChanged();
}

// Rebuilds both lists, since the chosen mark is part of each row.
void EditRecurringSeriesForm::updateOptions()
{
    m_kindOptions->setRows(optionRows(seriesKindChoices(SeriesEditForm::Route), m_kind));
    m_cadenceOptions->setRows(optionRows(seriesCadenceChoices(), m_cadence));
}

// Checks run before the form turns busy: a refusal shows its text and keeps the form open, and an
// edit without changes closes it without a call.
void EditRecurringSeriesForm::save()
{
    if (m_isSaving || !canEdit())
        return;
    setErrorMessage({});
    const SeriesEdit edit = seriesEdit(SeriesEditForm::Route, m_series,
                                       {m_name, qstr(m_kind), qstr(m_cadence), m_amountText, m_dayText});
    if (edit.refusal) {
        setErrorMessage(*edit.refusal);
        return;
    }
    if (edit.changes.isEmpty()) {
        Q_EMIT closeRequested();
        return;
    }
    // Passes the other flag through unchanged, so saving does not alter the state of a stop. The
    // flag is set before the call starts, which makes a second save() return at once.
    setBusy(true, m_isDeleting);
    QPointer<EditRecurringSeriesForm> self(this);
    runUnderOwner<std::string, ClientError>(*m_store, m_store->updateSeries(edit.changes.arguments(m_series.id.str())),
                                            [self](std::optional<std::string>, const rx::Completion<ClientError> &completion) {
                                                if (!self)
                                                    return;
                                                if (completion.isFailure())
                                                    self->setErrorMessage(failureText(completion.error()));
                                                else
                                                    Q_EMIT self->closeRequested();
                                                // Checked again because a listener to closeRequested
                                                // may have deleted the form during the emit.
                                                if (self)
                                                    self->setBusy(false, self->m_isDeleting);
                                            });
}

// Ignored while a save runs, so the form stays to show how it ended.
void EditRecurringSeriesForm::cancel()
{
    if (!m_isSaving)
        Q_EMIT closeRequested();
}

void EditRecurringSeriesForm::askToStopTracking()
{
    if (!isEditable() || m_isDeleteConfirmationPresented)
        return;
    m_isDeleteConfirmationPresented = true;
    Q_EMIT deleteConfirmationChanged();
}

void EditRecurringSeriesForm::deleteConfirmationClosed()
{
    // The confirmation closes before it runs its action; its host goes a turn later.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Two closes in one turn queue this twice; the second finds the flag cleared and emits
            // nothing. With the form as context, Qt drops the queued call if the form is destroyed
            // first.
            if (!m_isDeleteConfirmationPresented)
                return;
            m_isDeleteConfirmationPresented = false;
            Q_EMIT deleteConfirmationChanged();
        },
        Qt::QueuedConnection);
}

// Takes the same course as save(), but sets only the deleting flag. On failure the form stays open
// with the error; on success it asks to close.
void EditRecurringSeriesForm::stopTracking()
{
    if (m_isDeleting || !canEdit())
        return;
    setErrorMessage({});
    setBusy(m_isSaving, true);
    QPointer<EditRecurringSeriesForm> self(this);
    runUnderOwner<std::string, ClientError>(*m_store, m_store->dismissSeries(m_series.id.str()),
                                            [self](std::optional<std::string>, const rx::Completion<ClientError> &completion) {
                                                if (!self)
                                                    return;
                                                if (completion.isFailure())
                                                    self->setErrorMessage(failureText(completion.error()));
                                                else
                                                    Q_EMIT self->closeRequested();
                                                if (self)
                                                    self->setBusy(self->m_isSaving, false);
                                            });
}

void EditRecurringSeriesForm::openLinkPicker()
{
    if (!canLink() || m_linkSheet || !m_store)
        return;
    // The previous sheet was kept for its outgoing view; it is deleted here, so at most one closed
    // sheet is held.
    delete std::exchange(m_closedSheet, nullptr);
    m_linkSheet = new RecurringLinkSheetModel(*m_store, m_series, m_candidates, this);
    // A link is only noted here. The form asks to close once the sheet has gone, in
    // linkPickerClosed().
    connect(m_linkSheet, &RecurringLinkSheetModel::linked, this, [this] { m_didLinkSeries = true; });
    connect(m_linkSheet, &RecurringLinkSheetModel::dismissRequested, this, &EditRecurringSeriesForm::linkPickerClosed);
    Q_EMIT linkChanged();
}

// Can be reached both from the sheet's own request and from the view; the null check makes the
// second call do nothing.
void EditRecurringSeriesForm::linkPickerClosed()
{
    if (!m_linkSheet)
        return;
    // Kept until the next sheet opens: its view goes after the sheet has, and reads it until then.
    m_closedSheet = std::exchange(m_linkSheet, nullptr);
    // Cuts the sheet's connections to the form, so a late signal from the closed sheet cannot act
    // on one opened after it.
    m_closedSheet->disconnect(this);
    Q_EMIT linkChanged();
    if (m_didLinkSeries)
        Q_EMIT closeRequested();
}

void EditRecurringSeriesForm::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    Q_EMIT errorMessageChanged();
}

// Compares canLink before and after, because it depends on the saving flag. With candidates and
// edit permission, starting a save turns it from true to false and emits linkChanged; starting a
// stop changes only busyChanged's properties.
void EditRecurringSeriesForm::setBusy(bool saving, bool deleting)
{
    if (saving == m_isSaving && deleting == m_isDeleting)
        return;
    const bool couldLink = canLink();
    m_isSaving = saving;
    m_isDeleting = deleting;
    Q_EMIT busyChanged();
    if (couldLink != canLink())
        Q_EMIT linkChanged();
}

// Runs at construction and on each change of the store's list. An open sheet receives the new
// candidates, but linkChanged is emitted only if canLink flips: going from 2 candidates to 3 is
// silent, while going from 1 to 0 emits when linking was possible.
void EditRecurringSeriesForm::updateCandidates()
{
    if (!m_store)
        return;
    // The namespace is needed: inside the class, the plain name finds the member linkCandidates(),
    // which takes no arguments.
    auto next = recurring::linkCandidates(m_store->series(), m_series);
    if (next == m_candidates)
        return;
    const bool couldLink = canLink();
    m_candidates = std::move(next);
    if (m_linkSheet)
        m_linkSheet->setCandidates(m_candidates);
    if (couldLink != canLink())
        Q_EMIT linkChanged();
}

} // namespace fenlark::recurring
