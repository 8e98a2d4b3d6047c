#pragma once

#include "features/assistant/records/AssistantLists.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"
#include "ui/page/SectionValue.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::assistant {

class AssistantStore;

// One line of the history: a section heading or a conversation.
struct AssistantHistoryRow
{
    QString key;
    bool isHeading = false;
    QString title;
    QString time;
    QString preview;
    bool isCurrent = false;
    bool isUnread = false;
    bool isLast = false;
    bool available = true;
    bool operator==(const AssistantHistoryRow &) const = default;
};

struct AssistantHistoryValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, showsArchived);
    FENLARK_VALUE(QString, searchPrompt);
    FENLARK_VALUE(bool, isLoading);
    FENLARK_VALUE(bool, loadFailed);
    FENLARK_VALUE(QString, emptyText);
    // Older conversations to page in; never while searching.
    FENLARK_VALUE(bool, showsMore);
    FENLARK_VALUE(QString, moreLabel);
    // An answer is still being written: archiving and deleting wait for it.
    FENLARK_VALUE(bool, busyNote);
    // The conversation the delete confirmation names; empty without one.
    FENLARK_VALUE(QString, deletingTitle);
    bool operator==(const AssistantHistoryValues &) const = default;
};

// The conversation history: recent or archived, searched after a pause, grouped by day and
// month, paged backwards, with archive, restore and delete. Answers for a scope no longer shown
// are dropped.
class AssistantHistoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantHistoryValues values READ values NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    struct Dependencies
    {
        AssistantStore &store;
        realtime::TimerSource &timers;
        std::function<QDateTime()> now;
        QTimeZone zone = QTimeZone::systemTimeZone();
        // Leaves the history for the conversation.
        std::function<void()> done;
    };

    explicit AssistantHistoryModel(Dependencies dependencies, QObject *parent = nullptr);
    ~AssistantHistoryModel() override;

    QString search() const { return m_search; }
    void setSearch(const QString &search);
    AssistantHistoryValues values() const;
    listmodel::KeyedListModel *rows() const { return m_list.get(); }
    const std::optional<std::vector<AssistantThreadRow>> &threads() const { return m_rows; }

    Q_INVOKABLE void showRecent();
    Q_INVOKABLE void showArchived();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void open(const QString &threadId);
    Q_INVOKABLE void setArchived(const QString &threadId, bool archived);
    Q_INVOKABLE void askToDelete(const QString &threadId);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();

Q_SIGNALS:
    void changed();

private:
    struct Scope
    {
        QString query;
        bool archived = false;
        bool operator==(const Scope &) const = default;
    };
    QString query() const;
    Scope scope() const { return {query(), m_showsArchived}; }
    void scopeChanged();
    void removeThread(const QString &threadId);
    void refresh();

    AssistantStore &m_store;
    realtime::TimerSource &m_timers;
    std::function<QDateTime()> m_now;
    QTimeZone m_zone;
    std::function<void()> m_done;
    QString m_search;
    bool m_showsArchived = false;
    std::optional<Scope> m_loadedScope;
    std::optional<std::vector<AssistantThreadRow>> m_rows;
    bool m_loadFailed = false;
    std::optional<double> m_cursor;
    bool m_hasMore = false;
    bool m_isLoadingMore = false;
    std::optional<AssistantThreadRow> m_deleting;
    std::unique_ptr<realtime::TimerSource::Handle> m_searchPause;
    // A row's heading, and its time once it is a day old, depend only on the day and the
    // locale: kept by the row's time, as each page of a long history lays out every row again.
    struct KeptTexts
    {
        QString section;
        std::optional<QString> time;
    };
    QDate m_keptDay;
    QString m_keptLocale;
    std::unordered_map<double, KeptTexts> m_kept;
    // The threads listed, and each one's texts as the list shows them, made once per thread and
    // made again only when its title or preview changes: a long history lays out every row again
    // with each page.
    std::unordered_set<std::string> m_listed;
    struct RowTexts
    {
        std::string title, preview;
        QString key, titleText, previewText;
    };
    std::unordered_map<std::string, RowTexts> m_texts;
    std::unique_ptr<listmodel::KeyedList<AssistantHistoryRow>> m_list;
};

} // namespace fenlark::assistant
