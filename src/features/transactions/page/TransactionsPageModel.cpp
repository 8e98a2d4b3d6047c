/*
 * Holds the state of the ledger page and turns user actions into calls on its services and bulk
 * actions. A change of search text, type or filter is stored, signalled and followed by
 * refreshFeed, which takes fresh feed facts and then lets refreshSurround choose the placeholder,
 * message and footer. Selection changes go through setSelection, so the feed, the select-all flag
 * and the chosen bulk category stay in step. Backend answers arrive through callbacks that first
 * check whether the page still exists. Their outcomes become alert values, shown one at a time in
 * a fixed order.
 */
#include "features/transactions/page/TransactionsPageModel.h"

#include "backend/records/QtText.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"
#include "features/transactions/page/BulkActions.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "features/transactions/page/DateRangeSheetModel.h"
#include "features/transactions/page/FeedSelectionModel.h"
#include "features/transactions/page/FilterMenuModel.h"
#include "features/transactions/page/PendingTransactionLink.h"
#include "features/transactions/page/TransactionsCsvSaver.h"
#include "features/transactions/rules/BulkSelection.h"
#include "features/transactions/rules/BulkTexts.h"
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"
#include "features/transactions/rules/TransactionsCsvExport.h"
#include "features/transactions/rules/TransactionsWidth.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QLocale>

#include <QAbstractItemModel>

#include <algorithm>

#include <tuple>

namespace fenlark::transactions {

namespace {

std::vector<CategoryPickerGroup> pickerGroups(const std::vector<records::BudgetCategory> &categories,
                                              const std::vector<records::BudgetCategoryGroup> &groups)
{
    return CategoryPickerGroup::build(categories, groups);
}

} // namespace

// The filter menu's view of the page: the page's narrowing, and what the menu offers from the
// page's services.
class TransactionsPageModel::MenuHost : public FilterMenuHost
{
public:
    explicit MenuHost(TransactionsPageModel &page)
        : m_page(page)
    {
    }

    TransactionsFilterState filter() const override { return m_page.filter(); }
    void setFilter(const TransactionsFilterState &filter) override { m_page.setFilter(filter); }
    TransactionTypeScope type() const override { return m_page.type(); }
    void setType(TransactionTypeScope type) override { m_page.setType(type); }
    bool hasActiveFilters() const override { return m_page.hasActiveFilters(); }
    void reset() override { m_page.reset(); }
    void showDateSheet() override { m_page.setDateSheetShown(true); }
    std::vector<records::BudgetAccount> accounts() const override { return m_page.m_services.accounts(); }
    std::vector<records::BudgetCategory> categories() const override { return m_page.m_services.categories(); }
    std::optional<std::vector<records::BudgetTag>> tags() const override { return m_page.m_services.tags(); }
    std::vector<TransactionTypeScope> availableTypes() const override { return m_page.m_services.availableTypes(); }
    QDate today() const override { return m_page.m_services.today(); }

private:
    TransactionsPageModel &m_page;
};

// The services are required, since a reference to them is taken without a check. The actions may
// be absent and are tested before each use.
TransactionsPageModel::TransactionsPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_services(*m_deps.services)
    , m_feed(new FeedSelectionModel(this))
    , m_layout(new RowLayoutModel(this))
    , m_menuHost(std::make_unique<MenuHost>(*this))
    , m_filterMenu(new FilterMenuModel(*m_menuHost, this))
    , m_dateRange(new DateRangeSheetModel([this] { return m_services.today(); }, this))
    , m_csvSaver(new TransactionsCsvSaver(this))
{
    m_feed->setFeed(m_deps.feedSource);
    // The sheet edits the filter's dates at once; the filter's own changes reach the sheet.
    const auto takeDates = [this] {
        // setFilter writes the two dates to the sheet one after the other. Without this guard the
        // signal of the new start date would come back together with the sheet's old end date and
        // overwrite the filter just set.
        if (m_isSyncingDates)
            return;
        TransactionsFilterState filter = m_filter;
        // The sheet says "no bound" with an invalid date, the filter with an empty optional;
        // setFilter translates the other way.
        filter.startDate = m_dateRange->startDate().isValid() ? std::optional(m_dateRange->startDate()) : std::nullopt;
        filter.endDate = m_dateRange->endDate().isValid() ? std::optional(m_dateRange->endDate()) : std::nullopt;
        setFilter(filter);
    };
    connect(m_dateRange, &DateRangeSheetModel::startDateChanged, this, takeDates);
    connect(m_dateRange, &DateRangeSheetModel::endDateChanged, this, takeDates);
    connect(this, &TransactionsPageModel::narrowingChanged, m_filterMenu, &FilterMenuModel::refresh);
    connect(this, &TransactionsPageModel::tagsChanged, m_filterMenu, &FilterMenuModel::refresh);
    connect(this, &TransactionsPageModel::accountsChanged, m_filterMenu, &FilterMenuModel::refresh);
    // Covers saves that fail after they have started. A save that cannot start sends no signal,
    // and saveDownload picks up its error instead.
    connect(m_csvSaver, &TransactionsCsvSaver::failed, this, [this](const QString &reason) {
        m_downloadError = reason;
        Q_EMIT alertChanged();
    });
    // A finished download says where the file went.
    connect(m_csvSaver, &TransactionsCsvSaver::saved, this, [this] {
        m_downloadSaved = m_csvSaver->savedText();
        Q_EMIT alertChanged();
    });
}

// As a child object the menu would otherwise be deleted by the QObject base, which runs after the
// members, the menu's host among them, are destroyed. Deleting it here also takes it off the list
// of children, so it is not deleted twice.
TransactionsPageModel::~TransactionsPageModel()
{
    *m_alive = false;
    // The menu reads its host, which goes with this page's members.
    delete m_filterMenu;
}

void TransactionsPageModel::setPageWidth(double width)
{
    // The comparison uses the quantised width, so a resize that lands on the same step sends no
    // signal.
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
    // The feed is narrowed over the rows already loaded before the services hear of the new text.
    refreshFeed();
    m_services.searchChanged(text);
}

bool TransactionsPageModel::hasActiveFilters() const
{
    return isSearchActive() || m_type != TransactionTypeScope::All || m_filter.activeFilterCount() > 0;
}

QString TransactionsPageModel::typeScope() const
{
    const std::string_view raw = rawValue(m_type);
    return records::qstr(raw);
}

void TransactionsPageModel::setTypeScope(const QString &rawValue)
{
    // A raw value that names no type falls back to All instead of keeping the old one.
    setType(typeScopeFromRaw(rawValue.toStdString()).value_or(TransactionTypeScope::All));
}

void TransactionsPageModel::setType(TransactionTypeScope type)
{
    if (type == m_type)
        return;
    m_type = type;
    m_filterMenu->refresh();
    Q_EMIT narrowingChanged();
    refreshFeed();
}

void TransactionsPageModel::setFilter(const TransactionsFilterState &filter)
{
    // This test also ends the round trip with the date sheet: dates that come back unchanged stop
    // here.
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_isSyncingDates = true;
    // A missing bound is handed to the sheet as an invalid date.
    m_dateRange->setStartDate(m_filter.startDate.value_or(QDate()));
    m_dateRange->setEndDate(m_filter.endDate.value_or(QDate()));
    m_isSyncingDates = false;
    m_filterMenu->refresh();
    Q_EMIT narrowingChanged();
    // Here the services hear of the change before the feed is rebuilt, the reverse of
    // setSearchText, so the surround read at the end of refreshFeed comes after it.
    m_services.filterChanged(m_filter);
    refreshFeed();
}

// Each setter returns early when its part is already clear, so resetting a page without narrowing
// does nothing, while a fully narrowed one is refreshed once for each part.
void TransactionsPageModel::reset()
{
    setSearchText({});
    setType(TransactionTypeScope::All);
    setFilter({});
}

bool TransactionsPageModel::computeAllVisibleSelected() const
{
    // The sizes give a quick answer first: with nothing selectable, or fewer ids selected than can
    // be, the result is false without asking for any row.
    if (m_facts.selectableCount == 0 || m_selected.size() < m_facts.selectableCount)
        return false;
    // The selection may hold rows that a filter has since hidden, so its size alone proves
    // nothing. With 3 selectable rows and 4 selected ids, of which 2 are selectable now, the count
    // is 2 and the answer is false.
    std::size_t selectedShown = 0;
    for (const std::string &id : m_selected)
        if (isSelectable(id))
            ++selectedShown;
    return selectedShown >= m_facts.selectableCount;
}

void TransactionsPageModel::prepareSearch()
{
    m_services.prepareSearch();
}

void TransactionsPageModel::refreshFeed()
{
    // The facts are kept until the next refresh; the select-all flag, the surround and the paging
    // in rowShown all read them, so they are replaced before anything else.
    m_facts = m_services.refreshFeed({m_searchText, m_type, m_filter, hasActiveFilters()});
    const bool all = computeAllVisibleSelected();
    // New rows can end a full selection, and a narrower feed can complete one, without the
    // selection itself changing.
    if (all != m_allVisibleSelected) {
        m_allVisibleSelected = all;
        Q_EMIT bulkChanged();
    }
    refreshSurround();
}

void TransactionsPageModel::refreshSurround()
{
    // Whether the page can edit is read before and after the surround is replaced, so that a
    // change in either direction is noticed.
    const bool couldEdit = canEdit();
    m_surround = m_services.surround();
    if (couldEdit != canEdit()) {
        // Losing the right to edit ends bulk mode, which also drops the selection. toggleBulkMode
        // still allows this, because it refuses only to switch the mode on.
        if (!canEdit() && m_isBulkMode)
            toggleBulkMode();
        Q_EMIT canEditChanged();
    }
    const Surround &s = m_surround;
    const bool searching = isSearchActive();
    // Results may still belong to the term typed before, so the truncation note counts only when
    // the terms agree.
    const bool resultsMatchTerm = s.searchResultsTerm == m_searchText.trimmed().toStdString();

    Content content = Content::Rows;
    QString contentText;
    // The first reason that fits wins, so loading states come before any claim that nothing
    // matches. For example, a finished search for "rent" while the results still belong to "ren"
    // skips the truncation message and ends at NoResults.
    if (m_facts.visibleCount == 0) {
        if (s.historyIsEmpty && s.historyIsLoading) {
            content = Content::Skeleton;
        } else if (s.filterFetchInProgress && !searching) {
            content = Content::Placeholder;
        } else if (searching && (s.searchInProgress || s.filterFetchInProgress)) {
            content = Content::Message;
            contentText = tr("Searching your full history...");
        } else if (searching && resultsMatchTerm && s.truncationNote) {
            content = Content::Message;
            contentText = tr("No matches in the transactions searched (%1).").arg(*s.truncationNote);
        } else {
            content = Content::NoResults;
            contentText = tr("No transactions match your filters.");
        }
    }

    Footer footer = Footer::NoFooter;
    QString footerText;
    // An empty feed has no footer, since its content area already explains itself.
    if (m_facts.visibleCount > 0) {
        // During a search the only footer is the progress line; the sentinel, the paging failure
        // and the end of the list belong to the plain history.
        if (searching) {
            if (s.searchInProgress) {
                footer = Footer::Progress;
                footerText = tr("Searching your full history...");
            }
        } else if (s.historyIsLoading) {
            footer = Footer::Progress;
            footerText = tr("Loading more transactions...");
        } else if (s.canLoadMore && s.pagingFailed) {
            // A failed page takes the sentinel's place while more could be loaded. With more to
            // load the footer is Sentinel, and after a failure PagingFailed, which carries no text
            // from here.
            footer = Footer::PagingFailed;
        } else if (s.canLoadMore) {
            footer = Footer::Sentinel;
        } else if (!s.historyIsEmpty) {
            footer = Footer::EndOfList;
            footerText = tr("All transactions loaded");
        }
    }
    // Being offline matters here only when older rows are missing from a narrowed view: there must
    // be more to load, and a search or a start date that could reach it.
    const bool offline = s.isOffline && (s.hasStartDate || searching) && s.canLoadMore;

    // Everything read under the surround's signal, so that it is told only when any changed.
    const auto shown = [this] {
        return std::tuple(m_content, m_contentText, m_footer, m_footerText, m_showsOfflineNote, showsSearchHeader(),
                          searchSummaryText(), searchSecondaryText(), searchTotalText(), matchedCategories());
    };
    const auto before = shown();
    m_content = content;
    m_contentText = contentText;
    m_footer = footer;
    m_footerText = footerText;
    m_showsOfflineNote = offline;
    if (shown() != before)
        Q_EMIT surroundChanged();
}

void TransactionsPageModel::setOpenQuestions(const std::set<std::string> &ids)
{
    m_feed->setOpenQuestions(ids);
}

QString TransactionsPageModel::searchSummaryText() const
{
    // The count goes in as the plural number, so translations can choose their form and the digits
    // follow the locale.
    return tr("%Ln transaction(s) in search", nullptr, int(m_facts.visibleCount));
}

QString TransactionsPageModel::searchSecondaryText() const
{
    // A running search takes precedence over the truncation note, which describes a finished one.
    if (m_surround.searchInProgress)
        return tr("so far, searching older\u2026");
    const bool resultsMatchTerm = m_surround.searchResultsTerm == m_searchText.trimmed().toStdString();
    if (resultsMatchTerm && m_surround.truncationNote)
        return tr("(%1)").arg(*m_surround.truncationNote);
    return {};
}

QString TransactionsPageModel::searchTotalText() const
{
    return ui::MoneyText::full(m_facts.visibleTotal);
}

QVariantList TransactionsPageModel::matchedCategories() const
{
    QVariantList chips;
    for (const Surround::MatchedCategory &category : m_surround.matchedCategories) {
        // A chip counts as scoped when its id is in the category filter, which
        // toggleCategoryFilter adds to and removes from.
        const bool scoped = m_filter.categoryIds.count(category.id.toStdString()) > 0;
        chips.append(QVariantMap{{QStringLiteral("id"), category.id},
                                 {QStringLiteral("name"), category.name},
                                 {QStringLiteral("emoji"), category.emoji},
                                 {QStringLiteral("isScoped"), scoped},
                                 {QStringLiteral("scopeText"), scoped ? tr("\u00B7 Only this category") : tr("\u00B7 Category")}});
    }
    return chips;
}

void TransactionsPageModel::toggleCategoryFilter(const QString &categoryId)
{
    // A copy is changed, because setFilter compares with m_filter and would take an edit made in
    // place for no change.
    TransactionsFilterState filter = m_filter;
    // erase answers how many ids it removed, so zero means the category was not in the filter and
    // has to be added.
    if (!filter.categoryIds.erase(categoryId.toStdString()))
        filter.categoryIds.insert(categoryId.toStdString());
    setFilter(filter);
}

bool TransactionsPageModel::isSelectable(const std::string &rowId) const
{
    const auto row = m_services.rowFacts(rowId);
    // An id the services do not know counts as not selectable, just like a linked row.
    return row && !row->isLinked;
}

void TransactionsPageModel::titleClicked(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    // A linked row cannot be selected, so clicking its title opens it even in bulk mode.
    if (m_isBulkMode && isSelectable(id))
        toggle(id);
    else
        m_services.openTransaction(id);
}

void TransactionsPageModel::rowClicked(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    // Outside bulk mode a click beside the title does nothing.
    if (m_isBulkMode && isSelectable(id))
        toggle(id);
}

int TransactionsPageModel::moveKeyboardRow(int step)
{
    // Collects the feed positions of the transaction rows, leaving out entries of other kinds such
    // as headers. The current row is remembered by id and looked up again on each move, so it
    // survives a rebuilt feed; current is its place in this list, not in the feed.
    std::vector<int> rows;
    int current = -1;
    for (int i = 0; i < m_feed->rowCount(); ++i) {
        const QModelIndex index = m_feed->index(i, 0);
        if (index.data(TransactionsFeedModel::KindRole).value<TransactionsFeedModel::Kind>() != TransactionsFeedModel::Kind::Row)
            continue;
        if (index.data(TransactionsFeedModel::EntryIdRole).toString() == m_keyboardRowId)
            current = static_cast<int>(rows.size());
        rows.push_back(i);
    }
    if (rows.empty())
        return -1;
    const int last = static_cast<int>(rows.size()) - 1;
    // With rows at feed positions 2, 3 and 5 and the current one at 3, current is 1; a step of +1
    // gives 2 and returns position 5, and a further step stays there. Without a current row, or
    // when it has left the feed, the first row is taken whatever the step.
    const int next = current < 0 ? 0 : std::clamp(current + step, 0, last);
    const QString id = m_feed->index(rows[next], 0).data(TransactionsFeedModel::EntryIdRole).toString();
    if (id != m_keyboardRowId) {
        m_keyboardRowId = id;
        Q_EMIT keyboardRowChanged();
    }
    return rows[next];
}

void TransactionsPageModel::openKeyboardRow()
{
    // Goes through the title click, so in bulk mode the key toggles the row's selection instead of
    // opening it.
    if (!m_keyboardRowId.isEmpty())
        titleClicked(m_keyboardRowId);
}

bool TransactionsPageModel::chipClicked(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    // In bulk mode the chip acts as part of the row and the answer is false, whether or not the
    // row could be toggled.
    if (m_isBulkMode) {
        if (isSelectable(id))
            toggle(id);
        return false;
    }
    const auto row = m_services.rowFacts(id);
    // True only for a known row that has pills and is neither split nor a transfer.
    return row && !row->isSplit && !row->isTransfer && row->hasPills;
}

std::vector<records::BudgetCategory> TransactionsPageModel::categories() const
{
    return m_services.categories();
}

// Keeps one picker at a time, shared by the row and bulk pickers. Each is also a child of the
// page, so the last one is deleted with it.
CategoryPickerModel *TransactionsPageModel::holdPicker(CategoryPickerModel *picker)
{
    // The view may still read the last one in this turn.
    if (m_picker)
        m_picker->deleteLater();
    m_picker = picker;
    return picker;
}

CategoryPickerModel *TransactionsPageModel::makeRowPicker(const QString &rowId)
{
    const std::string id = rowId.toStdString();
    const auto row = m_services.rowFacts(id);
    if (!row)
        return nullptr;
    // The choice is limited to assignable categories in the scope of the row's own type.
    const auto candidates = bulk::categoriesInScope(bulk::assignableCategories(categories()),
                                                    bulk::scopeForTypes({row->type}));
    auto *picker = new CategoryPickerModel(pickerGroups(candidates, m_services.categoryGroups()),
                                           {256, records::qstr(row->categoryId), {}, true}, this);
    holdPicker(picker);
    QPointer<TransactionsPageModel> self(this);
    connect(picker, &CategoryPickerModel::newCategoryRequested, this, [self, id](const QString &prefill) {
        if (self)
            self->requestNewCategory(prefill, id);
    });
    // The row's id is captured by value, so the choice reaches the row the picker was made for
    // even when the feed was rebuilt meanwhile.
    connect(picker, &CategoryPickerModel::categorySelected, this, [self, id](const QString &categoryId) {
        if (self)
            self->assignCategory(id, categoryId.toStdString());
    });
    return picker;
}

CategoryPickerModel *TransactionsPageModel::makeBulkPicker()
{
    auto *picker = new CategoryPickerModel(pickerGroups(bulkCategoryCandidates(), m_services.categoryGroups()),
                                           {352, records::qstr(m_bulkCategoryId.value_or(std::string())), {}, true}, this);
    holdPicker(picker);
    QPointer<TransactionsPageModel> self(this);
    connect(picker, &CategoryPickerModel::newCategoryRequested, this, [self](const QString &prefill) {
        if (self)
            self->requestNewCategory(prefill, std::nullopt);
    });
    // A choice here is only remembered; rows change when applyBulkCategory is called.
    connect(picker, &CategoryPickerModel::categorySelected, this, [self](const QString &categoryId) {
        if (self)
            self->chooseBulkCategory(categoryId.toStdString());
    });
    return picker;
}

void TransactionsPageModel::assignCategory(const std::string &rowId, const std::string &categoryId)
{
    const auto row = m_services.rowFacts(rowId);
    // Choosing the category the row already has makes no request.
    if (!row || row->categoryId == categoryId || !m_deps.actions)
        return;
    // The list is a temporary, so the match is copied out of it. It stays empty when the id is not
    // in the list, and the id is then sent without a record.
    std::optional<records::BudgetCategory> category;
    for (const records::BudgetCategory &candidate : categories())
        if (candidate.id == categoryId) {
            category = candidate;
            break;
        }
    // The answer may come after the page is destroyed. The weak pointer expires together with
    // m_alive, and the callback then touches no member.
    std::weak_ptr<bool> alive = m_alive;
    m_deps.actions->updateRowCategory(rowId, categoryId, category, [this, alive](bulk::Answer<bool> answer) {
        // A success shows no alert; only a failure sets an error.
        if (alive.expired() || answer.value)
            return;
        m_categoryError = bulk::errorText(answer.error, tr("Failed to update category."));
        Q_EMIT alertChanged();
    });
}

void TransactionsPageModel::openAddTransaction()
{
    m_services.openAddTransaction();
}

void TransactionsPageModel::setSelection(std::set<std::string> selected)
{
    // An unchanged selection sends no signal, so callers that need one in that case must send it
    // themselves.
    if (selected == m_selected)
        return;
    m_selected = std::move(selected);
    m_feed->setSelection(m_selected);
    // Both this and the pruning below read m_selected, so they must follow its replacement; the
    // signal goes out once all of it agrees.
    m_allVisibleSelected = computeAllVisibleSelected();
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
    // Only switching on needs the right to edit; switching off must work after that right is lost.
    if (!m_isBulkMode && !canEdit())
        return;
    m_isBulkMode = !m_isBulkMode;
    m_feed->setBulkMode(m_isBulkMode);
    if (!m_isBulkMode) {
        m_bulkCategoryId.reset();
        // Clearing an empty selection signals nothing, which is why the signal for the mode itself
        // follows in any case.
        setSelection({});
    }
    Q_EMIT bulkChanged();
}

void TransactionsPageModel::toggleVisibleSelection()
{
    const std::vector<std::string> shown = m_services.selectableIds();
    const std::set<std::string> selectable(shown.begin(), shown.end());
    setSelection(bulk::toggledVisible(m_selected, selectable));
}

void TransactionsPageModel::clearSelection()
{
    setSelection({});
}

std::vector<records::BudgetCategory> TransactionsPageModel::bulkCategoryCandidates() const
{
    // Transfers and rows the services no longer know contribute no type, so the scope comes from
    // the other selected rows.
    std::set<std::string> types;
    for (const std::string &id : m_selected)
        if (const auto row = m_services.rowFacts(id); row && !row->isTransfer)
            types.insert(row->type);
    return bulk::categoriesInScope(bulk::assignableCategories(categories()), bulk::scopeForTypes(types));
}

void TransactionsPageModel::pruneBulkCategory()
{
    if (!m_bulkCategoryId)
        return;
    // A changed selection can bring in a type the chosen category does not suit; the choice is
    // then dropped. No signal is sent here, as setSelection sends one right after.
    for (const records::BudgetCategory &candidate : bulkCategoryCandidates())
        if (candidate.id == *m_bulkCategoryId)
            return;
    m_bulkCategoryId.reset();
}

std::optional<records::BudgetCategory> TransactionsPageModel::bulkCategory() const
{
    if (!m_bulkCategoryId)
        return std::nullopt;
    // Only the id is stored and the record is looked up on each call, so name, icon and colour
    // follow the current list. A category that has left the list reads as no choice.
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
    return category ? records::qstr(category->name.view()) : QString();
}

QString TransactionsPageModel::bulkCategoryIcon() const
{
    const auto category = bulkCategory();
    return category && category->icon ? records::qstr(category->icon->view()) : QString();
}

QColor TransactionsPageModel::bulkCategoryDot() const
{
    const auto category = bulkCategory();
    // Without a category the colour is an invalid QColor.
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
    // Judged by the record found, not by the stored id, so a choice that has left the list counts
    // as none.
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
    // Checked again here whatever the button shows. The two flags let one bulk action run at a
    // time.
    if (!category || m_selected.empty() || m_isBulkUpdating || m_isBulkMarkingTransfer || !m_deps.actions)
        return;
    // Every selected row goes, also those a filter has hidden since they were selected: the
    // backend changes them all, so every loaded copy must follow.
    const std::vector<std::string> ids(m_selected.begin(), m_selected.end());
    // Raised before the request, so that an answer given at once can lower it again.
    m_isBulkUpdating = true;
    Q_EMIT bulkChanged();
    std::weak_ptr<bool> alive = m_alive;
    // The name is copied for the message, since the chosen category is reset before the text is
    // made.
    const QString name = records::qstr(category->name.view());
    m_deps.actions->updateCategory(ids, *category, [this, alive, ids, name](bulk::Answer<bulk::CategoryOutcome> answer) {
        if (alive.expired())
            return;
        m_isBulkUpdating = false;
        // Success clears the choice and the selection; after a failure both stay, so the same
        // update can be tried again.
        if (answer.value) {
            m_bulkCategoryId.reset();
            setSelection({});
            // The count comes from the captured ids, because the selection is already empty at
            // this point.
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
    // A selection of exactly the limit still goes through; one row more sends nothing.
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
            // As with categories, the selection is given up only on success.
            setSelection({});
            // The action id is kept with the message, because alertOffersUndo and undoTransfers
            // both depend on it.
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
    // The id is copied out before the reset destroys it. With the result gone, a second call
    // returns early, so an undo is sent once.
    const std::string actionId = *m_transferResult->actionId;
    m_transferResult.reset();
    // The undo shares the marking flag, which keeps both bulk actions blocked until it is
    // answered.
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

void TransactionsPageModel::retryPaging()
{
    m_services.retryPaging();
}

// The page is the context of the queued call, so a call still waiting when the page is destroyed
// does not run.
void TransactionsPageModel::setSentinelVisible(bool visible)
{
    // Told after this turn: asking for a page changes the footer that shows the sentinel.
    QMetaObject::invokeMethod(
        this,
        [this, visible] {
            m_services.sentinelVisible(visible);
        },
        Qt::QueuedConnection);
}

void TransactionsPageModel::rowShown(const QString &rowId)
{
    // Sends the tail ids of the last refresh along, so that the services can tell whether the
    // shown row is near the end.
    m_services.rowShown(rowId.toStdString(), m_facts.tailIds);
}

void TransactionsPageModel::setDateSheetShown(bool shown)
{
    if (shown == m_isDateSheetShown)
        return;
    m_isDateSheetShown = shown;
    Q_EMIT panelsChanged();
}

void TransactionsPageModel::requestNewCategory(const QString &prefill, std::optional<std::string> rowId)
{
    // A row id means the new category is meant for that row; without one it is meant for the bulk
    // selection.
    m_addCategory = AddCategoryRequest{prefill, std::move(rowId)};
    Q_EMIT panelsChanged();
}

void TransactionsPageModel::closeAddCategory()
{
    if (!m_addCategory)
        return;
    m_addCategory.reset();
    Q_EMIT panelsChanged();
}

void TransactionsPageModel::completeNewCategory(const QString &categoryId)
{
    if (!m_addCategory)
        return;
    // Copied first, because closing the panel resets the stored request.
    const AddCategoryRequest request = *m_addCategory;
    closeAddCategory();
    if (!request.rowId) {
        // The selection may have been cleared while the panel was open; the new category is then
        // not chosen for anything.
        if (!m_selected.empty())
            chooseBulkCategory(categoryId.toStdString());
        return;
    }
    assignCategory(*request.rowId, categoryId.toStdString());
}

void TransactionsPageModel::setDark(bool dark)
{
    if (dark == m_isDark)
        return;
    m_isDark = dark;
    m_services.setDark(dark);
    Q_EMIT isDarkChanged();
}

void TransactionsPageModel::setLink(PendingTransactionLink *link)
{
    m_link = link;
    if (link)
        connect(link, &PendingTransactionLink::alertChanged, this, &TransactionsPageModel::alertChanged);
    // Sent at once, since the new link may already have an alert, or the old one's may have gone.
    Q_EMIT alertChanged();
}

// The link's alert counts along with the page's own and comes last in the order that alertTitle
// follows.
bool TransactionsPageModel::hasAlert() const
{
    return m_bulkError || m_categoryError || m_nothingToDownload || m_downloadError || m_downloadSaved || m_transferResult
        || m_bulkSuccess || (m_link && m_link->isAlertShown());
}

QString TransactionsPageModel::alertTitle() const
{
    // alertMessage and dismissAlert test the alerts in this same order, and alertOffersUndo
    // depends on it. A new alert needs the same place in each chain, or the title of one would
    // appear over the message of another.
    if (m_bulkError)
        return tr("Bulk Action Failed");
    if (m_categoryError)
        return tr("Update Failed");
    if (m_nothingToDownload)
        return tr("Nothing to download");
    if (m_downloadError)
        return tr("Download Failed");
    if (m_downloadSaved)
        return tr("Download Saved");
    if (m_transferResult)
        return tr("Marked as Transfers");
    if (m_bulkSuccess)
        return m_bulkSuccess->first.isEmpty() ? tr("Done") : m_bulkSuccess->first;
    if (m_link && m_link->isAlertShown())
        return m_link->alertTitle();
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
    if (m_downloadError)
        return *m_downloadError;
    if (m_downloadSaved)
        return *m_downloadSaved;
    if (m_transferResult)
        return m_transferResult->message;
    if (m_bulkSuccess)
        return m_bulkSuccess->second;
    if (m_link && m_link->isAlertShown())
        return m_link->alertMessage();
    return {};
}

bool TransactionsPageModel::alertOffersUndo() const
{
    // Undo is offered only while the transfer result is the alert on show: a pending error or
    // download alert hides it, and so does a result without an action id.
    return !m_bulkError && !m_categoryError && !m_nothingToDownload && !m_downloadError && !m_downloadSaved && m_transferResult
        && m_transferResult->actionId;
}

void TransactionsPageModel::dismissAlert()
{
    // Clears only the alert on show, so the next one can appear. With a bulk error and a saved
    // download both set, the first dismissal leaves "Download Saved" and the second leaves nothing
    // of the two.
    if (m_bulkError)
        m_bulkError.reset();
    else if (m_categoryError)
        m_categoryError.reset();
    else if (m_nothingToDownload)
        m_nothingToDownload = false;
    else if (m_downloadError)
        m_downloadError.reset();
    else if (m_downloadSaved)
        m_downloadSaved.reset();
    else if (m_transferResult)
        m_transferResult.reset();
    else if (m_bulkSuccess)
        m_bulkSuccess.reset();
    else if (m_link)
        m_link->dismissAlert();
    Q_EMIT alertChanged();
}

void TransactionsPageModel::saveDownload(const QUrl &destination)
{
    // True means only that the save has started; its outcome comes later through the saver's
    // signals.
    if (m_csvSaver->save(destination))
        return;
    m_downloadError = m_csvSaver->errorText();
    Q_EMIT alertChanged();
}

bool TransactionsPageModel::prepareDownload()
{
    if (m_facts.visibleCount > 0) {
        // Every row of the filter, not only the loaded ones: the export is made while the
        // place is picked, and the file is written once both are there.
        const std::uint64_t token = m_csvSaver->expect(TransactionsCsvExport::fileNameFor(m_services.today().startOfDay()));
        // The export may be ready after the saver is gone, hence the guarded pointer. The token
        // lets the saver ignore an export that a later download has replaced.
        QPointer<TransactionsCsvSaver> saver = m_csvSaver;
        // The narrowing is passed as it stands now, so later changes on the page do not alter this
        // export.
        m_services.exportTransactions({m_searchText, m_type, m_filter, hasActiveFilters()}, [saver, token](LedgerExport made) {
            if (!saver)
                return;
            // An answer without a document carries the reason, which also fails a save that is
            // already waiting for it.
            if (made.csv)
                saver->provide(token, std::move(made.csv));
            else
                saver->fail(token, made.error);
        });
        return true;
    }
    // With no visible row nothing is exported, and the false answer comes with an alert that
    // suggests changing the filters.
    m_nothingToDownload = true;
    Q_EMIT alertChanged();
    return false;
}

} // namespace fenlark::transactions
