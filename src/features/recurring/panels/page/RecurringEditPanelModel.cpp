/*
 * Holds the edit panel's form for one recurring series: it starts from the series' values, takes
 * edits through setters, toggle() and choose(), and sends them with save(). setLifecycle() is a
 * separate write that ignores the form. Both writes pass through runPanelWrite() and share
 * m_isSaving, so one blocks the other until it ends. The history is loaded once from the
 * constructor and settles as loaded or empty. Callbacks hold the model through QPointer, since the
 * panel may close before an answer arrives.
 */
#include "features/recurring/panels/page/RecurringEditPanelModel.h"

#include "backend/calls/BackendErrorText.h"
#include "features/recurring/panels/rules/RecurringEditPanelRules.h"
#include "features/recurring/panels/page/RecurringEditPanelServices.h"
#include "features/recurring/rules/RecurringSeriesEdit.h"
#include "features/recurring/rules/SeriesChoices.h"
#include "shell/SettingsToaster.h"

#include <QCoreApplication>

#include <functional>

namespace fenlark::recurring {

namespace {

using listmodel::field;

struct ModelTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringEditPanel)
};

QString modelText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A failure's description for its toast, or the panels' fallback.
QString panelFailureText(const realtime::ClientError &error)
{
    const std::string fallback = QCoreApplication::translate("RecurringEditPanel", QT_TRANSLATE_NOOP("RecurringEditPanel", "Please try again.")).toStdString();
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback));
}

// Holds a write's subscription until the write ends; it belongs to the page's toaster, so a
// panel closed meanwhile does not cancel it and its outcome is still told.
class WriteInFlight final : public QObject
{
public:
    using QObject::QObject;

    rx::Cancellable subscription;
};

// Subscribes to a write and parks the subscription in a child of `keeper`, so it is held until the
// write completes or the keeper goes. A value calls `succeeded`, a failed completion calls
// `failed`, and either kind of completion frees the holder.
void runPanelWrite(QObject *keeper, const rx::Publisher<std::string, realtime::ClientError> &write, std::function<void()> succeeded,
              std::function<void(const realtime::ClientError &)> failed)
{
    auto *inFlight = new WriteInFlight(keeper);
    // The keeper may delete the holder first, and then this pointer reads null.
    QPointer<WriteInFlight> held(inFlight);
    inFlight->subscription = write.subscribe([succeeded](std::string) { succeeded(); },
                                             [failed, held](rx::Completion<realtime::ClientError> completion) {
                                                 if (completion.isFailure())
                                                     failed(completion.error());
                                                 // deleteLater() because this runs inside a callback
                                                 // of the subscription the holder owns; it also keeps
                                                 // the holder alive for the assignment when the write
                                                 // completes within subscribe().
                                                 if (held)
                                                     held->deleteLater();
                                             });
}

RecurringPanelHistoryRow panelHistoryRow(const records::RecurringHistoryItem &item, bool first)
{
    const RecurringHistoryRowLook look = historyRowLook(item);
    // The first row gets no divider: of three rows, the second and third do.
    return {modelText(item.id.view()), look.title, look.subtitle, look.amountText, look.isPositive, look.icon, look.dotColor, !first};
}

listmodel::KeyedList<RecurringPanelOptionRow>::Roles recurringPanelOptionRoles()
{
    using R = RecurringPanelOptionRow;
    return {{"value", field<&R::key>}, {"label", field<&R::label>}, {"lucide", field<&R::lucide>}, {"isSelected", field<&R::isSelected>}};
}

listmodel::KeyedList<RecurringLifecycleRow>::Roles lifecycleRoles()
{
    return {{"lifecycle", field<&RecurringLifecycleRow::key>}, {"title", field<&RecurringLifecycleRow::title>}};
}

listmodel::KeyedList<RecurringPanelHistoryRow>::Roles recurringPanelHistoryRoles()
{
    using R = RecurringPanelHistoryRow;
    // A missing dot color reads as an invalid QColor, so hasDotColor tells the view whether
    // dotColor may be used.
    return {{"id", field<&R::key>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"amountText", field<&R::amountText>},
            {"isPositive", field<&R::isPositive>},
            {"icon", field<&R::icon>},
            {"hasDotColor", [](const R &r) { return QVariant(r.dotColor.has_value()); }},
            {"dotColor", [](const R &r) { return QVariant(r.dotColor.value_or(QColor())); }},
            {"showsDivider", field<&R::showsDivider>}};
}

} // namespace

// Takes its own copy of the series, so the form is saved against the values the panel opened with,
// whatever the store lists later. The services are kept by reference and must outlive the model.
// The list models are children and go with it.
RecurringEditPanelModel::RecurringEditPanelModel(RecurringEditPanelServices &services, shell::SettingsToaster *toaster,
                                                 records::RecurringSeriesItem series, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_toaster(toaster)
    , m_series(std::move(series))
    , m_canEdit(services.canEdit())
    , m_kindOptions(new listmodel::KeyedList<RecurringPanelOptionRow>(recurringPanelOptionRoles(), this))
    , m_cadenceOptions(new listmodel::KeyedList<RecurringPanelOptionRow>(recurringPanelOptionRoles(), this))
    , m_lifecycleButtons(new listmodel::KeyedList<RecurringLifecycleRow>(lifecycleRoles(), this))
    , m_history(new listmodel::KeyedList<RecurringPanelHistoryRow>(recurringPanelHistoryRoles(), this))
{
    // Assigned to the members directly, because nothing can be connected to the signals yet.
    const SeriesEditFields fields = seriesEditFields(m_series);
    m_name = fields.name;
    m_kind = fields.kind;
    m_cadence = fields.cadence;
    m_amountText = fields.amountText;
    m_dayText = fields.dayText;
    refreshOptions();
    std::vector<RecurringLifecycleRow> buttons;
    // The buttons are filled once: a successful lifecycle change asks the panel to close.
    for (const auto &button : recurring::lifecycleButtons(m_series.lifecycle ? std::optional(m_series.lifecycle->str()) : std::nullopt))
        buttons.push_back({button.lifecycle, button.title});
    m_lifecycleButtons->setRows(std::move(buttons));
    loadHistory();
}

RecurringEditPanelModel::~RecurringEditPanelModel() = default;

QString RecurringEditPanelModel::seriesId() const
{
    return modelText(m_series.id.view());
}

QString RecurringEditPanelModel::askAboutLabel() const
{
    return seriesAskAboutLabel(m_series.displayName.view());
}

void RecurringEditPanelModel::setName(const QString &name)
{
    const QString limited = limitedSeriesName(name);
    if (limited == m_name) {
        // The field holds the longer text the user pasted: it is given the cut one back.
        if (limited != name)
            Q_EMIT nameChanged();
        return;
    }
    m_name = limited;
    Q_EMIT nameChanged();
}

QString RecurringEditPanelModel::kindIcon() const
{
    return seriesKindIcon(m_kind, SeriesEditForm::Panel);
}

QString RecurringEditPanelModel::kindLabel() const
{
    return seriesKindLabel(m_kind);
}

QString RecurringEditPanelModel::cadenceLabel() const
{
    return seriesCadenceLabel(m_cadence);
}

bool RecurringEditPanelModel::showsDayEditor() const
{
    // Hiding the day editor leaves m_dayText in place, so switching from monthly to weekly and
    // back shows the same day.
    return m_cadence == u"monthly";
}

void RecurringEditPanelModel::setAmountText(const QString &text)
{
    if (text == m_amountText)
        return;
    m_amountText = text;
    Q_EMIT amountChanged();
}

QString RecurringEditPanelModel::amountDisplayText() const
{
    return recurring::amountDisplayText(m_amountText);
}

void RecurringEditPanelModel::setDayText(const QString &text)
{
    if (text == m_dayText)
        return;
    m_dayText = text;
    Q_EMIT dayChanged();
}

QString RecurringEditPanelModel::dayDisplayText() const
{
    return recurring::dayDisplayText(m_dayText);
}

QString RecurringEditPanelModel::historyCountText() const
{
    // While loading, the count does not yet say anything about the series, so an empty text is
    // given instead of zero.
    return m_historyState == HistoryState::Loading ? QString() : recurring::historyCountText(m_history->count());
}

void RecurringEditPanelModel::toggle(Field field)
{
    if (field == Field::None)
        return;
    // A single m_expanded keeps at most one field open: with Kind open, toggling Cadence moves to
    // Cadence, and toggling Kind closes it.
    setExpanded(m_expanded == field ? Field::None : field);
}

void RecurringEditPanelModel::choose(Field field, const QString &value)
{
    // Only Kind and Cadence have a list to choose from; another field returns here and leaves the
    // expanded one open.
    QString *state = field == Field::Kind ? &m_kind : field == Field::Cadence ? &m_cadence : nullptr;
    if (!state)
        return;
    if (*state != value) {
        *state = value;
        // Before the signal, so that a listener finds the option rows already marking the new
        // choice.
        refreshOptions();
        Q_EMIT patternChanged();
    }
    // Choosing the value already set still closes the list.
    setExpanded(Field::None);
}

void RecurringEditPanelModel::commitAmount()
{
    setAmountText(normalizedAmountText(m_amountText));
}

void RecurringEditPanelModel::save()
{
    // A second press during a write is dropped, as is a press without the right to edit.
    if (m_isSaving || !m_canEdit)
        return;
    const SeriesEdit edit = seriesEdit(SeriesEditForm::Panel, m_series, {m_name, m_kind, m_cadence, m_amountText, m_dayText});
    // The refusal is checked before the changes, so a refused form stays open with its message,
    // while a form without changes closes without a write.
    if (edit.refusal) {
        toast(*edit.refusal, {}, true);
        return;
    }
    if (edit.changes.isEmpty()) {
        Q_EMIT closeRequested();
        return;
    }
    // Set before the write starts: if the write ended within subscribe(), setting it afterwards
    // would leave the panel saving for good.
    setSaving(true);
    QPointer<RecurringEditPanelModel> self(this);
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    // The toaster keeps the write so it can finish after the panel closes. Without a toaster the
    // model is the keeper, and the subscription goes with it.
    runPanelWrite(
        m_toaster ? static_cast<QObject *>(m_toaster.data()) : this, m_services.updateSeries(edit.changes.arguments(m_series.id.str())),
        [self, toaster] {
            if (toaster)
                toaster->show(ModelTr::tr("Series updated"), std::nullopt, false);
            if (self)
                Q_EMIT self->closeRequested();
            // Asked again because a handler of closeRequested may have deleted the model.
            if (self)
                self->setSaving(false);
        },
        [self, toaster](const realtime::ClientError &error) {
            if (toaster)
                toaster->show(ModelTr::tr("Couldn't save"), panelFailureText(error), true);
            if (self)
                self->setSaving(false);
        });
}

// Sends only the new lifecycle; unsaved form edits are not part of this write and are lost if the
// panel closes on success.
void RecurringEditPanelModel::setLifecycle(const QString &lifecycle)
{
    if (m_isSaving || !m_canEdit)
        return;
    setSaving(true);
    QPointer<RecurringEditPanelModel> self(this);
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    runPanelWrite(
        m_toaster ? static_cast<QObject *>(m_toaster.data()) : this,
        m_services.setSeriesLifecycle(m_series.id.str(), lifecycle.toStdString()),
        [self, toaster, lifecycle] {
            if (toaster)
                toaster->show(lifecycleToastTitle(lifecycle), std::nullopt, false);
            if (self)
                Q_EMIT self->closeRequested();
            if (self)
                self->setSaving(false);
        },
        [self, toaster](const realtime::ClientError &error) {
            if (toaster)
                toaster->show(ModelTr::tr("Could not update series"), panelFailureText(error), true);
            if (self)
                self->setSaving(false);
        });
}

void RecurringEditPanelModel::cancel()
{
    Q_EMIT closeRequested();
}

void RecurringEditPanelModel::loadHistory()
{
    QPointer<RecurringEditPanelModel> self(this);
    // Runs for a value and, with an empty list, for a failure. A completion without failure
    // changes nothing.
    const auto settle = [self](std::vector<records::RecurringHistoryItem> items) {
        if (!self)
            return;
        std::vector<RecurringPanelHistoryRow> rows;
        rows.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            rows.push_back(panelHistoryRow(items[i], i == 0));
        self->m_history->setRows(std::move(rows));
        self->m_historyState = items.empty() ? HistoryState::Empty : HistoryState::Loaded;
        // Rows and state are both set by now, so historyCountText() read from this signal gives
        // the final count.
        Q_EMIT self->historyChanged();
    };
    // A failed load reads as no linked transactions: nothing to retry from here.
    m_historyLoad = m_services.seriesHistory(m_series.id.str())
                        .subscribe([settle](std::vector<records::RecurringHistoryItem> items) { settle(std::move(items)); },
                                   [settle](rx::Completion<backend::OneShotFailure> completion) {
                                       if (completion.isFailure())
                                           settle({});
                                   });
}

void RecurringEditPanelModel::setExpanded(Field field)
{
    if (field == m_expanded)
        return;
    m_expanded = field;
    Q_EMIT expandedChanged();
}

void RecurringEditPanelModel::setSaving(bool saving)
{
    if (saving == m_isSaving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void RecurringEditPanelModel::refreshOptions()
{
    // A chosen value missing from the choices leaves every row unselected.
    const auto rows = [](const std::vector<SeriesChoice> &choices, const QString &chosen) {
        std::vector<RecurringPanelOptionRow> out;
        out.reserve(choices.size());
        for (const auto &choice : choices)
            out.push_back({choice.value, choice.label, choice.icon, choice.value == chosen});
        return out;
    };
    m_kindOptions->setRows(rows(seriesKindChoices(SeriesEditForm::Panel), m_kind));
    m_cadenceOptions->setRows(rows(seriesCadenceChoices(), m_cadence));
}

void RecurringEditPanelModel::toast(const QString &title, const QString &description, bool destructive)
{
    // An empty description is passed as no description; without a toaster the message is dropped.
    if (m_toaster)
        m_toaster->show(title, description.isEmpty() ? std::nullopt : std::optional(description), destructive);
}

} // namespace fenlark::recurring
