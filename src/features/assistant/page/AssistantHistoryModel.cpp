/*
 * Keeps a list of past conversations, recent or archived, searched and paged, and turns it into
 * rows under section headings. The scope, made of the query and the archived flag, decides what is
 * asked: reload() fetches the first page, loadMore() appends older ones, and both discard the rows
 * of an answer whose scope is no longer current. They end in refresh(), which rebuilds the display
 * rows from m_rows and the store's current thread, unread and responding state. m_listed mirrors
 * the ids in m_rows to keep out duplicates, while m_texts and m_kept hold finished texts between
 * rebuilds.
 */
#include "features/assistant/page/AssistantHistoryModel.h"

#include "features/assistant/rules/HistoryGrouping.h"
#include "features/assistant/store/AssistantStore.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <cmath>

namespace fenlark::assistant {

namespace {
struct AssistantHistoryModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantHistory)
};
constexpr int kPage = 20;
constexpr int kSearchPage = 50;
constexpr qsizetype kQueryCharacters = 100;
constexpr std::chrono::milliseconds kSearchPause{250};
} // namespace

// Falls back to the system clock when the dependencies bring none. The first load starts here, so
// m_list has to exist before reload(), whose answer is written into it.
AssistantHistoryModel::AssistantHistoryModel(Dependencies d, QObject *parent)
    : QObject(parent)
    , m_store(d.store)
    , m_timers(d.timers)
    , m_now(d.now ? std::move(d.now) : [] { return platform::systemClock()->nowUtc(); })
    , m_zone(std::move(d.zone))
    , m_done(std::move(d.done))
{
    using listmodel::field;
    using Row = AssistantHistoryRow;
    m_list = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>},
                                         {"isHeading", field<&Row::isHeading>},
                                         {"title", field<&Row::title>},
                                         {"time", field<&Row::time>},
                                         {"preview", field<&Row::preview>},
                                         {"isCurrent", field<&Row::isCurrent>},
                                         {"isUnread", field<&Row::isUnread>},
                                         {"isLast", field<&Row::isLast>},
                                         {"available", field<&Row::available>}},
        this);
    // These store changes affect only how rows are shown, so they rebuild from the rows in hand
    // without asking for the list again.
    connect(&m_store, &AssistantStore::threadIdChanged, this, &AssistantHistoryModel::refresh);
    connect(&m_store, &AssistantStore::unreadChanged, this, &AssistantHistoryModel::refresh);
    connect(&m_store, &AssistantStore::respondingChanged, this, &AssistantHistoryModel::refresh);
    reload();
}

AssistantHistoryModel::~AssistantHistoryModel() = default;

// Trimming comes before the cut, so leading spaces do not use up the 100 characters. m_search
// keeps the text as typed.
QString AssistantHistoryModel::query() const
{
    return m_search.trimmed().left(kQueryCharacters);
}

void AssistantHistoryModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    // The scope is compared across the edit, because an edit that leaves it equal needs the new
    // text signalled but no new load.
    const Scope before = scope();
    m_search = search;
    Q_EMIT changed();
    if (scope() == before)
        return;
    // A query waits for a pause in the typing; clearing it loads at once.
    if (query().isEmpty()) {
        // Drops a pause left from earlier typing, which would otherwise load a second time.
        m_searchPause.reset();
        reload();
        return;
    }
    // Each edit replaces the pause before it, so the load starts once the typing has rested for
    // 250 ms.
    m_searchPause = m_timers.start(kSearchPause, [this] { reload(); });
}

AssistantHistoryValues AssistantHistoryModel::values() const
{
    AssistantHistoryValues v;
    v.showsArchived = m_showsArchived;
    v.searchPrompt = m_showsArchived ? AssistantHistoryModelTexts::tr("Search archived")
                                     : AssistantHistoryModelTexts::tr("Search conversations");
    // No rows and no failure means the first answer is still awaited. An empty result counts as
    // loaded, because m_rows then holds an empty list.
    v.isLoading = !m_rows && !m_loadFailed;
    v.loadFailed = m_loadFailed;
    if (!query().isEmpty())
        v.emptyText = AssistantHistoryModelTexts::tr("No conversations match that.");
    else if (m_showsArchived)
        v.emptyText = AssistantHistoryModelTexts::tr("Nothing archived. Right-click a conversation to archive it.");
    else
        v.emptyText = AssistantHistoryModelTexts::tr("No conversations yet. Ask a question to start one.");
    v.showsMore = m_hasMore && query().isEmpty();
    v.moreLabel = m_isLoadingMore ? AssistantHistoryModelTexts::tr("Loading\u2026") : AssistantHistoryModelTexts::tr("Show older");
    v.busyNote = m_store.isResponding();
    v.deletingTitle = m_deleting ? QString::fromStdString(m_deleting->title) : QString();
    return v;
}

// The rows are cleared before refresh(), so the old list disappears and the loading state shows
// while reload() waits. setSearch() does not pass through here, so earlier rows stay up until a
// search is answered.
void AssistantHistoryModel::scopeChanged()
{
    m_rows.reset();
    m_listed.clear();
    m_texts.clear();
    m_loadFailed = false;
    m_cursor.reset();
    m_hasMore = false;
    refresh();
    reload();
}

void AssistantHistoryModel::showRecent()
{
    if (!m_showsArchived)
        return;
    m_showsArchived = false;
    scopeChanged();
}

void AssistantHistoryModel::showArchived()
{
    if (m_showsArchived)
        return;
    m_showsArchived = true;
    scopeChanged();
}

void AssistantHistoryModel::reload()
{
    const Scope asked = scope();
    QPointer<AssistantHistoryModel> self(this);
    m_store.listThreads(asked.query.isEmpty() ? kPage : kSearchPage, std::nullopt,
                        asked.query.isEmpty() ? std::nullopt : std::optional<QString>(asked.query), asked.archived,
                        [self, asked](std::optional<std::vector<AssistantThreadRow>> page) {
                            // An answer for a scope no longer shown is dropped.
                            if (!self || self->scope() != asked)
                                return;
                            // A failed reload keeps the rows already listed; the failure is shown
                            // only when there are none to keep.
                            if (!page) {
                                if (!self->m_rows)
                                    self->m_loadFailed = true;
                                self->refresh();
                                return;
                            }
                            // The next page starts from the time of the last row, taken from the
                            // page as it came, before uniqueRows() is applied.
                            self->m_cursor = page->empty() ? std::nullopt : std::optional<double>(page->back().lastMessageAt);
                            // A full page of 20 suggests there are more. With exactly 20 threads
                            // the button still shows, and the next call brings an empty page,
                            // which clears both the cursor and the button. A search gets a single
                            // page of up to 50.
                            self->m_hasMore = asked.query.isEmpty() && page->size() == static_cast<std::size_t>(kPage);
                            self->m_rows = history::uniqueRows(*page);
                            self->m_listed.clear();
                            for (const AssistantThreadRow &row : *self->m_rows)
                                self->m_listed.insert(row.threadId);
                            self->m_loadFailed = false;
                            self->refresh();
                        });
}

void AssistantHistoryModel::loadMore()
{
    if (!m_cursor || m_isLoadingMore || !query().isEmpty())
        return;
    const Scope asked = scope();
    m_isLoadingMore = true;
    Q_EMIT changed();
    QPointer<AssistantHistoryModel> self(this);
    m_store.listThreads(kPage, m_cursor, std::nullopt, asked.archived,
                        [self, asked](std::optional<std::vector<AssistantThreadRow>> page) {
                            if (!self)
                                return;
                            // Cleared before the scopes are compared, since an answer for another
                            // scope must still let the next page be asked for.
                            self->m_isLoadingMore = false;
                            // After a failure the cursor and m_hasMore stay as they were, so the
                            // same page can be asked for again.
                            if (page && self->scope() == asked) {
                                self->m_cursor = page->empty() ? std::nullopt : std::optional<double>(page->back().lastMessageAt);
                                self->m_hasMore = page->size() == static_cast<std::size_t>(kPage);
                                // A thread listed already keeps its first place.
                                if (!self->m_rows)
                                    self->m_rows.emplace();
                                // insert().second is false for an id already listed, so a thread
                                // found on two pages is added once.
                                for (AssistantThreadRow &row : *page)
                                    if (self->m_listed.insert(row.threadId).second)
                                        self->m_rows->push_back(std::move(row));
                            }
                            self->refresh();
                        });
}

// Choosing the thread that is already open skips the store but still calls m_done.
void AssistantHistoryModel::open(const QString &threadId)
{
    if (m_store.threadId() != threadId)
        m_store.openThread(threadId);
    if (m_done)
        m_done();
}

// The id must leave m_listed too, or a later page that holds the thread would skip it.
void AssistantHistoryModel::removeThread(const QString &threadId)
{
    if (!m_rows)
        return;
    const std::string id = threadId.toStdString();
    std::erase_if(*m_rows, [&id](const AssistantThreadRow &row) { return row.threadId == id; });
    m_listed.erase(id);
    m_texts.erase(id);
    refresh();
}

// The list shows one side of the archive at a time, so a thread moved either way leaves it, and
// only once the store reports success.
void AssistantHistoryModel::setArchived(const QString &threadId, bool archived)
{
    QPointer<AssistantHistoryModel> self(this);
    m_store.setThreadArchived(threadId, archived, [self, threadId](bool ok) {
        if (self && ok)
            self->removeThread(threadId);
    });
}

// Keeps a copy of the row, so the title in the question survives a reload. Nothing happens while a
// reply is in progress, and an id that is not listed leaves m_deleting as it was.
void AssistantHistoryModel::askToDelete(const QString &threadId)
{
    if (!m_rows || m_store.isResponding())
        return;
    for (const AssistantThreadRow &row : *m_rows)
        if (QString::fromStdString(row.threadId) == threadId)
            m_deleting = row;
    Q_EMIT changed();
}

void AssistantHistoryModel::confirmDelete()
{
    if (!m_deleting)
        return;
    // Copied out first, as the reset below destroys the row that holds the id.
    const QString threadId = QString::fromStdString(m_deleting->threadId);
    m_deleting.reset();
    Q_EMIT changed();
    QPointer<AssistantHistoryModel> self(this);
    m_store.deleteThread(threadId, [self, threadId](bool ok) {
        if (self && ok)
            self->removeThread(threadId);
    });
}

void AssistantHistoryModel::cancelDelete()
{
    if (!m_deleting)
        return;
    m_deleting.reset();
    Q_EMIT changed();
}

void AssistantHistoryModel::refresh()
{
    std::vector<AssistantHistoryRow> rows;
    if (m_rows) {
        const QDateTime now = m_now();
        const bool busy = m_store.isResponding();
        const auto &unread = m_store.unread();
        const QDate today = now.toTimeZone(m_zone).date();
        const QString locale = QLocale().name();
        // Section titles and kept times are relative to today and may follow the locale, so a new
        // day in m_zone or another locale empties the cache. m_texts depends on neither and stays.
        if (today != m_keptDay || locale != m_keptLocale) {
            m_kept.clear();
            m_keptDay = today;
            m_keptLocale = locale;
        }
        const auto keptFor = [&](double at) -> KeptTexts * {
            // NaN does not equal itself, so as a map key it would not be found again; times that
            // are not finite are worked out on each call.
            if (!std::isfinite(at))
                return nullptr;
            // try_emplace() adds an entry only for a new time, so threads with the same time share
            // one section title.
            auto [it, made] = m_kept.try_emplace(at);
            if (made)
                it->second.section = history::sectionTitle(at, now, m_zone);
            return &it->second;
        };
        const auto sectionOf = [&](const AssistantThreadRow &thread) {
            const KeptTexts *kept = keptFor(thread.lastMessageAt);
            return kept ? kept->section : history::sectionTitle(thread.lastMessageAt, now, m_zone);
        };
        // Within a day the time counts minutes and hours from now; after that only the day.
        const auto timeOf = [&](double at) {
            KeptTexts *kept = keptFor(at);
            // An age of 30 minutes is 1,800,000 ms, below the 86,400,000 of a day, so its text is
            // made afresh; at two days, 172,800,000 ms, it is kept. A time ahead of now gives a
            // negative age and is made afresh too.
            if (!kept || !(static_cast<double>(now.toMSecsSinceEpoch()) - at >= 86'400'000.0))
                return history::relativeTime(at, now, m_zone);
            if (!kept->time)
                kept->time = history::relativeTime(at, now, m_zone);
            return *kept->time;
        };
        const auto textsOf = [&](const AssistantThreadRow &thread) -> const RowTexts & {
            RowTexts &texts = m_texts[thread.threadId];
            static const std::string none;
            const std::string &preview = thread.preview ? *thread.preview : none;
            // A new entry has an empty key, which forces the first conversion; later only a
            // changed title or preview does.
            if (texts.key.isEmpty() || texts.title != thread.title || texts.preview != preview) {
                texts.title = thread.title;
                texts.preview = preview;
                texts.key = QString::fromStdString(thread.threadId);
                texts.titleText = QString::fromStdString(thread.title);
                // A preview equal to the title is left blank, so the row does not say the same
                // thing twice.
                texts.previewText = thread.preview && *thread.preview != thread.title ? QString::fromStdString(*thread.preview) : QString();
            }
            return texts;
        };
        const auto sections = history::sectionPositions(*m_rows, sectionOf);
        rows.reserve(m_rows->size() + sections.size());
        const std::optional<QString> current = m_store.threadId();
        for (const auto &[title, positions] : sections) {
            // The prefix sets a heading's key apart from the thread ids, which are used as keys
            // unchanged.
            rows.push_back({QStringLiteral("heading:") + title, true, title, {}, {}, false, false, false, true});
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const AssistantThreadRow &thread = (*m_rows)[positions[i]];
                const RowTexts &texts = textsOf(thread);
                AssistantHistoryRow row;
                row.key = texts.key;
                row.title = texts.titleText;
                // With no thread open, current holds no value and matches no row.
                row.isCurrent = current == row.key;
                row.time = row.isCurrent ? AssistantHistoryModelTexts::tr("Current") : timeOf(thread.lastMessageAt);
                row.preview = texts.previewText;
                row.isUnread = unread && std::find(unread->threadIds.begin(), unread->threadIds.end(), thread.threadId)
                                             != unread->threadIds.end();
                row.isLast = i + 1 == positions.size();
                // While a reply is in progress, only the current conversation stays available.
                row.available = !busy || row.isCurrent;
                rows.push_back(std::move(row));
            }
        }
    }
    // Runs without rows as well, so a change of scope empties the shown list.
    m_list->setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::assistant
