/*
 * Drives the sheet that ties the editor's transaction to a recurring series, either an existing
 * one or a new one. The editor model owns the transaction and makes the calls; this class keeps
 * the search, the pending choice, the busy marks and the error. Changes to these end in `update`,
 * which rebuilds the rows and emits the one signal the view listens to. Linking goes from a choice
 * through a confirmation to the call, while creating goes straight from the form to its call, and
 * both answers arrive in `finish`.
 */
#include "features/transactionforms/editor/page/RecurringLinkSheet.h"

#include "backend/records/QtText.h"
#include "features/recurring/exports/SeriesChoiceTable.h"
#include "features/transactionforms/editor/page/EditTransactionModel.h"
#include "ui/MoneyText.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace fenlark::transactionforms {

namespace {

using records::qstr;

// The entry shape the views' pickers get; `offers` below reads the same "value" key, so the two
// must change together.
QVariantMap option(const QString &value, const QString &label)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

// A kind as the series table labels it.
QVariantMap kindOption(const char *kind)
{
    const QString value = QString::fromLatin1(kind);
    return option(value, recurring::seriesKindLabel(value));
}

} // namespace

RecurringLinkSheet::RecurringLinkSheet(EditTransactionModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_rows(new listmodel::KeyedList<RecurringLinkRow>({{"seriesId", listmodel::field<&RecurringLinkRow::key>},
                                                         {"title", listmodel::field<&RecurringLinkRow::title>},
                                                         {"detail", listmodel::field<&RecurringLinkRow::detail>},
                                                         {"isCurrent", listmodel::field<&RecurringLinkRow::isCurrent>},
                                                         {"isLinking", listmodel::field<&RecurringLinkRow::isLinking>},
                                                         {"isEnabled", listmodel::field<&RecurringLinkRow::isEnabled>}},
                                                        this))
    , m_kind(qstr(editor::initialSeriesKind(model.state())))
{
    // The signal covers later changes of the editor's state only, so the call after it fills the
    // rows for the state as it is now.
    connect(&m_model, &EditTransactionModel::stateChanged, this, &RecurringLinkSheet::update);
    update();
}

bool RecurringLinkSheet::isIncome() const
{
    // Zero counts as an expense: 1200 gives the income kinds, while 0 and -15 give the expense
    // kinds.
    return m_model.state().transaction.amount > 0;
}

QString RecurringLinkSheet::title() const
{
    return m_isCreatingNew ? tr("New Recurring") : tr("Link to Recurring");
}

void RecurringLinkSheet::update()
{
    std::vector<RecurringLinkRow> rows;
    const QString term = m_searchText.trimmed();
    const auto &current = m_model.state().linkedRecurringSeriesId;
    for (const auto &series : editor::recurringLinkCandidates(m_model.state())) {
        const QString name = qstr(series.displayName.view());
        // A blank search keeps every candidate. Since the term is trimmed and case is ignored, "
        // gym " still finds "City Gym".
        if (!term.isEmpty() && !name.contains(term, Qt::CaseInsensitive))
            continue;
        const QString cadence = qstr(series.cadenceLabel.view());
        const QString amount = ui::MoneyText::full(series.expectedAmount);
        const bool isCurrent = current && *current == series.id.view();
        // While a link or a creation runs, no row is enabled, and the current series is not
        // enabled at any time. `choose` relies on this flag to refuse them. A series without a
        // cadence label shows its amount alone.
        rows.push_back({std::string(series.id.view()), name,
                        cadence.isEmpty() ? amount : tr("%1 · %2", "cadence · amount").arg(cadence, amount), isCurrent,
                        m_linkingId && *m_linkingId == series.id.view(), !isBusy() && !isCurrent});
    }
    m_rows->setRows(std::move(rows));
    // Sent even when the rows come out the same, because the title, the busy state, the
    // confirmation and the error are also announced by this signal.
    Q_EMIT changed();
}

QString RecurringLinkSheet::confirmationTitle() const
{
    if (!m_pendingId)
        return {};
    QString target;
    // Searches the model's candidates, not the filtered rows, so the name in the question does not
    // depend on the search text.
    for (const auto &series : editor::recurringLinkCandidates(m_model.state()))
        if (series.id.view() == *m_pendingId)
            target = qstr(series.displayName.view());
    return tr("Link %1 to %2?").arg(qstr(m_model.state().transaction.description.view()), target);
}

QString RecurringLinkSheet::errorTitle() const
{
    return m_isCreatingNew ? tr("Couldn't Create Recurring") : tr("Couldn't Link Recurring");
}

QString RecurringLinkSheet::errorMessage() const
{
    // A failure may come with an empty text; the sheet then still has something to say.
    return m_errorMessage && !m_errorMessage->isEmpty() ? *m_errorMessage : tr("Please try again.");
}

QString RecurringLinkSheet::errorText() const
{
    return hasError() ? tr("%1: %2").arg(errorTitle(), errorMessage()) : QString();
}

QVariantList RecurringLinkSheet::kindOptions() const
{
    // "Other" reads by the direction of the money.
    if (isIncome())
        return {kindOption("paycheck"), option(QStringLiteral("other"), tr("Other income"))};
    // Both directions use the value "other" and differ only in its label, so the stored kind does
    // not tell income from expense.
    return {kindOption("subscription"), kindOption("bill"), option(QStringLiteral("other"), tr("Other expense"))};
}

QVariantList RecurringLinkSheet::cadenceOptions() const
{
    QVariantList options;
    for (const recurring::SeriesChoice &choice : recurring::seriesCadenceChoices())
        options.append(option(choice.value, choice.label));
    return options;
}

void RecurringLinkSheet::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    update();
}

void RecurringLinkSheet::choose(const QString &seriesId)
{
    const std::string id = seriesId.toStdString();
    const auto &shown = rows();
    // Checked against the rows now shown, so an id that the search hides, the current series, or a
    // row chosen during running work is ignored.
    if (std::none_of(shown.begin(), shown.end(), [&id](const RecurringLinkRow &row) { return row.key == id && row.isEnabled; }))
        return;
    m_pendingId = id;
    m_isConfirming = true;
    update();
}

void RecurringLinkSheet::cancelConfirmation()
{
    // A turn later: the sheet closes after the action chosen in it, and its host drops it only
    // once that closing has run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // By the time this turn runs, `confirmLink` may already have lowered the flag, and
            // then there is nothing left to close.
            if (!m_isConfirming)
                return;
            m_isConfirming = false;
            update();
        },
        Qt::QueuedConnection);
}

void RecurringLinkSheet::confirmLink()
{
    m_isConfirming = false;
    // Takes the choice out as it reads it, so a second confirmation finds nothing pending and
    // cannot start the same link again.
    auto target = std::exchange(m_pendingId, std::nullopt);
    if (!target || isBusy()) {
        update();
        return;
    }
    // Marks the row as linking and makes the sheet busy before the call, so the view shows it even
    // if the answer comes at once.
    m_linkingId = *target;
    update();
    // The call belongs to the editor model, which can outlive this sheet. The guarded pointer
    // turns null when the sheet is destroyed, and a late answer is then dropped.
    QPointer<RecurringLinkSheet> self(this);
    m_model.linkToSeries(*target, [self](std::optional<QString> failure) {
        if (self)
            self->finish(failure);
    });
}

void RecurringLinkSheet::finish(const std::optional<QString> &failure)
{
    // No failure text means success. The busy marks stay set in that case, so no second link or
    // creation can start while the sheet is being dismissed.
    if (!failure) {
        Q_EMIT dismissed();
        return;
    }
    // Linking and creating share this ending, so both marks are cleared whichever of them was
    // running.
    m_linkingId.reset();
    m_isCreating = false;
    m_errorMessage = *failure;
    update();
}

void RecurringLinkSheet::startCreating()
{
    if (isBusy())
        return;
    m_isCreatingNew = true;
    // Going back from the form then shows the whole list, not the one filtered earlier.
    m_searchText.clear();
    update();
}

void RecurringLinkSheet::back()
{
    if (isBusy() || !m_isCreatingNew)
        return;
    // The chosen kind and cadence are kept, so reopening the form shows them again.
    m_isCreatingNew = false;
    update();
}

namespace {

// Keeps the form to values its picker lists. For a transaction of 1200, `setKind` accepts
// "paycheck" and ignores "bill".
bool offers(const QVariantList &options, const QString &value)
{
    return std::any_of(options.begin(), options.end(),
                       [&value](const QVariant &o) { return o.toMap().value(QStringLiteral("value")).toString() == value; });
}

} // namespace

void RecurringLinkSheet::setKind(const QString &kind)
{
    if (kind == m_kind || !offers(kindOptions(), kind))
        return;
    m_kind = kind;
    update();
}

void RecurringLinkSheet::setCadence(const QString &cadence)
{
    if (cadence == m_cadence || !offers(cadenceOptions(), cadence))
        return;
    m_cadence = cadence;
    update();
}

void RecurringLinkSheet::create()
{
    if (isBusy() || !m_isCreatingNew)
        return;
    // Set before the call for the same reason as the linking mark: `isBusy` must hold back other
    // actions until `finish`.
    m_isCreating = true;
    update();
    QPointer<RecurringLinkSheet> self(this);
    m_model.createSeries(m_kind.toStdString(), m_cadence.toStdString(), [self](std::optional<QString> failure) {
        if (self)
            self->finish(failure);
    });
}

void RecurringLinkSheet::dismissError()
{
    if (!m_errorMessage)
        return;
    m_errorMessage.reset();
    update();
}

void RecurringLinkSheet::done()
{
    // While a call runs the sheet stays open, since its failure is shown here; on success `finish`
    // dismisses it.
    if (!isBusy())
        Q_EMIT dismissed();
}

} // namespace fenlark::transactionforms
