#pragma once

#include "backend/records/UpcomingRecurringPage.h"

#include <QObject>

#include <optional>

namespace fenlark::savings {

// What the savings page reads of the household's upcoming recurring items (its payday note): the
// items, absent until first delivered, whether the feed failed, and its start and restart. The
// dashboard's insights store implements it. Main thread only.
class UpcomingFeed : public QObject
{
    Q_OBJECT

public:
    explicit UpcomingFeed(QObject *parent = nullptr);
    ~UpcomingFeed() override;

    virtual const std::optional<records::UpcomingRecurringPage> &upcoming() const = 0;
    virtual bool hasFailed() const = 0;
    // Opens the feeds unless they are open.
    virtual void start() = 0;
    // Forgets failures and pending retries and opens the feeds again.
    virtual void restart() = 0;

Q_SIGNALS:
    void upcomingChanged();
    void hasFailedChanged();
};

} // namespace fenlark::savings
