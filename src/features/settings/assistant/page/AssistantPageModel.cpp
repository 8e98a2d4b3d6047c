/*
 * Derives the assistant page's texts and controls from the assistant's live status, read anew at
 * each call rather than copied. The page itself stores just the progress and outcome of its own
 * requests, plus whether the assistant was on last time, which is how it notices the step from off
 * to on. Turning on, turning off and deleting each set a busy mark, emit, call the assistant and
 * settle the mark in the callback. Whether the assistant is on comes from the status signal, not
 * from those callbacks.
 */
#include "features/settings/assistant/page/AssistantPageModel.h"

#include "features/assistant/exports/Assistant.h"
#include "features/assistant/exports/AssistantIntro.h"

#include <QVariantMap>

#include <cmath>

namespace fenlark::settings {

namespace {

// Repacks the pages as maps, since QML reads the entries by these key names; the page's symbol
// goes under "icon".
QVariantList pagesOf(const std::vector<assistant::AssistantIntroPage> &pages)
{
    QVariantList out;
    for (const assistant::AssistantIntroPage &page : pages)
        out.append(QVariantMap{{QStringLiteral("icon"), page.symbol}, {QStringLiteral("title"), page.title},
                               {QStringLiteral("lines"), page.lines}});
    return out;
}

// Counts arrive as doubles and are cut, not rounded: 41.9 shows as "41".
QString whole(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value)));
}

} // namespace

AssistantPageModel::AssistantPageModel(QObject *parent)
    : QObject(parent)
{
}

AssistantPageModel::~AssistantPageModel() = default;

void AssistantPageModel::setAssistant(assistant::Assistant *assistant)
{
    if (assistant == m_assistant)
        return;
    // The old assistant's signals are dropped before the new one's are connected, so that it can
    // no longer trigger updates here.
    disconnect(m_status);
    disconnect(m_responding);
    m_assistant = assistant;
    if (assistant) {
        m_status = connect(assistant, &assistant::Assistant::statusChanged, this, &AssistantPageModel::statusArrived);
        m_responding = connect(assistant, &assistant::Assistant::respondingChanged, this, &AssistantPageModel::changed);
    }
    // Taken from the new assistant before any status signal, so that one already on does not count
    // as just turned on.
    m_wasOn = isOn();
    Q_EMIT changed();
}

void AssistantPageModel::statusArrived()
{
    const bool on = isOn();
    const bool turnedOnNow = on && !m_wasOn;
    // Updated before the signals go out, so that a repeated status while on does not announce the
    // turn-on twice. turnedOn() comes after changed(), when the properties have already been
    // announced.
    m_wasOn = on;
    Q_EMIT changed();
    if (turnedOnNow)
        Q_EMIT turnedOn();
}

bool AssistantPageModel::isOn() const
{
    const auto status = m_assistant ? m_assistant->status() : std::nullopt;
    // A used-up month still counts as on, so the switch stays and the assistant can be turned off.
    return status && (status->state == QLatin1String("ready") || status->state == QLatin1String("limit_reached"));
}

bool AssistantPageModel::isAvailable() const
{
    return m_assistant && m_assistant->isAvailable();
}

QString AssistantPageModel::statusDescription() const
{
    const auto status = m_assistant ? m_assistant->status() : std::nullopt;
    if (!status)
        return tr("Loading…");
    if (isOn()) {
        // Below 1 counts as no limit, and the numbers are left out. With a limit of 200 and 41.9
        // used in the ready state, the text begins "On · 41 of 200 messages this month."
        const bool limited = status->messageLimit >= 1;
        const QString turnOff = tr("Turning it off forgets what it remembers and cancels your reminders; your conversations "
                                   "stay until you delete them.");
        if (status->state == QLatin1String("limit_reached")) {
            const QString lead = limited ? tr("%1 of %2 messages this month. Resets at the start of next month.")
                                               .arg(whole(status->messagesUsed), whole(status->messageLimit))
                                         : tr("On. Resets at the start of next month.");
            return tr("%1 %2").arg(lead, turnOff);
        }
        // Without a limit the lead is the word alone, not "On · On".
        const QString lead = limited ? tr("On · %1 of %2 messages this month.").arg(whole(status->messagesUsed), whole(status->messageLimit))
                                     : tr("On.");
        return tr("%1 %2").arg(lead, turnOff);
    }
    if (status->state == QLatin1String("consent_required"))
        return tr("Off. Ask questions about your budget and let it handle routine upkeep.");
    if (status->state == QLatin1String("unavailable"))
        return tr("Not available for this household yet.");
    return tr("Loading…");
}

AssistantPageModel::Control AssistantPageModel::control() const
{
    const auto status = m_assistant ? m_assistant->status() : std::nullopt;
    if (!status)
        return Control::Loading;
    if (isOn())
        return Control::Switch;
    if (status->state == QLatin1String("consent_required"))
        return Control::TurnOn;
    // Reached for "unavailable" and for a state not named here, so an unknown one offers no
    // action.
    return Control::None;
}

bool AssistantPageModel::canApplyChanges() const
{
    const auto status = m_assistant ? m_assistant->status() : std::nullopt;
    return status && status->canApplyChanges;
}

QString AssistantPageModel::deleteDescription() const
{
    switch (m_deleteState) {
    case DeleteState::Done: return tr("Deleted. Your conversations, memory, and reminders are gone.");
    case DeleteState::Failed: return tr("Some of it couldn’t be deleted. Please try again.");
    // Before and during a deletion the row explains what would go; only a finished attempt
    // replaces that text.
    case DeleteState::Idle:
    case DeleteState::Deleting: break;
    }
    return tr("Conversations, what it remembers, and reminders. Changes it already made to your budget stay.");
}

QString AssistantPageModel::deleteButtonTitle() const
{
    return m_deleteState == DeleteState::Deleting ? tr("Deleting…") : tr("Delete");
}

bool AssistantPageModel::deleteDisabled() const
{
    // Depends on the assistant's responding state, which is why setAssistant() connects
    // respondingChanged to changed().
    return !m_assistant || m_assistant->isResponding();
}

QVariantList AssistantPageModel::aboutPages() const
{
    // Without an assistant the texts for one running on this computer are used; introPages() does
    // the same.
    return pagesOf(assistant::AssistantIntro::aboutSections(!m_assistant || m_assistant->runsOnThisComputer()));
}

QVariantList AssistantPageModel::introPages() const
{
    return pagesOf(assistant::AssistantIntro::commonPages(!m_assistant || m_assistant->runsOnThisComputer()));
}

void AssistantPageModel::turnOn()
{
    if (m_isTurningOn || !m_assistant)
        return;
    m_isTurningOn = true;
    // An error from an earlier try goes away as the new one starts.
    m_turnOnError.clear();
    Q_EMIT changed();
    QPointer<AssistantPageModel> self(this);
    // Success shows in the live status, which the page follows back to the assistant's page.
    m_assistant->setConsent(true, [self](bool saved) {
        if (!self)
            return;
        // Ends the busy mark whatever the answer, so that a failed try can be repeated.
        self->m_isTurningOn = false;
        if (!saved)
            self->m_turnOnError = tr("Couldn’t turn it on. Please try again.");
        Q_EMIT self->changed();
    });
}

void AssistantPageModel::turnOff()
{
    if (m_isTurningOff || !m_assistant)
        return;
    m_isTurningOff = true;
    Q_EMIT changed();
    QPointer<AssistantPageModel> self(this);
    // The status leaves the on states by itself once the backend has the change.
    m_assistant->setConsent(false, [self](bool) {
        // The answer's value is not used: isOn() goes on reading the live status, so the switch
        // shows what the assistant reports.
        if (!self)
            return;
        self->m_isTurningOff = false;
        Q_EMIT self->changed();
    });
}

void AssistantPageModel::deleteData()
{
    // Only a running deletion blocks another; from Done or Failed it may be started again.
    if (m_deleteState == DeleteState::Deleting || !m_assistant)
        return;
    m_deleteState = DeleteState::Deleting;
    Q_EMIT changed();
    QPointer<AssistantPageModel> self(this);
    m_assistant->deleteAllData([self](bool deleted) {
        if (!self)
            return;
        // The outcome stays until the next deletion starts, and deleteDescription() words it.
        self->m_deleteState = deleted ? DeleteState::Done : DeleteState::Failed;
        Q_EMIT self->changed();
    });
}

assistant::Assistant *AssistantPageModel::assistant() const
{
    return m_assistant;
}

} // namespace fenlark::settings
