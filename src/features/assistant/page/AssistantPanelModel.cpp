/*
 * Turns the assistant store's state into the values and rows that the panel's views read, and
 * turns what the user does there into store calls. Store signals and the panel's own changes
 * mostly end in refresh(), which rebuilds the header, body, transcript and composer values, then
 * the rows, then the presence reported back to the store. Models for cards, charts, tables and
 * feedback are kept by item id between refreshes. Sub-view models are made at each visit and
 * outlive it briefly, and viewGone() ends the work before the panel model itself is deleted.
 */
#include "features/assistant/page/AssistantPanelModel.h"

#include "features/assistant/rules/PanelRules.h"
#include "features/assistant/rules/TranscriptRules.h"
#include "features/assistant/store/AssistantStore.h"
#include "platform/core/Clock.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimeZone>
#include <QTimer>

#include <utility>

namespace fenlark::assistant {

namespace {
using assistantpanel::Content;
using assistantpanel::LiveRow;
using assistantpanel::RowKind;
using assistantpanel::Subview;

struct AssistantPanelModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantPanel)
};

// How long a reply may run before m_replyIsSlow is set, counted from when the panel first sees it
// running.
constexpr std::chrono::seconds kSlowReply{8};
constexpr std::chrono::milliseconds kDraftSettle{250};
// How long a model outlives the row or panel that showed it, so that a view still on its way out
// has something to read.
constexpr std::chrono::seconds kReleaseViews{2};

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QStringList texts(const std::vector<std::string> &values)
{
    QStringList list;
    for (const std::string &value : values)
        list.append(text(value));
    return list;
}

// The finished steps and the line for the work in progress.
std::pair<QStringList, QString> liveSplit(const AssistantConversation::Live &live)
{
    const QString thinking = AssistantPanelModelTexts::tr("Thinking\u2026");
    const QStringList steps = texts(*live.steps);
    const std::optional<QString> activity = live.activity ? std::optional<QString>(text(*live.activity)) : std::nullopt;
    // With no steps, or with an activity that is missing or just the thinking text, the steps stay
    // whole and the line stands on its own. Otherwise the last step is the work in progress: steps
    // A and B with some other activity give the list A and the line "B…". The comparison is with
    // the translated text, so it holds only while the store words its activity the same way.
    if (steps.isEmpty() || !activity || *activity == thinking)
        return {steps, activity.value_or(thinking)};
    return {steps.mid(0, steps.size() - 1), steps.back() + QStringLiteral("\u2026")};
}

// Any status other than cancelled or sent reads as a reminder still set.
QString reminderStatusLine(const AssistantReminder &reminder)
{
    if (reminder.status == "cancelled")
        return AssistantPanelModelTexts::tr("Reminder canceled");
    if (reminder.status == "sent")
        return AssistantPanelModelTexts::tr("Reminded %1").arg(text(reminder.when));
    return AssistantPanelModelTexts::tr("Reminder set for %1").arg(text(reminder.when));
}
} // namespace

// The row list and the onboarding model come before the store connections, because refresh()
// writes to m_rows and a signal may call it as soon as it is connected.
AssistantPanelModel::AssistantPanelModel(Dependencies d, QObject *parent)
    : QObject(parent)
    , m_store(d.store)
    , m_presenter(d.presenter)
    , m_timers(d.timers)
    , m_now(d.now ? std::move(d.now) : [] { return platform::systemClock()->nowUtc(); })
    , m_page(std::move(d.page))
{
    using listmodel::field;
    using Row = AssistantTranscriptRow;
    m_rows = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>},
                                         {"kind", field<&Row::kind>},
                                         {"text", field<&Row::text>},
                                         {"reply", field<&Row::reply>},
                                         {"reveals", field<&Row::reveals>},
                                         {"steps", field<&Row::steps>},
                                         {"stepsLabel", field<&Row::stepsLabel>},
                                         {"feedback", field<&Row::feedback>},
                                         {"suggestions", field<&Row::suggestions>},
                                         {"suggestionsEnabled", field<&Row::suggestionsEnabled>},
                                         {"detail", field<&Row::detail>},
                                         {"muted", field<&Row::muted>},
                                         {"cancellable", field<&Row::cancellable>},
                                         {"cancelling", field<&Row::cancelling>},
                                         {"path", field<&Row::path>},
                                         {"card", field<&Row::card>},
                                         {"chart", field<&Row::chart>},
                                         {"table", field<&Row::table>}},
        this);
    // The onboarding model's own callback goes straight to the store, so the panel keeps no state
    // for the turn-on request.
    m_onboarding = std::make_unique<AssistantOnboardingModel>(
        d.firstName, d.onThisComputer, [this](std::function<void(bool)> done) { m_store.setConsent(true, false, std::move(done)); },
        m_timers);
    // A caller that passes the active state drives it through setAppActive(), and the
    // application's state is then not followed. Without a QGuiApplication the cast gives null and
    // the member keeps its initial value.
    if (d.appActive) {
        m_appActive = *d.appActive;
    } else if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The scene phase: presence stops while the app is in the background.
        m_followsAppState = true;
        m_appActive = app->applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setAppActive(state == Qt::ApplicationActive); });
    }
    const auto changed = [this] { refresh(); };
    connect(&m_store, &AssistantStore::statusChanged, this, changed);
    connect(&m_store, &AssistantStore::conversationChanged, this, changed);
    connect(&m_store, &AssistantStore::sendingChanged, this, changed);
    connect(&m_store, &AssistantStore::unreadChanged, this, changed);
    connect(&m_store, &AssistantStore::threadIdChanged, this, changed);
    connect(&m_store, &AssistantStore::errorMessageChanged, this, changed);
    connect(&m_store, &AssistantStore::busyNoticeChanged, this, changed);
    connect(&m_store, &AssistantStore::focusChanged, this, changed);
    // The timer is dealt with first because refresh() reads m_replyIsSlow: the other way round,
    // the slow note of the last reply could show for the next one.
    connect(&m_store, &AssistantStore::respondingChanged, this, [this] {
        restartSlowTimer();
        refresh();
    });
    connect(&m_store, &AssistantStore::pendingDraftChanged, this, &AssistantPanelModel::takePendingDraft);

    // What the panel does as it appears, in order: open, report, watch the reply, take a draft.
    m_store.panelDidOpen();
    // Taken after panelDidOpen(), so the first refresh and the timer start from the state the
    // store has once it is open.
    m_wasResponding = m_store.isResponding();
    refresh();
    // A reply already running gets its eight seconds from this moment: no timer exists yet, so the
    // early return in restartSlowTimer() does not apply.
    restartSlowTimer();
    // The signal only tells of later drafts, so one left before the panel opened is fetched here.
    takePendingDraft();
}

// A model whose viewGone() ran has reported the close already, so the store hears it once either
// way.
AssistantPanelModel::~AssistantPanelModel()
{
    if (!m_viewGone)
        m_store.panelDidClose();
}

// Ends the panel's work when its view goes, while the model itself lives on for kReleaseViews. The
// flag makes a second call do nothing and keeps the destructor from reporting the close again.
void AssistantPanelModel::viewGone()
{
    if (m_viewGone)
        return;
    m_viewGone = true;
    // Nothing more is reported or watched: the store hears the panel close now.
    disconnect(&m_store, nullptr, this, nullptr);
    // The application state connection has the application as its sender, so cutting the store's
    // signals above does not cover it.
    if (QCoreApplication *app = QCoreApplication::instance())
        disconnect(app, nullptr, this, nullptr);
    // Left running, the timer could call refresh() in the model's last two seconds, and that can
    // report presence to a store already told of the close.
    m_slowTimer.reset();
    // The settings shown went with the panel: their feed stops now, not when the model goes.
    if (m_settingsModel)
        m_settingsModel->leave();
    // The settings model may have moved to m_leaving if its sub-view was fading out, so both
    // places are looked at. The cast gives null for any other model and for an empty pointer.
    if (auto *leaving = qobject_cast<AssistantSettingsModel *>(m_leaving.get()))
        leaving->leave();
    m_store.panelDidClose();
    // The model is the timer's context object, so if an owner deletes it sooner the shot is
    // dropped and nothing is deleted twice.
    QTimer::singleShot(kReleaseViews, this, &QObject::deleteLater);
}

void AssistantPanelModel::setAppActive(bool active)
{
    if (m_appActive == active)
        return;
    m_appActive = active;
    // The active flag feeds the presence and none of the values or rows, so a full refresh() is
    // not needed.
    refreshPresence();
}

// Takes the items the thread holds now as already seen and forgets which replies were revealed.
// Items that arrive later are missing from m_baseline, which is how the transcript rules tell a
// new reply from an old one.
void AssistantPanelModel::resetBaseline()
{
    m_baseline.clear();
    m_revealed.clear();
    const auto &conversation = m_store.conversation();
    if (!conversation)
        return;
    m_baselineThread = conversation->threadId;
    for (const AssistantItem &item : conversation->items)
        m_baseline.insert(item.id());
}

// Rebuilds everything the views read, from the store and the panel's own members. Callers change a
// member and then call this, and need not know which values depend on it. It runs often, on each
// change of the draft for one, so costly work such as laying out replies is cached further down.
void AssistantPanelModel::refresh()
{
    const auto &status = m_store.status();
    const bool atLimit = transcript::isAtLimit(status);
    const bool responding = m_store.isResponding();
    const bool hasThread = m_store.threadId().has_value();
    // The first look at a thread: what it already holds shows at once.
    const auto &conversation = m_store.conversation();
    // Compared by thread id, so new items in the same thread leave the baseline alone. This has to
    // come before the scroll target and the rows, which both read it.
    if (conversation && conversation->threadId != m_baselineThread)
        resetBaseline();

    AssistantPanelHeaderValues header;
    header.title = AssistantPanelModelTexts::tr("Fenlark Intelligence");
    header.showsControls = panel::showsConversationControls(status);
    header.showsBack = m_subview != Subview::NoSubview;
    header.otherUnread = m_store.hasOtherUnreadThreads();
    header.historyTooltip = panel::historyTooltip(header.otherUnread);
    header.threadActionsEnabled = panel::threadActionsEnabled(hasThread, responding);
    header.errorMessage = m_store.errorMessage().value_or(QString());
    header.confirmingDelete = m_confirmingDelete;
    m_header.set(header);

    AssistantPanelBodyValues body;
    // The cast goes through int, so the rules' enumeration has to give its values the same numbers
    // as Content. A value added in the middle of only one of them would show the wrong body.
    body.content = static_cast<Content>(static_cast<int>(panel::content(status)));
    body.subview = m_subview;
    body.noticeTitle = AssistantPanelModelTexts::tr("Not available yet");
    body.noticeMessage = AssistantPanelModelTexts::tr("Fenlark Intelligence isn't available for this household yet.");
    body.canApplyChanges = m_store.mayChangeData();
    m_body.set(body);

    const bool pending = m_store.hasPendingMessage();
    const bool live = conversation && conversation->live;
    AssistantTranscriptValues t;
    t.showsEmptyState = transcript::showsEmptyState(conversation, pending, m_store.isSending());
    t.emptyHeading = AssistantPanelModelTexts::tr("What would you like to know?");
    t.starters = transcript::starterQuestions();
    t.startersEnabled = !responding && !atLimit;
    t.showsPendingBubble = pending && m_store.pendingText();
    t.pendingText = m_store.pendingText().value_or(QString());
    // Live progress outranks the plain thinking row: once the conversation has live steps they
    // show, even if the store still says it is sending.
    if (live) {
        t.liveRow = LiveRow::LiveSteps;
        std::tie(t.liveSteps, t.liveLine) = liveSplit(*conversation->live);
    } else if (m_store.isSending()) {
        t.liveRow = LiveRow::ThinkingRow;
        t.liveLine = AssistantPanelModelTexts::tr("Thinking\u2026");
    } else {
        // A live row that went fades out as it last stood, not emptied.
        t.liveSteps = m_transcript.values().liveSteps;
        t.liveLine = m_transcript.values().liveLine;
    }
    t.showsSlowNote = transcript::showsSlowNote(m_replyIsSlow, responding, atLimit);
    t.slowNote = AssistantPanelModelTexts::tr("You can close this \u2014 we'll notify you when it's ready.");
    t.key = transcript::transcriptKey(conversation, m_store.isSending(), pending, m_replyIsSlow);
    if (conversation)
        if (auto target = transcript::scrollTargetId(conversation->items, m_baseline, m_revealed))
            t.scrollTarget = text(*target);
    // The view is told whether to stay at the bottom. The value changes in scrolled() and is set
    // again by each send.
    t.followsBottom = m_followsBottom;
    m_transcript.set(t);

    AssistantComposerValues c;
    c.draft = m_draft;
    c.notice = panel::noticeText(panel::notice(atLimit, m_store.busyNotice(), responding, m_store.isSending(), live));
    c.canSend = panel::canSend(m_draft, responding, atLimit);
    c.fieldEnabled = !atLimit;
    c.showsFocusChip = panel::showsFocusChip(m_store.focus().has_value(), atLimit);
    c.focusLabel = m_store.focus() ? m_store.focus()->label : QString();
    c.focusRemoveLabel = m_store.focus() ? AssistantPanelModelTexts::tr("Don't ask about %1").arg(c.focusLabel) : QString();
    c.placeholder = AssistantPanelModelTexts::tr("Ask about your budget\u2026");
    c.disclaimer = AssistantPanelModelTexts::tr("Answers come from your Fenlark data and can be wrong. Not financial advice.");
    m_composer.set(c);

    refreshRows();
    refreshPresence();
}

// Gives a reply's layout, made again only when its text or segments differ from those kept. Typing
// one letter in the composer walks the whole transcript, and this way the finished replies keep
// the layout they had, with the same pointer. A new entry has no layout yet, which is what makes
// its first call lay it out.
AssistantReplyContent AssistantPanelModel::replyContent(const AssistantMessage &message)
{
    CachedReply &cached = m_replies[message.id];
    if (!cached.content.layout || cached.text != message.text || cached.segments != *message.segments) {
        cached.text = message.text;
        cached.segments = *message.segments;
        cached.content.layout = std::make_shared<const reply::ReplyLayout>(reply::layoutReply(message.text, *message.segments));
    }
    return cached.content;
}

// Makes one row for each conversation item, in the conversation's order. Rows are built afresh
// each time, but the models they point to are kept in maps by item id, so a view keeps its model
// while its item stays. cancelReminder() calls this alone, when no other value has changed.
void AssistantPanelModel::refreshRows()
{
    const auto &conversation = m_store.conversation();
    const auto &status = m_store.status();
    const bool atLimit = transcript::isAtLimit(status);
    const bool canApply = m_store.mayChangeData();
    const bool suggestionsEnabled = !m_store.isResponding() && !atLimit;
    std::vector<AssistantTranscriptRow> rows;
    std::set<std::string> seen;
    if (conversation) {
        const std::set<std::string> turnEnds = transcript::turnEndReplyIds(conversation->items);
        for (const AssistantItem &item : conversation->items) {
            const std::string &id = item.id();
            // Noted for each item whatever its type, as the pruning below spares only the ids in
            // this set. Without a conversation the set stays empty and all kept models are let go.
            seen.insert(id);
            AssistantTranscriptRow row;
            row.key = text(id);
            if (const auto *message = item.as<AssistantMessage>()) {
                if (message->isUser()) {
                    row.kind = RowKind::UserBubble;
                    row.text = text(message->text);
                } else if (message->failed) {
                    row.kind = RowKind::FailedReply;
                    // The fixed failure text is laid out here in place of whatever the message
                    // holds, and is not cached with the real replies.
                    row.reply.layout = std::make_shared<const reply::ReplyLayout>(
                        reply::layoutReply(transcript::failedReplyText().toStdString(), std::nullopt));
                    row.reply.muted = true;
                } else {
                    row.kind = RowKind::Reply;
                    row.reply = replyContent(*message);
                    row.reveals = transcript::revealsReply(*message, m_baseline, m_revealed);
                    row.steps = texts(*message->steps);
                    // The count fills %n and also picks the plural form: three steps give the form
                    // for 3.
                    row.stepsLabel = AssistantPanelModelTexts::tr("Done, %n step(s)", nullptr, static_cast<int>(message->steps->size()));
                    // Only a reply that ends its turn shows feedback. Its model lives as long as
                    // the item is in the transcript, even if a later reply comes to end the turn
                    // and this row no longer points to it.
                    if (turnEnds.contains(id)) {
                        auto &feedback = m_feedback[id];
                        if (!feedback)
                            feedback = std::make_unique<AssistantFeedbackModel>(m_store, row.key);
                        // Set on every pass, since the rating can change in the store while the
                        // model is kept. No rating is passed on as nullopt, not as an empty
                        // string.
                        feedback->setServerRating(message->rating.value ? std::optional<QString>(text(*message->rating.value))
                                                                         : std::nullopt);
                        row.feedback = feedback.get();
                    }
                    row.suggestions = texts(*message->suggestions);
                    row.suggestionsEnabled = suggestionsEnabled;
                }
            } else if (const auto *card = item.as<AssistantCard>()) {
                row.kind = RowKind::Card;
                // A reference to the map's own slot, so the model made below is stored there and
                // found again at the next refresh.
                auto &model = m_cards[id];
                if (!model)
                    model = std::make_unique<AssistantCardModel>(m_store, [this] {
                        return static_cast<double>(m_now().toMSecsSinceEpoch());
                    });
                // Updated in place, so the row's pointer stays the same and the right to apply
                // changes follows the store's current answer.
                model->update(*card, canApply);
                row.card = model.get();
            } else if (const auto *reminder = item.as<AssistantReminder>()) {
                row.kind = RowKind::Reminder;
                row.text = reminderStatusLine(*reminder);
                row.detail = text(reminder->text);
                row.muted = reminder->status == "cancelled";
                row.cancellable = reminder->status == "scheduled";
                // The id is in this set from the press until the store answers, so the mark
                // survives refreshes in between.
                row.cancelling = m_cancellingReminders.contains(id);
            } else if (const auto *link = item.as<AssistantReplyLink>()) {
                row.kind = RowKind::Link;
                row.text = text(link->label);
                row.path = text(link->path);
            } else if (const auto *chart = item.as<AssistantChart>()) {
                row.kind = RowKind::Chart;
                auto &model = m_charts[id];
                if (!model)
                    model = std::make_unique<AssistantChartModel>();
                model->update(*chart);
                row.chart = model.get();
            } else if (const auto *table = item.as<AssistantTable>()) {
                row.kind = RowKind::Table;
                auto &model = m_tables[id];
                if (!model)
                    model = std::make_unique<AssistantTableModel>();
                model->update(*table);
                row.table = model.get();
            }
            rows.push_back(std::move(row));
        }
    }
    m_rows->setRows(std::move(rows));
    // Models of items that left the transcript go after the views that showed them, which the
    // list removes later in this turn of the event loop.
    const auto prune = [&seen](auto &models) {
        for (auto it = models.begin(); it != models.end();) {
            if (seen.contains(it->first)) {
                ++it;
                continue;
            }
            // The list lets go of a removed row's view at its next layout, not at once.
            QObject *gone = it->second.release();
            QTimer::singleShot(kReleaseViews, gone, &QObject::deleteLater);
            // Erasing returns the next entry, so the loop steps forward itself only past entries
            // it keeps.
            it = models.erase(it);
        }
    };
    prune(m_cards);
    prune(m_charts);
    prune(m_tables);
    prune(m_feedback);
    // Layouts are shared, so their entries can go at once: a row that still holds one keeps it
    // alive.
    std::erase_if(m_replies, [&seen](const auto &entry) { return !seen.contains(entry.first); });
}

// Tells the store whether the panel is visible and shows the conversation, only when that pair
// differs from the last one reported, as each refresh() ends here.
void AssistantPanelModel::refreshPresence()
{
    const panel::Presence presence = panel::presence(m_appActive, m_store.status(), m_subview != Subview::NoSubview);
    const std::pair<bool, bool> reported{presence.visible, presence.showsConversation};
    if (m_reportedPresence == reported)
        return;
    // Stored before the call, so a refresh set off from within it finds the pair already reported
    // and stops.
    m_reportedPresence = reported;
    m_store.setPanelVisibility(presence.visible, presence.showsConversation);
}

void AssistantPanelModel::restartSlowTimer()
{
    const bool responding = m_store.isResponding();
    // A repeated signal does not start the count again: a reply five seconds in still turns slow
    // at eight. The handle stays set after the timer has fired, so a later repeat does not take
    // the slow note back either.
    if (responding == m_wasResponding && m_slowTimer)
        return;
    m_wasResponding = responding;
    // Reached when a reply starts or ends, or when no timer exists: the old count and its note go
    // before a new one may begin.
    m_slowTimer.reset();
    m_replyIsSlow = false;
    if (!responding)
        return;
    m_slowTimer = m_timers.start(kSlowReply, [this] {
        if (!m_store.isResponding())
            return;
        m_replyIsSlow = true;
        refresh();
    });
}

void AssistantPanelModel::takePendingDraft()
{
    const std::optional<QString> draft = m_store.pendingDraft();
    if (!draft)
        return;
    // Taken out of the store before use. If clearing it signals this slot again, that call finds
    // no draft and returns.
    m_store.setPendingDraft(std::nullopt);
    m_draft = *draft;
    refresh();
}

void AssistantPanelModel::close()
{
    if (m_presenter)
        m_presenter->close();
}

void AssistantPanelModel::showSubview(Subview subview)
{
    if (m_subview == subview)
        return;
    m_subview = subview;
    // The model is made before refresh() publishes the new sub-view, so a view switched in by that
    // value finds its model ready.
    makeSubviewModel();
    refresh();
}

void AssistantPanelModel::makeSubviewModel()
{
    // One sub-view model at a time, made anew at each visit; the one left stays while its view
    // fades out, unless another took its place already.
    std::unique_ptr<QObject> left;
    // Moving out leaves a null pointer, so at most one of the three is set before the switch
    // below. Coming from the conversation none is, and left stays null.
    if (m_history)
        left = std::move(m_history);
    else if (m_reminders)
        left = std::move(m_reminders);
    else if (m_settingsModel)
        left = std::move(m_settingsModel);
    // The model that was fading out until now moves to a local and so lives past subviewChanged().
    // Going from History to Reminders to Settings in quick succession, the second switch puts the
    // history model here and the reminders model in m_leaving.
    const std::unique_ptr<QObject> replaced = std::exchange(m_leaving, std::move(left));
    switch (m_subview) {
    case Subview::History:
        m_history = std::make_unique<AssistantHistoryModel>(AssistantHistoryModel::Dependencies{
            m_store, m_timers, m_now, QTimeZone::systemTimeZone(), [this] {
                // Leaving from inside the history's own call: the model goes after it.
                QMetaObject::invokeMethod(this, [this] { showSubview(Subview::NoSubview); }, Qt::QueuedConnection);
            }});
        break;
    case Subview::Reminders:
        m_reminders = std::make_unique<AssistantRemindersModel>(m_store);
        break;
    // Both sub-views use the same model type. Going from one to the other still makes a new model,
    // and the old one is then superseded below instead of staying in m_leaving.
    case Subview::Settings:
    case Subview::About:
        m_settingsModel = std::make_unique<AssistantSettingsModel>(m_store);
        break;
    case Subview::NoSubview:
        break;
    }
    // A view shown again takes its new model at once: the one it had goes, after the views have
    // heard of the new one.
    std::unique_ptr<QObject> superseded;
    if ((m_history && qobject_cast<AssistantHistoryModel *>(m_leaving.get()))
        || (m_reminders && qobject_cast<AssistantRemindersModel *>(m_leaving.get()))
        || (m_settingsModel && qobject_cast<AssistantSettingsModel *>(m_leaving.get())))
        superseded = std::move(m_leaving);
    Q_EMIT subviewChanged();
}

void AssistantPanelModel::subviewLeft(Subview subview)
{
    // A later sub-view may be fading out by now: only the one named goes.
    const bool named = (subview == Subview::History && qobject_cast<AssistantHistoryModel *>(m_leaving.get()))
                       || (subview == Subview::Reminders && qobject_cast<AssistantRemindersModel *>(m_leaving.get()))
                       || ((subview == Subview::Settings || subview == Subview::About)
                           && qobject_cast<AssistantSettingsModel *>(m_leaving.get()));
    if (!named)
        return;
    // Moved out first, so views that react to the signal already find m_leaving empty, while the
    // model itself lives until this function returns.
    const std::unique_ptr<QObject> gone = std::move(m_leaving);
    Q_EMIT subviewChanged();
}

// Looks through the rows from the top and gives the position of the key, or -1 if the transcript
// has no such row.
int AssistantPanelModel::rowOf(const QString &key) const
{
    const auto &rows = m_rows->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Only opens the confirmation; deleteConversation() does the deleting. It does nothing without a
// thread or while a reply is being written.
void AssistantPanelModel::askToDelete()
{
    if (!m_store.threadId() || m_store.isResponding())
        return;
    m_confirmingDelete = true;
    refresh();
}

void AssistantPanelModel::cancelDelete()
{
    if (!m_confirmingDelete)
        return;
    m_confirmingDelete = false;
    refresh();
}

// No callback is passed, so the outcome reaches the panel only through the store's signals.
void AssistantPanelModel::turnOn()
{
    m_store.setConsent(true, false, {});
}

void AssistantPanelModel::toggleHistory()
{
    showSubview(m_subview == Subview::History ? Subview::NoSubview : Subview::History);
}

// Having no thread selected is what a new chat is, and the switch waits while a reply is being
// written.
void AssistantPanelModel::startNewChat()
{
    if (!m_store.isResponding())
        m_store.selectThread(std::nullopt);
}

void AssistantPanelModel::archiveConversation()
{
    if (const auto thread = m_store.threadId())
        m_store.setThreadArchived(*thread, true, {});
}

void AssistantPanelModel::deleteConversation()
{
    // Lowered before the store call, so a refresh set off by the deletion already shows the
    // confirmation closed. The call at the end covers a store that signals nothing.
    m_confirmingDelete = false;
    m_store.deleteSelectedThread();
    refresh();
}

void AssistantPanelModel::dismissError()
{
    m_store.clearError();
}

void AssistantPanelModel::setDraft(const QString &draft)
{
    // A field that writes back the value it was just given ends here, so binding both ways does
    // not loop.
    if (draft == m_draft)
        return;
    m_draft = draft;
    refresh();
}

void AssistantPanelModel::sendDraft()
{
    send(m_draft);
}

// Sends the trimmed text and empties the field at once, without waiting for the answer. If the
// store refuses and nothing new was typed meanwhile, the text comes back as typed, spaces
// included.
void AssistantPanelModel::send(const QString &draft)
{
    // A copy: the draft is cleared below, and a refused send gives back what was typed.
    const QString typed = draft;
    const QString sent = typed.trimmed();
    if (sent.isEmpty() || m_store.isResponding())
        return;
    // A send takes the view back to the bottom, even if the reader had scrolled up.
    m_followsBottom = true;
    m_draft.clear();
    refresh();
    // The field may still hand back what was sent a moment later.
    auto handle = m_timers.start(kDraftSettle, [this, sent] {
        // Compared without outer spaces, so an echo of "Hello " still counts as the "Hello" that
        // was sent. Anything else typed within the 250 milliseconds is left alone.
        if (m_draft.trimmed() == sent) {
            m_draft.clear();
            refresh();
        }
    });
    // Kept in a member because the timer lasts only as long as its handle, which the refusal below
    // uses to stop it.
    m_draftTimers.push_back(std::move(handle));
    QPointer<AssistantPanelModel> self(this);
    m_store.send(sent, m_page, [self, typed](bool ok) {
        // Nothing is given back if the panel is gone, the send worked, or the field holds new text
        // that the old draft would overwrite.
        if (!self || ok || !self->m_draft.isEmpty())
            return;
        // A refusal can come before the field's late echo is cleared: that clearing would take
        // back what is given back here.
        self->m_draftTimers.clear();
        self->m_draft = typed;
        self->refresh();
    });
}

void AssistantPanelModel::removeFocus()
{
    m_store.setFocus(std::nullopt);
}

void AssistantPanelModel::markRevealed(const QString &id)
{
    // The insert tells whether the id is new, so a view that reports the same reply twice causes
    // one refresh.
    if (m_revealed.insert(id.toStdString()).second)
        refresh();
}

// "/budget" goes through, while "budget" and "//budget" are ignored: two leading slashes begin a
// URL that names a host, not a path in the app.
void AssistantPanelModel::openPath(const QString &path)
{
    // Only in-app paths; the link opener hands them to the section navigator.
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QStringLiteral("//")))
        return;
    close();
    m_store.setPendingRoute(path);
}

void AssistantPanelModel::cancelReminder(const QString &id)
{
    // The same set that marks the row also stops a second request while the first is still open.
    if (!m_cancellingReminders.insert(id.toStdString()).second)
        return;
    refreshRows();
    QPointer<AssistantPanelModel> self(this);
    // The mark goes whether the cancelling worked or not. What the row says after that follows
    // from the reminder's status in the store.
    m_store.cancelReminder(id, [self, id](bool) {
        if (!self || !self->m_cancellingReminders.erase(id.toStdString()))
            return;
        self->refreshRows();
    });
}

// The rule weighs the present state, the distance from the bottom and whether the user did the
// moving. Scrolling reports come often, so a refresh follows only when the answer flips.
void AssistantPanelModel::scrolled(bool nearBottom, bool userMoved)
{
    const bool follows = transcript::followsBottom(m_followsBottom, nearBottom, userMoved);
    if (follows == m_followsBottom)
        return;
    m_followsBottom = follows;
    refresh();
}

} // namespace fenlark::assistant
