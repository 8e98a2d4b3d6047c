/*
 * Drives two confirmation dialogs from a few optional members. A row's action sets the target, a
 * refresh function derives the state, emits its signal on a change and rebuilds the dialog, and
 * the buttons call back into the private methods. Confirming sets a busy flag, refreshes, and
 * hands the request to run(), whose handlers show a toast, clear the flag and refresh again. Every
 * change to these members must therefore be followed by the matching refresh, or dialog and
 * properties go stale.
 */
#include "features/recurring/dialogs/page/RecurringConfirmations.h"

#include "backend/calls/BackendErrorText.h"
#include "features/recurring/dialogs/rules/RecurringConfirmationTexts.h"
#include "features/recurring/dialogs/page/RecurringToasts.h"
#include "features/recurring/store/RecurringStore.h"

#include <QMetaObject>

#include <memory>
#include <utility>

namespace fenlark::recurring {

namespace text = confirmtext;
using Style = RecurringDialogButtons::Style;

// Both dialog models are children of this object, so Qt's parent ownership deletes them; the store
// and the toaster are only borrowed.
RecurringConfirmations::RecurringConfirmations(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_toasts(dependencies.toasts)
    , m_stopDialog(new RecurringDialogModel(this))
    , m_categoryDialog(new RecurringDialogModel(this))
{
    Q_ASSERT(m_store && m_toasts);
}

RecurringConfirmations::~RecurringConfirmations() = default;

// The state is derived, not stored: no target means Closed, whatever the busy flag says.
RecurringConfirmations::StopState RecurringConfirmations::stopState() const
{
    if (!m_stopping)
        return StopState::Closed;
    return m_isStopping ? StopState::Stopping : StopState::Confirming;
}

// The order of the tests matters: an impact may outlast its pick, so the pending one is tested
// first, and applying hides whether the answer has come.
RecurringConfirmations::CategoryState RecurringConfirmations::categoryState() const
{
    if (!m_pending)
        return CategoryState::Closed;
    if (m_isApplying)
        return CategoryState::Applying;
    return m_impact ? CategoryState::Answered : CategoryState::Checking;
}

// Asking again for the target already shown changes nothing, which keeps its button ids. Another
// series replaces the target even while a stop is running.
void RecurringConfirmations::askToStop(const QString &seriesId, const QString &displayName)
{
    if (m_stopping && m_stopping->seriesId == seriesId && m_stopping->displayName == displayName)
        return;
    m_stopping = StopTarget{seriesId, displayName};
    refreshStop();
}

// Does nothing during a running stop, so the dialog stays until the request ends.
void RecurringConfirmations::keepTracking()
{
    if (m_isStopping || !m_stopping)
        return;
    m_stopping.reset();
    refreshStop();
}

void RecurringConfirmations::confirmStop(const QString &seriesId, const QString &displayName)
{
    if (m_isStopping)
        return;
    // Set before the request starts, so the refresh disables the buttons and a second press
    // returns at the guard above.
    m_isStopping = true;
    refreshStop();
    run<std::string>(
        m_store->dismissSeries(seriesId.toStdString()),
        [this, seriesId, displayName](const std::string &) {
            Q_EMIT seriesStopped(seriesId);
            m_toasts->showToast(text::stoppedTitle(), text::stoppedDescription(displayName), false);
            // If another series was asked about in the meantime, its question stays open and
            // becomes answerable once the flag is cleared.
            if (m_stopping && m_stopping->seriesId == seriesId)
                m_stopping.reset();
            m_isStopping = false;
            refreshStop();
        },
        [this](const QString &failure) {
            // The target is kept, so the dialog returns to Confirming and the person can try
            // again.
            m_toasts->showToast(text::stopFailedTitle(), failure, true);
            m_isStopping = false;
            refreshStop();
        });
}

void RecurringConfirmations::pickCategory(const QString &seriesId, const QString &seriesName, const QString &categoryId,
                                          const QString &categoryName)
{
    // The last pick's count must go first, or the new dialog would open as Answered with a number
    // that belongs to another category.
    m_impact.reset();
    m_pending = PendingAssignment{QUuid::createUuid(), seriesId, seriesName, categoryId, categoryName};
    m_categoryButtons = CategoryButtonIds();
    // The previous pick's question is cancelled; should its answer still come, the id drops it.
    const QUuid asked = m_pending->id;
    // The pending pick is already in place here, so an answer delivered during subscribe() still
    // finds its id.
    m_impactQuery = m_store->categoryImpact(seriesId.toStdString(), categoryId.toStdString())
                        .subscribe([this, asked](records::RecurringCategoryImpact impact) {
                            if (!m_pending || m_pending->id != asked)
                                return;
                            m_impact = impact;
                            refreshCategory();
                        });
    refreshCategory();
}

// Drops the pick and its open question. A running setCategory call is not touched and still ends
// with its toast.
void RecurringConfirmations::closeCategory()
{
    if (!m_pending)
        return;
    m_pending.reset();
    m_impactQuery.cancel();
    refreshCategory();
}

void RecurringConfirmations::applyCategory(bool applyToHistory)
{
    if (m_isApplying || !m_pending)
        return;
    // Past transactions can be included only once the count is known and not 0; "Future only" need
    // not wait for it.
    if (applyToHistory && (!m_impact || m_impact->toChange == 0))
        return;
    // A copy, because m_pending may be closed or replaced before the answer comes, and the toast
    // must name the category that was sent.
    const PendingAssignment applied = *m_pending;
    m_isApplying = true;
    refreshCategory();
    run<records::RecurringSetCategoryResult>(
        m_store->setCategory(applied.seriesId.toStdString(), applied.categoryId.toStdString(), applyToHistory),
        [this, applied, applyToHistory](const records::RecurringSetCategoryResult &result) {
            m_toasts->showToast(text::categorySetTitle(applied.categoryName),
                                text::categorySetDescription(applyToHistory, result.updatedCount), false);
            // A later pick has a dialog of its own, which this answer does not close.
            if (m_pending && m_pending->id == applied.id)
                m_pending.reset();
            m_isApplying = false;
            refreshCategory();
        },
        [this](const QString &failure) {
            // The pick stays pending after a failure, so its dialog comes back with the buttons
            // enabled.
            m_toasts->showToast(text::categoryFailedTitle(), failure, true);
            m_isApplying = false;
            refreshCategory();
        });
}

void RecurringConfirmations::refreshStop()
{
    // The new state is recorded before the signal goes out, so a refresh made by a listener does
    // not emit it twice. The dialog is rebuilt even when the state is the same, since the series
    // may differ.
    if (const StopState now = stopState(); std::exchange(m_shownStopState, now) != now)
        Q_EMIT stopChanged();
    if (!m_stopping) {
        m_stopDialog->hide();
        return;
    }
    const StopTarget &target = *m_stopping;
    // The stop action captures these copies; `target` refers into m_stopping, which may be reset
    // or replaced later.
    const QString id = target.seriesId, name = target.displayName;
    m_stopDialog->show({
        target.seriesId,
        QString::fromLatin1(kStopDialogId),
        text::stopTitle(name),
        text::stopMessage(),
        kStopDialogWidth,
        false,
        {},
        {
            {target.keepId, text::keepTracking(), Style::Cancel, m_isStopping, false, [this] { keepTracking(); }},
            {target.stopId, text::stopTracking(), Style::Destructive, m_isStopping, m_isStopping,
             [this, id, name] { confirmStop(id, name); }},
        },
    });
}

void RecurringConfirmations::refreshCategory()
{
    if (const CategoryState now = categoryState(); std::exchange(m_shownCategoryState, now) != now)
        Q_EMIT categoryChanged();
    if (!m_pending) {
        m_categoryDialog->hide();
        return;
    }
    const PendingAssignment &pending = *m_pending;
    // Stays empty until the impact arrives, which gives the "Checking" text and keeps the "Also
    // update" button disabled.
    const std::optional<std::int64_t> toChange = m_impact ? std::optional(m_impact->toChange) : std::nullopt;
    m_categoryDialog->show({
        pending.id.toString(QUuid::WithoutBraces),
        QString::fromLatin1(kCategoryDialogId),
        text::categoryTitle(pending.seriesName, pending.categoryName),
        text::categoryMessage(pending.categoryName, toChange),
        kCategoryDialogWidth,
        true,
        [this] { closeCategory(); },
        {
            {m_categoryButtons.cancel, text::cancel(), Style::Ghost, m_isApplying, false,
             [this] {
                 // Tested again at the moment of the press; closeCategory() itself has no such
                 // guard.
                 if (!m_isApplying)
                     closeCategory();
             }},
            {m_categoryButtons.futureOnly, text::futureOnly(), Style::Outline, m_isApplying, false, [this] { applyCategory(false); }},
            {m_categoryButtons.alsoUpdate, text::alsoUpdateTitle(toChange), Style::Primary,
             m_isApplying || !toChange || *toChange == 0, m_isApplying, [this] { applyCategory(true); }},
        },
    });
}

// Starts a request and calls exactly one of the two handlers when it completes. A value is held
// back until then, so success means a value and a clean end; an end without a value counts as a
// failure with the general sentence.
template <typename T>
void RecurringConfirmations::run(rx::Publisher<T, realtime::ClientError> call, std::function<void(const T &)> succeeded,
                                 std::function<void(const QString &)> failed)
{
    // A fresh key per call lets a stop and a category change run side by side without replacing
    // each other's subscription.
    const std::uint64_t key = ++m_lastCall;
    // Shared by the value and completion handlers, which both outlive this function.
    auto reply = std::make_shared<std::optional<T>>();
    auto ended = [this, key, reply, succeeded = std::move(succeeded),
                  failed = std::move(failed)](const rx::Completion<realtime::ClientError> &completion) {
        const std::string fallback = text::tryAgain().toStdString();
        if (completion.isFailure())
            failed(QString::fromStdString(backend::userFacingErrorMessage(completion.error(), fallback)));
        else if (*reply)
            succeeded(**reply);
        else
            failed(QString::fromStdString(fallback));
        // Its own completion must not destroy the subscription that delivers it.
        QMetaObject::invokeMethod(this, [this, key] { m_running.erase(key); }, Qt::QueuedConnection);
    };
    // Should the call complete during subscribe(), the queued erase still runs after this emplace,
    // so the entry does not linger.
    m_running.emplace(key, call.subscribe([reply](T value) { *reply = std::move(value); }, std::move(ended)));
}

} // namespace fenlark::recurring
