#pragma once

#include "backend/facade/StoreFeeds.h"
#include "backend/records/BudgetTag.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/transactions/records/BulkCategoryUpdateResult.h"
#include "features/transactions/records/BulkTransferResult.h"
#include "features/transactions/records/BulkTransferUndoResult.h"
#include "features/transactions/records/TransactionRowMeta.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::records {
struct BudgetCategory;
}

namespace fenlark::transactions {

// What a filter store is built from; the facade is held weakly.
struct TransactionsFilterStoreDependencies
{
    backend::BackendSession *facade = nullptr;
    // The gate every write goes through.
    household::HouseholdWrites writes = {};
};

// One per signed-in household: the live tag list, the meta of the household's transactions
// (tag ids, transfer flag, linked transaction; loaded in pages of 200, at most 25 pages), and
// the bulk category and transfer changes with the undo. A running meta load ends when the
// store is released or reset; the bulk calls bring every loaded copy of their rows up to date
// before their caller hears. Main thread only.
class TransactionsFilterStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY tagsChanged FINAL)
    Q_PROPERTY(QString tagsErrorMessage READ tagsErrorText NOTIFY tagsErrorMessageChanged FINAL)
    Q_PROPERTY(bool metaIsLoading READ metaIsLoading NOTIFY metaIsLoadingChanged FINAL)
    Q_PROPERTY(QString metaErrorMessage READ metaErrorText NOTIFY metaErrorMessageChanged FINAL)

public:
    static constexpr int kMetaPageSize = 200;
    static constexpr int kMetaPageLimit = 25;

    using Dependencies = TransactionsFilterStoreDependencies;
    using ClientError = realtime::ClientError;

    explicit TransactionsFilterStore(Dependencies dependencies = {}, QObject *parent = nullptr);
    ~TransactionsFilterStore() override;

    // Opens the live tag list; the callers start a store only while it has none.
    void subscribeTags();
    bool hasTagSubscription() const { return m_tagFeeds.isOpen(); }
    // Starts a full meta load unless one is running.
    void loadMeta();
    // Ends a running meta load and starts a full one: after a change the running one may miss.
    void reloadMeta();
    // A new scope: every feed and load ended, every value dropped.
    void reset();

    const std::optional<std::vector<records::BudgetTag>> &tags() const { return m_tags; }
    bool hasTags() const { return m_tags.has_value(); }
    // The backend's words for a failure, or these when it gave none.
    static QString tagsFailedText() { return tr("Couldn't load tags."); }
    static QString metaFailedText() { return tr("Couldn't load tag data."); }

    const std::optional<QString> &tagsErrorMessage() const { return m_tagsErrorMessage; }
    // Replaced whole by each successful load; shared so that lists can hold it cheaply.
    const std::shared_ptr<const TransactionMetaMap> &metaByTransactionId() const { return m_meta; }
    bool metaIsLoading() const { return m_metaIsLoading; }
    const std::optional<QString> &metaErrorMessage() const { return m_metaErrorMessage; }
    QString tagsErrorText() const { return m_tagsErrorMessage.value_or(QString()); }
    QString metaErrorText() const { return m_metaErrorMessage.value_or(QString()); }

    // The tags of one transaction in the order of its meta's tag ids; unknown ids skipped.
    std::vector<records::BudgetTag> tagsForTransaction(std::string_view transactionId) const;

    // Gives `category` to the rows; then every loaded copy of each requested row that may take
    // a category (not a transfer) gets it, whether or not a list still shows it. When the
    // backend skipped rows of sealed months the history is reloaded instead.
    rx::Publisher<BulkCategoryUpdateResult, ClientError> bulkUpdateCategory(const std::vector<std::string> &transactionIds,
                                                                            const records::BudgetCategory &category);
    // Both reload the history and the meta once the backend has answered.
    rx::Publisher<BulkTransferResult, ClientError> bulkMarkAsTransfer(const std::vector<std::string> &transactionIds);
    rx::Publisher<BulkTransferUndoResult, ClientError> undoBulkMarkAsTransfer(const std::string &actionId);
    // One row's category, through the session, which patches its loaded copies once accepted.
    rx::Publisher<std::string, ClientError> updateRowCategory(const std::string &transactionId, const std::string &categoryId);

Q_SIGNALS:
    void tagsChanged();
    void tagsErrorMessageChanged();
    void metaChanged();
    void metaIsLoadingChanged();
    void metaErrorMessageChanged();

private:
    struct MetaLoad;
    void fetchMetaPage(std::shared_ptr<MetaLoad> load, std::optional<std::string> cursor);
    void buildMeta(std::shared_ptr<MetaLoad> load);
    void metaFailed(std::uint64_t generation, const QString &text);
    void endMetaLoad();
    void setMetaIsLoading(bool value);
    std::vector<std::string> eligibleLoadedIds(const std::vector<std::string> &transactionIds) const;
    void refreshAfterTransferChange();

    backend::BackendSession *facade() const;

    backend::StoreFeeds m_tagFeeds;
    household::HouseholdWrites m_writes;
    std::optional<std::vector<records::BudgetTag>> m_tags;
    std::optional<QString> m_tagsErrorMessage;
    std::shared_ptr<const TransactionMetaMap> m_meta;
    bool m_metaIsLoading = false;
    std::optional<QString> m_metaErrorMessage;
    rx::Cancellable m_metaTask;
    bool m_metaRunning = false;
    std::uint64_t m_metaGeneration = 0;
};

} // namespace fenlark::transactions
