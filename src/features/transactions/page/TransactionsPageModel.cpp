#include "features/transactions/page/TransactionsPageModel.h"

#include "features/transactions/bulk/BulkActions.h"
#include "features/transactions/bulk/BulkSelection.h"
#include "features/transactions/bulk/BulkTexts.h"
#include "features/transactions/page/FeedListModel.h"
#include "features/transactions/page/TransactionsWidth.h"
#include "features/transactions/views/CategoryPickerModel.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QLocale>

#include <map>

namespace fenlark::transactions {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TransactionsPage", text);
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// The picker's groups: categories under their group's name in the order the groups are
// listed, then those without a known group under "Other".
std::vector<PickerGroup> pickerGroups(const std::vector<records::BudgetCategory> &categories,
                                      const std::vector<records::BudgetCategoryGroup> &groups)
{
    std::vector<PickerGroup> result;
    std::map<std::string, std::size_t> indexOf;
    for (const records::BudgetCategoryGroup &group : groups) {
        indexOf.emplace(group.id.str(), result.size());
        result.push_back({QString::fromUtf8(group.id.view()), QString::fromUtf8(group.name.view()), {}});
    }
    PickerGroup other{QStringLiteral("other"), tr("Other"), {}};
    for (const records::BudgetCategory &category : categories) {
        const auto found = category.categoryGroupId ? indexOf.find(category.categoryGroupId->str()) : indexOf.end();
        if (found == indexOf.end())
            other.categories.push_back(category);
        else
            result[found->second].categories.push_back(category);
    }
    std::vector<PickerGroup> kept;
    for (PickerGroup &group : result)
        if (!group.categories.empty())
            kept.push_back(std::move(group));
    if (!other.categories.empty())
        kept.push_back(std::move(other));
    return kept;
}

} // namespace

TransactionsPageModel::TransactionsPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_feed(new FeedListModel(this))
    , m_layout(new RowLayoutModel(this))
{
}

TransactionsPageModel::~TransactionsPageModel()
{
    *m_alive = false;
}

void TransactionsPageModel::setPageWidth(double width)
{
    const double stored = quantisedPageWidth(width);
    if (stored == m_pageWidth)
        return;
    m_pageWidth = stored;
    Q_EMIT pageWidthChanged();
}

int TransactionsPageModel::searchFieldWidth() const
{
    return transactions::searchFieldWidth(m_pageWidth);
}

void TransactionsPageModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
    Q_EMIT narrowingChanged();
    refreshFeed();
    if (m_deps.search)
        m_deps.search(text.trimmed().toStdString());
}

bool TransactionsPageModel::hasActiveFilters() const
{
    return isSearchActive() || m_typeScope != QLatin1String("All")
        || (m_deps.activeFilterCount && m_deps.activeFilterCount() > 0);
}

void TransactionsPageModel::setTypeScope(const QString &rawValue)
{
    if (rawValue == m_typeScope)
        return;
    m_typeScope = rawValue;
    Q_EMIT narrowingChanged();
    refreshFeed();
}

void TransactionsPageModel::refreshFeed()
{
    if (m_deps.buildFeed) {
        FeedView next = m_deps.buildFeed();
        if (!(next == m_feedView)) {
            m_feedView = std::move(next);
            m_feed->setFeed(m_feedView);
        }
    }
    const bool all = bulk::allSelected(m_selected, m_feedView.selectableIds);
    if (all != m_allVisibleSelected) {
        m_allVisibleSelected = all;
        Q_EMIT bulkChanged();
    }
    refreshSurround();
}

void TransactionsPageModel::refreshSurround()
{
    if (m_deps.surround)
        m_surround = m_deps.surround();
    const Surround &s = m_surround;
    const bool searching = isSearchActive();
    const bool resultsMatchTerm = s.searchResultsTerm == m_searchText.trimmed().toStdString();

    Content content = Content::Rows;
    QString contentText;
    if (m_feedView.visibleCount == 0) {
        if (s.historyIsEmpty && s.historyIsLoading) {
            content = Content::Skeleton;
        } else if (s.filterFetchInProgress && !searching) {
            content = Content::Placeholder;
        } else if (searching && (s.searchInProgress || s.filterFetchInProgress)) {
            content = Content::Message;
            contentText = tr("Searching your full history...");
        } else if (searching && resultsMatchTerm && s.truncationNote) {
            content = Content::Message;
            contentText = tr("No matches in the transactions searched (") + *s.truncationNote + QStringLiteral(").");
        } else {
            content = Content::NoResults;
            contentText = tr("No transactions match your filters.");
        }
    }

    Footer footer = Footer::NoFooter;
    QString footerText;
    if (m_feedView.visibleCount > 0) {
        if (searching) {
            if (s.searchInProgress) {
                footer = Footer::Progress;
                footerText = tr("Searching your full history...");
            }
        } else if (s.historyIsLoading) {
            footer = Footer::Progress;
            footerText = tr("Loading more transactions...");
        } else if (s.canLoadMore && s.pagingFailed) {
            footer = Footer::PagingFailed;
        } else if (s.canLoadMore) {
            footer = Footer::Sentinel;
        } else if (!s.historyIsEmpty) {
            footer = Footer::EndOfList;
            footerText = tr("All transactions loaded");
        }
    }
    const bool offline = s.isOffline && (s.hasStartDate || searching) && s.canLoadMore;

    m_content = content;
    m_contentText = contentText;
    m_footer = footer;
    m_footerText = footerText;
    m_showsOfflineNote = offline;
    Q_EMIT surroundChanged();
}

void TransactionsPageModel::setOpenQuestions(const std::set<std::string> &ids)
{
    m_feed->setOpenQuestions(ids);
}

QString TransactionsPageModel::searchSummaryText() const
{
    const auto count = static_cast<qint64>(m_feedView.visibleCount);
    return QLocale().toString(count) + (count == 1 ? tr(" transaction in search") : tr(" transactions in search"));
}

QString TransactionsPageModel::searchSecondaryText() const
{
    if (m_surround.searchInProgress)
        return tr("so far, searching older\u2026");
    const bool resultsMatchTerm = m_surround.searchResultsTerm == m_searchText.trimmed().toStdString();
    if (resultsMatchTerm && m_surround.truncationNote)
        return QStringLiteral("(") + *m_surround.truncationNote + QStringLiteral(")");
    return {};
}

QString TransactionsPageModel::searchTotalText() const
{
    return ui::MoneyText::full(m_feedView.visibleTotal);
}

QVariantMap TransactionsPageModel::monthHeader(const QString &monthId) const
{
    const std::string id = monthId.toStdString();
    for (const FeedMonth &month : m_feedView.months) {
        if (month.id != id)
            continue;
        return {{QStringLiteral("label"), month.label},
                {QStringLiteral("incomeText"), ui::MoneyText::full(month.income)},
                {QStringLiteral("outflowText"), ui::MoneyText::full(month.outflow)},
                {QStringLiteral("scopeNote"), month.scopeNote},
                {QStringLiteral("netText"), ui::MoneyText::full(month.net)}};
    }
    return {{QStringLiteral("label"), QString()},      {QStringLiteral("incomeText"), QString()},
            {QStringLiteral("outflowText"), QString()}, {QStringLiteral("scopeNote"), QString()},
            {QStringLiteral("netText"), QString()}};
}

bool TransactionsPageModel::isSelectable(const std::string &rowId) const
{
    const FeedRow *row = m_feedView.row(rowId);
    return row && !row->isLinked;
}

void TransactionsPageModel::titleClicked(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    if (m_isBulkMode && isSelectable(id))
        toggle(id);
    else if (m_deps.openTransaction)
        m_deps.openTransaction(id);
}

void TransactionsPageModel::rowClicked(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    if (m_isBulkMode && isSelectable(id))
        toggle(id);
}

bool TransactionsPageModel::chipClicked(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    if (m_isBulkMode) {
        if (isSelectable(id))
            toggle(id);
        return false;
    }
    const FeedRow *row = m_feedView.row(id);
    return row && !row->isSplit && !row->isTransfer && !row->pills.empty();
}

std::vector<records::BudgetCategory> TransactionsPageModel::categories() const
{
    return m_deps.categories ? m_deps.categories() : std::vector<records::BudgetCategory>{};
}

CategoryPickerModel *TransactionsPageModel::makeRowPicker(const QString &rowId, QObject *owner)
{
    const std::string id = rowId.toStdString();
    const FeedRow *row = m_feedView.row(id);
    if (!row)
        return nullptr;
    const auto candidates = bulk::categoriesInScope(bulk::assignableCategories(categories()),
                                                    bulk::scopeForTypes({row->type}));
    auto *picker = new CategoryPickerModel(
        pickerGroups(candidates, m_deps.categoryGroups ? m_deps.categoryGroups() : std::vector<records::BudgetCategoryGroup>{}),
        {256, fromStd(row->categoryId), {}, false}, owner);
    QPointer<TransactionsPageModel> self(this);
    connect(picker, &CategoryPickerModel::categorySelected, this, [self, id](const QString &categoryId) {
        if (self)
            self->assignCategory(id, categoryId.toStdString());
    });
    return picker;
}

CategoryPickerModel *TransactionsPageModel::makeBulkPicker(QObject *owner)
{
    auto *picker = new CategoryPickerModel(
        pickerGroups(bulkCategoryCandidates(),
                     m_deps.categoryGroups ? m_deps.categoryGroups() : std::vector<records::BudgetCategoryGroup>{}),
        {352, fromStd(m_bulkCategoryId.value_or(std::string())), {}, false}, owner);
    QPointer<TransactionsPageModel> self(this);
    connect(picker, &CategoryPickerModel::categorySelected, this, [self](const QString &categoryId) {
        if (self)
            self->chooseBulkCategory(categoryId.toStdString());
    });
    return picker;
}

void TransactionsPageModel::assignCategory(const std::string &rowId, const std::string &categoryId)
{
    const FeedRow *row = m_feedView.row(rowId);
    if (!row || row->categoryId == categoryId || !m_deps.actions)
        return;
    std::optional<records::BudgetCategory> category;
    for (const records::BudgetCategory &candidate : categories())
        if (candidate.id == categoryId) {
            category = candidate;
            break;
        }
    std::weak_ptr<bool> alive = m_alive;
    m_deps.actions->updateRowCategory(rowId, categoryId, category, [this, alive](bulk::Answer<bool> answer) {
        if (alive.expired() || answer.value)
            return;
        m_categoryError = bulk::errorText(answer.error, tr("Failed to update category."));
        Q_EMIT alertChanged();
    });
}

void TransactionsPageModel::openAddTransaction()
{
    if (m_deps.openAddTransaction)
        m_deps.openAddTransaction();
}

void TransactionsPageModel::setSelection(std::set<std::string> selected)
{
    if (selected == m_selected)
        return;
    m_selected = std::move(selected);
    m_feed->setSelection(m_selected);
    m_allVisibleSelected = bulk::allSelected(m_selected, m_feedView.selectableIds);
    pruneBulkCategory();
    Q_EMIT bulkChanged();
}

void TransactionsPageModel::toggle(const std::string &rowId)
{
    std::set<std::string> next = m_selected;
    if (!next.erase(rowId))
        next.insert(rowId);
    setSelection(std::move(next));
}

void TransactionsPageModel::toggleBulkMode()
{
    m_isBulkMode = !m_isBulkMode;
    if (!m_isBulkMode) {
        m_bulkCategoryId.reset();
        setSelection({});
    }
    Q_EMIT bulkChanged();
}

void TransactionsPageModel::toggleVisibleSelection()
{
    setSelection(bulk::toggledVisible(m_selected, m_feedView.selectableIds));
}

void TransactionsPageModel::clearSelection()
{
    setSelection({});
}

std::vector<records::BudgetCategory> TransactionsPageModel::bulkCategoryCandidates() const
{
    std::set<std::string> types;
    for (const std::string &id : m_selected)
        if (const FeedRow *row = m_feedView.row(id); row && !row->isTransfer)
            types.insert(row->type);
    return bulk::categoriesInScope(bulk::assignableCategories(categories()), bulk::scopeForTypes(types));
}

void TransactionsPageModel::pruneBulkCategory()
{
    if (!m_bulkCategoryId)
        return;
    for (const records::BudgetCategory &candidate : bulkCategoryCandidates())
        if (candidate.id == *m_bulkCategoryId)
            return;
    m_bulkCategoryId.reset();
}

std::optional<records::BudgetCategory> TransactionsPageModel::bulkCategory() const
{
    if (!m_bulkCategoryId)
        return std::nullopt;
    for (const records::BudgetCategory &category : categories())
        if (category.id == *m_bulkCategoryId)
            return category;
    return std::nullopt;
}

void TransactionsPageModel::chooseBulkCategory(const std::string &categoryId)
{
    m_bulkCategoryId = categoryId;
    Q_EMIT bulkChanged();
}

QString TransactionsPageModel::bulkSelectedLabel() const
{
    return bulk::selectedLabel(static_cast<std::int64_t>(m_selected.size()));
}

QString TransactionsPageModel::bulkCategoryName() const
{
    const auto category = bulkCategory();
    return category ? QString::fromUtf8(category->name.view()) : QString();
}

QString TransactionsPageModel::bulkCategoryIcon() const
{
    const auto category = bulkCategory();
    return category && category->icon ? QString::fromUtf8(category->icon->view()) : QString();
}

QColor TransactionsPageModel::bulkCategoryDot() const
{
    const auto category = bulkCategory();
    return category ? picker::dotColor(*category) : QColor();
}

QString TransactionsPageModel::bulkUpdateLabel() const
{
    return m_isBulkUpdating ? tr("Updating...") : tr("Update Category");
}

QString TransactionsPageModel::bulkMarkLabel() const
{
    return m_isBulkMarkingTransfer ? tr("Marking...") : tr("Mark as transfer");
}

bool TransactionsPageModel::canUpdateCategory() const
{
    return bulk::canUpdateCategory(bulkCategory().has_value(), m_isBulkUpdating, m_isBulkMarkingTransfer);
}

bool TransactionsPageModel::canMarkTransfers() const
{
    return bulk::canMarkTransfers(static_cast<std::int64_t>(m_selected.size()), m_isBulkUpdating, m_isBulkMarkingTransfer);
}

QString TransactionsPageModel::bulkLimitLine() const
{
    return bulk::transferLimitLine(static_cast<std::int64_t>(m_selected.size()));
}

QString TransactionsPageModel::bulkToggleLabel() const
{
    return m_allVisibleSelected ? tr("Unselect Visible") : tr("Select Visible");
}

QString TransactionsPageModel::bulkToggleTitle() const
{
    return m_isBulkMode ? tr("Bulk On") : tr("Bulk Edit");
}

void TransactionsPageModel::applyBulkCategory()
{
    const auto category = bulkCategory();
    if (!category || m_selected.empty() || m_isBulkUpdating || m_isBulkMarkingTransfer || !m_deps.actions)
        return;
    // Every selected row goes, also those a filter has hidden since they were selected: the
    // backend changes them all, so every loaded copy must follow.
    const std::vector<std::string> ids(m_selected.begin(), m_selected.end());
    m_isBulkUpdating = true;
    Q_EMIT bulkChanged();
    std::weak_ptr<bool> alive = m_alive;
    const QString name = QString::fromUtf8(category->name.view());
    m_deps.actions->updateCategory(ids, *category, [this, alive, ids, name](bulk::Answer<bulk::CategoryOutcome> answer) {
        if (alive.expired())
            return;
        m_isBulkUpdating = false;
        if (answer.value) {
            m_bulkCategoryId.reset();
            setSelection({});
            m_bulkSuccess = std::pair(tr("Categories Updated"),
                                      bulk::categoryUpdateMessage(static_cast<std::int64_t>(ids.size()),
                                                                  answer.value->updatedCount, answer.value->skippedSealed, name));
        } else {
            m_bulkError = bulk::errorText(answer.error, tr("Try again."));
        }
        Q_EMIT bulkChanged();
        Q_EMIT alertChanged();
    });
}

void TransactionsPageModel::markSelectedAsTransfers()
{
    if (m_selected.empty() || m_isBulkUpdating || m_isBulkMarkingTransfer || !m_deps.actions
        || static_cast<std::int64_t>(m_selected.size()) > bulk::kTransferLimit)
        return;
    const std::vector<std::string> ids(m_selected.begin(), m_selected.end());
    m_isBulkMarkingTransfer = true;
    Q_EMIT bulkChanged();
    std::weak_ptr<bool> alive = m_alive;
    m_deps.actions->markAsTransfers(ids, [this, alive](bulk::Answer<bulk::TransferOutcome> answer) {
        if (alive.expired())
            return;
        m_isBulkMarkingTransfer = false;
        if (answer.value) {
            setSelection({});
            m_transferResult = TransferAlert{bulk::transferAlertMessage(answer.value->headline, answer.value->detail),
                                             answer.value->actionId};
        } else {
            m_bulkError = bulk::errorText(answer.error, tr("Try again."));
        }
        Q_EMIT bulkChanged();
        Q_EMIT alertChanged();
    });
}

void TransactionsPageModel::undoTransfers()
{
    if (!m_transferResult || !m_transferResult->actionId || !m_deps.actions)
        return;
    const std::string actionId = *m_transferResult->actionId;
    m_transferResult.reset();
    m_isBulkMarkingTransfer = true;
    Q_EMIT alertChanged();
    Q_EMIT bulkChanged();
    std::weak_ptr<bool> alive = m_alive;
    m_deps.actions->undoTransfers(actionId, [this, alive](bulk::Answer<QString> answer) {
        if (alive.expired())
            return;
        m_isBulkMarkingTransfer = false;
        if (answer.value)
            m_bulkSuccess = std::pair(tr("Done"), *answer.value);
        else
            m_bulkError = bulk::errorText(answer.error, tr("Try again."));
        Q_EMIT bulkChanged();
        Q_EMIT alertChanged();
    });
}

void TransactionsPageModel::loadMoreIfNeeded()
{
    if (isSearchActive() || m_surround.historyIsLoading || !m_surround.canLoadMore || m_surround.isOffline)
        return;
    if (m_deps.loadMore)
        m_deps.loadMore();
}

void TransactionsPageModel::retryPaging()
{
    if (m_deps.retryPaging)
        m_deps.retryPaging();
}

void TransactionsPageModel::setSentinelVisible(bool visible)
{
    m_isSentinelVisible = visible;
    if (visible)
        loadMoreIfNeeded();
}

void TransactionsPageModel::rowShown(const QString &rowId)
{
    if (m_feedView.tailIds.count(rowId.toStdString()))
        loadMoreIfNeeded();
}

bool TransactionsPageModel::hasAlert() const
{
    return m_bulkError || m_categoryError || m_nothingToDownload || m_transferResult || m_bulkSuccess;
}

QString TransactionsPageModel::alertTitle() const
{
    if (m_bulkError)
        return tr("Bulk Action Failed");
    if (m_categoryError)
        return tr("Update Failed");
    if (m_nothingToDownload)
        return tr("Nothing to download");
    if (m_transferResult)
        return tr("Marked as Transfers");
    if (m_bulkSuccess)
        return m_bulkSuccess->first.isEmpty() ? tr("Done") : m_bulkSuccess->first;
    return {};
}

QString TransactionsPageModel::alertMessage() const
{
    if (m_bulkError)
        return *m_bulkError;
    if (m_categoryError)
        return *m_categoryError;
    if (m_nothingToDownload)
        return tr("Adjust your filters to export transactions.");
    if (m_transferResult)
        return m_transferResult->message;
    if (m_bulkSuccess)
        return m_bulkSuccess->second;
    return {};
}

bool TransactionsPageModel::alertOffersUndo() const
{
    return !m_bulkError && !m_categoryError && !m_nothingToDownload && m_transferResult && m_transferResult->actionId;
}

void TransactionsPageModel::dismissAlert()
{
    if (m_bulkError)
        m_bulkError.reset();
    else if (m_categoryError)
        m_categoryError.reset();
    else if (m_nothingToDownload)
        m_nothingToDownload = false;
    else if (m_transferResult)
        m_transferResult.reset();
    else
        m_bulkSuccess.reset();
    Q_EMIT alertChanged();
}

bool TransactionsPageModel::prepareDownload()
{
    if (m_feedView.visibleCount > 0)
        return true;
    m_nothingToDownload = true;
    Q_EMIT alertChanged();
    return false;
}

} // namespace fenlark::transactions
