// The user's assistant data: the conversation list, deletion, consent, ratings, reminders,
// memories, proposal cards and settings.
#include "features/assistant/records/AssistantErrors.h"
#include "features/assistant/store/AssistantStore.h"

#include <QCoreApplication>

namespace fenlark::assistant {

namespace {
// Names of the backend functions called below. The three list names are read with `oneShotQuery`
// and the others go out as mutations; apply, undo and dismiss take the route through `m_writes`,
// which carries the household access.
const char *kListThreads = "intelligence/chat:listThreads";
const char *kDeleteThread = "intelligence/chat:deleteThread";
const char *kSetArchived = "intelligence/chat:setThreadArchived";
const char *kDeleteAll = "intelligence/chat:deleteAllData";
const char *kSetConsent = "intelligence/chat:setConsent";
const char *kRateReply = "intelligence/chat:rateReply";
const char *kListReminders = "intelligence/reminders:listReminders";
const char *kCancelReminder = "intelligence/reminders:cancelReminder";
const char *kListMemories = "intelligence/memory:listMemories";
const char *kClearMemories = "intelligence/memory:clearMemories";
const char *kDeleteMemory = "intelligence/memory:deleteMemory";
const char *kApply = "intelligence/proposals:apply";
const char *kUndo = "intelligence/proposals:undo";
const char *kDismiss = "intelligence/proposals:dismiss";
const char *kUpdateSettings = "intelligence/settings:updateSettings";

// Longest reason sent with a rating, counted in QChar units because `QString::left` does the
// cutting.
constexpr int kReasonCharacters = 200;

// Translates at the moment of the call, so a message follows the translator installed then. The
// context must stay "AssistantStore", the same one the QT_TRANSLATE_NOOP marks below use, or the
// lookup finds no translation and returns the English source.
std::string text(const char *source)
{
    return QCoreApplication::translate("AssistantStore", source).toStdString();
}
// These hold untranslated source text; QT_TRANSLATE_NOOP only marks it for extraction. Pass them
// through `text()` before showing them.
const char *kDeleteFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't delete this conversation.");
const char *kDeleteAllFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't delete your assistant data.");
const char *kArchiveFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't archive this conversation.");
const char *kRestoreFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't bring this conversation back.");
const char *kTurnOffFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't update Fenlark Intelligence.");
const char *kRemindersFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't load your reminders.");
const char *kCancelFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't cancel this reminder.");
const char *kClearFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't clear what it remembers.");
const char *kForgetFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't delete this memory.");
const char *kApplyFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't apply these changes.");
const char *kUndoFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't undo this card.");
const char *kDismissFailed = QT_TRANSLATE_NOOP("AssistantStore", "Couldn't dismiss this card.");

// Lets a caller leave out `done`, as `deleteSelectedThread` does: calling an empty std::function
// would throw. The list, apply and undo methods call their `done` directly, so those need a real
// callable.
void report(const AssistantStore::Done &done, bool ok)
{
    if (done)
        done(ok);
}
} // namespace

// A failure gives nullopt and an empty page gives an empty vector, so the caller can tell them
// apart. `errorMessage` is left alone; the history view has to show the failure itself.
void AssistantStore::listThreads(int limit, std::optional<double> before, const std::optional<QString> &query,
                                    bool archived, std::function<void(std::optional<std::vector<AssistantThreadRow>>)> done)
{
    // Without a backend the answer comes synchronously, before this method returns, so the caller
    // must be ready for `done` before making the call.
    if (!m_feeds.backend())
        return done(std::nullopt);
    backend::BackendArgs args;
    args.set("limit", limit);
    args.setIfGiven("before", before);
    // An empty search text counts as no search and the argument is left out.
    if (query && !query->isEmpty())
        args.set("query", query->toStdString());
    // Sent only when true; a request for the ordinary list carries no `archived` argument at all.
    if (archived)
        args.set("archived", true);
    m_calls.run<std::vector<AssistantThreadRow>, backend::OneShotFailure>(
        m_feeds.backend()->oneShotQuery<std::vector<AssistantThreadRow>>(kListThreads, std::move(args)),
        [done](std::vector<AssistantThreadRow> rows) { done(std::move(rows)); },
        [done](const backend::OneShotFailure &) { done(std::nullopt); });
}

void AssistantStore::deleteThread(const QString &threadId, Done done)
{
    // Refused while a reply is being sent or streamed, since deleting the thread would pull it
    // from under that reply. The refusal sets no error message.
    if (!m_feeds.backend() || isResponding())
        return report(done, false);
    // Remembers which scope the call belongs to. If it starts in generation 4 and `configure`
    // moves the store to 5 before the answer, `isCurrentCall(4)` is false and the old answer
    // leaves the new scope's selection and error text untouched.
    const std::uint64_t generation = m_feeds.generation();
    // `threadId` is captured by copy on purpose: `deleteSelectedThread` passes a reference to the
    // value inside `m_threadId`, and a reference capture would end up comparing the selection with
    // itself.
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kDeleteThread, backend::BackendArgs().set("threadId", threadId.toStdString())),
        [this, threadId, generation, done](std::string) {
            // The user may have opened another thread while the call ran. If A was deleted but B
            // is now selected, B stays; with nothing selected the comparison is false as well.
            if (isCurrentCall(generation) && m_threadId == threadId)
                selectThread(std::nullopt);
            // Reported as done even when the scope has changed, because the backend did delete the
            // thread.
            report(done, true);
        },
        [this, generation, done](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kDeleteFailed)));
            report(done, false);
        });
}

void AssistantStore::deleteSelectedThread()
{
    // `m_threadId` has to be checked here, before it is dereferenced below.
    if (!m_feeds.backend() || !m_threadId || isResponding())
        return;
    deleteThread(*m_threadId, {});
}

void AssistantStore::setThreadArchived(const QString &threadId, bool archived, Done done)
{
    // Restoring never disturbs a reply; archiving while one streams would.
    if (!m_feeds.backend() || (archived && isResponding()))
        return report(done, false);
    // Kept for both callbacks, so a late answer cannot touch the selection or the error text of a
    // newer scope.
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kSetArchived,
                                    backend::BackendArgs().set("threadId", threadId.toStdString()).set("archived", archived)),
        [this, threadId, archived, generation, done](std::string) {
            // Archiving the thread on screen deselects it; bringing one back leaves the selection
            // as it is.
            if (archived && isCurrentCall(generation) && m_threadId == threadId)
                selectThread(std::nullopt);
            report(done, true);
        },
        [this, archived, generation, done](const realtime::ClientError &error) {
            // One call serves both directions, so the fallback text is picked by the direction
            // asked for.
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(archived ? kArchiveFailed : kRestoreFailed)));
            report(done, false);
        });
}

void AssistantStore::deleteAllData(Done done)
{
    if (isResponding() || !m_feeds.backend())
        return report(done, false);
    // One write on the backend: every row goes, whatever the count, or none does.
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kDeleteAll, backend::BackendArgs().set("client", "native")),
        [this, generation, done](std::string) {
            // No thread id is compared here, unlike in `deleteThread`: whichever conversation is
            // selected has gone with the rest.
            if (isCurrentCall(generation))
                selectThread(std::nullopt);
            report(done, isCurrentCall(generation));
        },
        [this, generation, done](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kDeleteAllFailed)));
            report(done, false);
        });
}

// With `reportFailure` false only `done` hears of a failure and `errorMessage` stays as it was.
// Success changes nothing in the store here; `m_status` is not written by this method.
void AssistantStore::setConsent(bool enabled, bool reportFailure, Done done)
{
    if (!m_feeds.backend())
        return report(done, false);
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kSetConsent, backend::BackendArgs().set("enabled", enabled).set("client", "native")),
        [done](std::string) { report(done, true); },
        [this, reportFailure, generation, done](const realtime::ClientError &error) {
            if (reportFailure && isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kTurnOffFailed)));
            report(done, false);
        });
}

void AssistantStore::rateReply(const QString &messageId, const std::optional<QString> &rating,
                                  const std::optional<QString> &reason, Done done)
{
    if (!m_feeds.backend())
        return report(done, false);
    backend::BackendArgs args;
    args.set("messageId", messageId.toStdString());
    // A missing rating is sent as an explicit null rather than left out, so the argument is
    // present in either case.
    if (rating)
        args.set("rating", rating->toStdString());
    else
        args.setNull("rating");
    // A reason goes only with "down". "up" with a reason sends the rating alone; "down" with a
    // reason of 250 characters sends the first 200. An absent rating compares unequal to "down",
    // so it drops the reason too.
    if (rating == QStringLiteral("down") && reason)
        args.set("reason", reason->left(kReasonCharacters).toStdString());
    m_calls.run<std::string, realtime::ClientError>(m_feeds.backend()->mutation(kRateReply, std::move(args)),
                                                    [done](std::string) { report(done, true); },
                                                    [done](const realtime::ClientError &) { report(done, false); });
}

// Keeps failure (nullopt) apart from an empty list, and a failed query in the current scope also
// sets `errorMessage`. `loadReminders` wraps it for callers that need only rows.
void AssistantStore::fetchReminders(std::function<void(std::optional<std::vector<AssistantReminderRow>>)> done)
{
    if (!m_feeds.backend())
        return done(std::nullopt);
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::vector<AssistantReminderRow>, backend::OneShotFailure>(
        m_feeds.backend()->oneShotQuery<std::vector<AssistantReminderRow>>(kListReminders),
        [done](std::vector<AssistantReminderRow> rows) { done(std::move(rows)); },
        [this, generation, done](const backend::OneShotFailure &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kRemindersFailed)));
            done(std::nullopt);
        });
}

void AssistantStore::loadReminders(std::function<void(std::vector<AssistantReminderRow>)> done)
{
    fetchReminders([done](std::optional<std::vector<AssistantReminderRow>> rows) {
        // Failure becomes an empty list here, so `done` alone cannot tell "no reminders" from "not
        // loaded".
        done(rows.value_or(std::vector<AssistantReminderRow>{}));
    });
}

// The store holds no list of reminders, so success changes nothing here; a view that shows them
// has to update its own rows.
void AssistantStore::cancelReminder(const QString &reminderId, Done done)
{
    if (!m_feeds.backend())
        return report(done, false);
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kCancelReminder, backend::BackendArgs().set("reminderId", reminderId.toStdString())),
        [done](std::string) { report(done, true); },
        [this, generation, done](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kCancelFailed)));
            report(done, false);
        });
}

// Like `listThreads`, gives nullopt on failure and leaves `errorMessage` alone.
void AssistantStore::listMemories(std::function<void(std::optional<std::vector<AssistantMemory>>)> done)
{
    if (!m_feeds.backend())
        return done(std::nullopt);
    m_calls.run<std::vector<AssistantMemory>, backend::OneShotFailure>(
        m_feeds.backend()->oneShotQuery<std::vector<AssistantMemory>>(kListMemories),
        [done](std::vector<AssistantMemory> rows) { done(std::move(rows)); },
        [done](const backend::OneShotFailure &) { done(std::nullopt); });
}

// Memories are not kept in the store either: success is only reported, and the caller refreshes
// what it shows.
void AssistantStore::clearMemories(Done done)
{
    if (!m_feeds.backend())
        return report(done, false);
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kClearMemories), [done](std::string) { report(done, true); },
        [this, generation, done](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kClearFailed)));
            report(done, false);
        });
}

void AssistantStore::deleteMemory(const QString &memoryId, Done done)
{
    if (!m_feeds.backend())
        return report(done, false);
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->mutation(kDeleteMemory, backend::BackendArgs().set("memoryId", memoryId.toStdString())),
        [done](std::string) { report(done, true); },
        [this, generation, done](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kForgetFailed)));
            report(done, false);
        });
}

// Needs a loaded status, the backend's permission and a member who can edit. A viewer gets false
// even when `canApplyChanges` is true, and an unloaded status gives false for everyone.
bool AssistantStore::mayChangeData() const
{
    return m_status && m_status->canApplyChanges && m_writes.canEdit();
}

void AssistantStore::followAccess(household::HouseholdAccess *access)
{
    // Following the same access again must neither add a connection nor emit a signal.
    if (access == m_writes.access())
        return;
    // Without this the previous access would go on emitting `statusChanged` through the store.
    disconnect(m_accessFollow);
    // Replaced before the signal below, so a listener that calls `mayChangeData` in response
    // already gets the answer for the new access.
    m_writes = household::HouseholdWrites(access);
    if (access)
        m_accessFollow = connect(access, &household::HouseholdAccess::changed, this, &AssistantStore::statusChanged);
    Q_EMIT statusChanged();
}

// `done` gets nullopt when the call is refused, when it fails, and when the backend answers
// without a result. Only a failed call in the current scope sets `errorMessage`.
void AssistantStore::applyProposal(const QString &proposalId,
                                      std::function<void(std::optional<AssistantApplyResult>)> done)
{
    if (!m_feeds.backend() || !mayChangeData())
        return done(std::nullopt);
    const std::uint64_t generation = m_feeds.generation();
    // Goes through `m_writes` instead of calling the backend directly, as undo and dismiss do. The
    // backend is dereferenced here, so the check above must come first.
    m_calls.run<std::optional<AssistantApplyResult>, realtime::ClientError>(
        m_writes.mutation<std::optional<AssistantApplyResult>>(*m_feeds.backend(), 
            kApply, backend::BackendArgs().set("proposalId", proposalId.toStdString())),
        [done](std::optional<AssistantApplyResult> result) { done(result); },
        [this, generation, done](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kApplyFailed)));
            done(std::nullopt);
        });
}

// Both outcomes travel through `done`: the counts, or a text for the card. The shared
// `errorMessage` is not used, so no generation is needed to protect it.
void AssistantStore::undoProposal(const QString &proposalId, std::function<void(UndoOutcome)> done)
{
    if (!m_feeds.backend() || !mayChangeData())
        return done(QString::fromStdString(text(kUndoFailed)));
    m_calls.run<AssistantUndoResult, realtime::ClientError>(
        m_writes.mutation<AssistantUndoResult>(*m_feeds.backend(), kUndo,
                                                            backend::BackendArgs().set("proposalId", proposalId.toStdString())),
        [done](AssistantUndoResult result) { done(result); },
        [done](const realtime::ClientError &error) { done(assistantErrorText(error, text(kUndoFailed))); });
}

void AssistantStore::dismissProposal(const QString &proposalId)
{
    if (!m_feeds.backend() || !mayChangeData())
        return;
    const std::uint64_t generation = m_feeds.generation();
    // The success callback is left empty: the store changes nothing itself when a card is
    // dismissed.
    m_calls.run<std::string, realtime::ClientError>(
        m_writes.mutation(*m_feeds.backend(), kDismiss, backend::BackendArgs().set("proposalId", proposalId.toStdString())), {},
        [this, generation](const realtime::ClientError &error) {
            if (isCurrentCall(generation))
                setErrorMessage(assistantErrorText(error, text(kDismissFailed)));
        });
}

// A failure reaches only `done`; `errorMessage` is not set, so the settings view must show it.
void AssistantStore::updateSettings(const std::optional<QString> &autoApply, std::optional<bool> weeklyNote, Done done)
{
    if (!m_feeds.backend())
        return report(done, false);
    // Tests whether a value was given, not what it is: a `weeklyNote` of false is still a change
    // and is sent. With neither given there is nothing to write, which counts as success, though
    // an unbound store has already reported false above.
    if (!autoApply && !weeklyNote)
        return report(done, true);
    backend::BackendArgs args;
    if (autoApply)
        args.set("autoApply", autoApply->toStdString());
    args.setIfGiven("weeklyNote", weeklyNote);
    const std::uint64_t generation = m_feeds.generation();
    m_calls.run<AssistantSettings, realtime::ClientError>(
        m_feeds.backend()->mutation<AssistantSettings>(kUpdateSettings, std::move(args)),
        [this, generation, done](AssistantSettings settings) {
            // The backend answers with the full settings record, which replaces the stored one
            // without waiting for the settings feed. An answer for an older scope is not stored,
            // yet is still reported as a success.
            if (isCurrentCall(generation)) {
                m_behaviour = std::move(settings);
                Q_EMIT settingsChanged();
            }
            report(done, true);
        },
        [done](const realtime::ClientError &) { report(done, false); });
}

} // namespace fenlark::assistant
