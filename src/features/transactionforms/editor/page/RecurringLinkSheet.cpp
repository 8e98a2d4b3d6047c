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
    , m_kind(qstr(editor::initialSeriesKind(model.state())))
{
    connect(&m_model, &EditTransactionModel::stateChanged, this, &RecurringLinkSheet::changed);
}

bool RecurringLinkSheet::isIncome() const
{
    return m_model.state().transaction.amount > 0;
}

QString RecurringLinkSheet::title() const
{
    return m_isCreatingNew ? tr("New Recurring") : tr("Link to Recurring");
}

QVariantList RecurringLinkSheet::rows() const
{
    QVariantList out;
    const QString term = m_searchText.trimmed();
    const auto &current = m_model.state().linkedRecurringSeriesId;
    for (const auto &series : editor::recurringLinkCandidates(m_model.state())) {
        const QString name = qstr(series.displayName.view());
        if (!term.isEmpty() && !name.contains(term, Qt::CaseInsensitive))
            continue;
        const QString cadence = qstr(series.cadenceLabel.view());
        const QString amount = ui::MoneyText::full(series.expectedAmount);
        const QString detail = cadence.isEmpty() ? amount : tr("%1 · %2", "cadence · amount").arg(cadence, amount);
        const bool isCurrent = current && *current == series.id.view();
        out.append(QVariantMap{{QStringLiteral("key"), qstr(series.id.view())},
                               {QStringLiteral("title"), name},
                               {QStringLiteral("detail"), detail},
                               {QStringLiteral("isCurrent"), isCurrent},
                               {QStringLiteral("isLinking"), m_linkingId && *m_linkingId == series.id.view()},
                               {QStringLiteral("isEnabled"), !isBusy() && !isCurrent}});
    }
    return out;
}

QString RecurringLinkSheet::confirmationTitle() const
{
    if (!m_pendingId)
        return {};
    QString target;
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
    Q_EMIT changed();
}

void RecurringLinkSheet::choose(const QString &seriesId)
{
    const QVariantList shown = rows();
    for (const auto &row : shown) {
        const auto map = row.toMap();
        if (map.value(QStringLiteral("key")).toString() == seriesId && map.value(QStringLiteral("isEnabled")).toBool()) {
            m_pendingId = seriesId.toStdString();
            m_isConfirming = true;
            Q_EMIT changed();
            return;
        }
    }
}

void RecurringLinkSheet::cancelConfirmation()
{
    // The sheet closes before it triggers the action chosen in it: the host drops the sheet once
    // that has run, or the action would go with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_isConfirming)
                return;
            m_isConfirming = false;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void RecurringLinkSheet::confirmLink()
{
    m_isConfirming = false;
    auto target = std::exchange(m_pendingId, std::nullopt);
    if (!target || isBusy()) {
        Q_EMIT changed();
        return;
    }
    m_linkingId = *target;
    Q_EMIT changed();
    QPointer<RecurringLinkSheet> self(this);
    m_model.linkToSeries(*target, [self](std::optional<QString> failure) {
        if (self)
            self->finish(failure);
    });
}

void RecurringLinkSheet::finish(const std::optional<QString> &failure)
{
    if (!failure) {
        Q_EMIT dismissed();
        return;
    }
    m_linkingId.reset();
    m_isCreating = false;
    m_errorMessage = *failure;
    Q_EMIT changed();
}

void RecurringLinkSheet::startCreating()
{
    if (isBusy())
        return;
    m_isCreatingNew = true;
    m_searchText.clear();
    Q_EMIT changed();
}

void RecurringLinkSheet::back()
{
    if (isBusy() || !m_isCreatingNew)
        return;
    m_isCreatingNew = false;
    Q_EMIT changed();
}

namespace {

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
    Q_EMIT changed();
}

void RecurringLinkSheet::setCadence(const QString &cadence)
{
    if (cadence == m_cadence || !offers(cadenceOptions(), cadence))
        return;
    m_cadence = cadence;
    Q_EMIT changed();
}

void RecurringLinkSheet::create()
{
    if (isBusy() || !m_isCreatingNew)
        return;
    m_isCreating = true;
    Q_EMIT changed();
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
    Q_EMIT changed();
}

void RecurringLinkSheet::done()
{
    if (!isBusy())
        Q_EMIT dismissed();
}

} // namespace fenlark::transactionforms
