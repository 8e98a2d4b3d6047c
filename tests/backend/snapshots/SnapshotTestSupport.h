#pragma once

#include "../TransactionRows.h"

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecordFields.h"
#include "backend/records/TransactionSummary.h"
#include "backend/snapshots/OfflineSnapshotCache.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::snapshots::testing {

// A record whose query may answer null, declared here for the tests.
struct Draft
{
    std::string id;
    double amount = 0;

    bool operator==(const Draft &) const = default;

    template<class R = Draft>
    static constexpr auto jsonFields()
    {
        return records::fieldList(records::required("_id", &R::id), records::required("amount", &R::amount));
    }
};

inline records::TransactionSummary summary(double income, std::int64_t count = 1)
{
    records::TransactionSummary value;
    value.totalIncome = income;
    value.totalExpenses = 10;
    value.netChange = income - 10;
    value.transactionCount = count;
    return value;
}

inline records::BudgetTransaction transaction(std::string id, std::string date, double amount = -12.5)
{
    records::BudgetTransaction row = fenlark::testing::expenseRow(std::move(id), std::move(date), amount, "CORNER MARKET");
    row.account.edit().id = "acc_1";
    row.account.edit().name = "Everyday";
    row.category.edit().id = "cat_1";
    row.category.edit().name = "Groceries";
    row.category.edit().type = "Expense";
    row.category.edit().isActive = true;
    return row;
}

inline std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void putFile(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The outcome of a read whose completion ran with `value`, or with nothing.
template<class T>
std::optional<std::optional<T>> delivered(T value)
{
    return std::optional<std::optional<T>>(std::optional<T>(std::move(value)));
}

template<class T>
std::optional<std::optional<T>> deliveredNothing()
{
    return std::optional<std::optional<T>>(std::optional<T>());
}

// A cache on a folder and settings file of its own, removed afterwards.
class CacheHarness
{
public:
    CacheHarness()
        : settings(std::make_shared<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))
    {
        reopen();
    }

    // A new cache on the same folder and settings, as after a restart.
    void reopen()
    {
        cache.reset();
        cache = std::make_shared<OfflineSnapshotCache>(settings, folder());
    }

    QString folder() const { return dir.filePath(QStringLiteral("OfflineSnapshots")); }
    std::string path(const std::string &key) const { return cache->filePath(key); }

    // Lets every queued file job run and every delivery it posted reach the main thread.
    void settle() const
    {
        cache->newestSnapshotDateAfterQueuedWork();
        QCoreApplication::processEvents();
    }

    // The outcome of one disk read: no value when the completion never ran.
    template<class T>
    std::optional<std::optional<T>> readNow(const std::string &key)
    {
        std::optional<std::optional<T>> outcome;
        cache->read<T>(key, [&outcome](std::optional<T> value) { outcome = std::move(value); });
        settle();
        return outcome;
    }

    QTemporaryDir dir;
    std::shared_ptr<QSettings> settings;
    std::shared_ptr<OfflineSnapshotCache> cache;
};

} // namespace fenlark::snapshots::testing
