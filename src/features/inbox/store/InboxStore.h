#pragma once

#include "backend/facade/StoreFeeds.h"
#include "features/inbox/records/AccrualList.h"
#include "features/inbox/records/AccrualReleaseSuggestion.h"
#include "features/inbox/records/InferredAccrual.h"
#include "features/inbox/records/SecondLookList.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::household {
class HouseholdAccess;
}

namespace fenlark::inbox {

// Keeps the inbox's set-aside feeds live (release suggestions, set-asides inferred from history,
// the household's set-asides with their posting flag, the month's second look) and books due
// set-aside contributions by itself, one request at a time, only for a member who may write (and
// once the access says so). A failed feed keeps its last value
// and is retried by the facade's named retry service. One per household; main thread only.
class InboxStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(bool isPosting READ isPosting NOTIFY isPostingChanged FINAL)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    enum class Feed { Releases, Inferred, Accruals, SecondLook };
    static constexpr std::array<const char *, 4> feedNames{"releases", "inferred", "accruals", "secondLook"};
    static constexpr const char *kEnsurePosted = "accruals:ensureAccrualsPosted";

    struct Dependencies
    {
        // The clock of the current month; none: the system clock.
        Clock now = {};
        // The member's access; none: the store posts whenever the set-asides ask.
        household::HouseholdAccess *access = nullptr;
    };

    explicit InboxStore(QObject *parent = nullptr);
    explicit InboxStore(Dependencies dependencies, QObject *parent = nullptr);
    ~InboxStore() override;

    // Binds the backend (held weakly) every time; while no feed is held, also takes today's
    // month and subscribes the four feeds. The page calls it each time it is shown.
    void start(backend::BackendCalls *backend);
    // Follows a change of month (the second look again) and subscribes every failed feed again.
    void refresh();
    // (Re)subscribes the feed of that name; other names are ignored. Nothing without a backend.
    void subscribeFeed(std::string_view name);

    const std::optional<std::vector<AccrualReleaseSuggestion>> &releases() const { return m_releases; }
    const std::optional<std::vector<InferredAccrual>> &inferred() const { return m_inferred; }
    const std::optional<AccrualList> &accruals() const { return m_accruals; }
    const std::optional<SecondLookList> &secondLook() const { return m_secondLook; }
    bool isPosting() const { return m_isPosting; }
    // The month key the second look is asked for; empty until the first start or refresh.
    const std::string &month() const { return m_month; }
    bool isSubscribed(Feed feed) const;
    bool hasFailed(Feed feed) const { return m_failed.count(feed) > 0; }

Q_SIGNALS:
    void releasesChanged();
    void inferredChanged();
    void accrualsChanged();
    void secondLookChanged();
    void isPostingChanged();

private:
    void subscribe(Feed feed);
    void receiveAccruals(AccrualList list);
    void ensureAccrualsPosted();
    void postIfAsked();
    bool mayPost() const;
    void feedFailed(Feed feed, const rx::Completion<realtime::ClientError> &completion);
    void setPosting(bool posting);
    std::string currentMonth() const;

    Clock m_now;
    // One per feed, each bound to the same backend: replacing a feed retires what its older
    // subscription still delivers.
    std::array<backend::StoreFeeds, 4> m_feeds;
    std::set<Feed> m_failed;
    std::string m_month;
    std::optional<std::vector<AccrualReleaseSuggestion>> m_releases;
    std::optional<std::vector<InferredAccrual>> m_inferred;
    std::optional<AccrualList> m_accruals;
    std::optional<SecondLookList> m_secondLook;
    bool m_isPosting = false;
    // The last set-aside list asked for a posting not sent yet.
    bool m_postingAsked = false;
    QPointer<household::HouseholdAccess> m_access;
    rx::Cancellable m_posting;
};

} // namespace fenlark::inbox
