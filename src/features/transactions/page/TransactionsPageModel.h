#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "features/transactions/page/LedgerPageServices.h"
#include "features/transactions/store/TransactionTypeScope.h"
#include "features/transactions/store/TransactionsFilterState.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::transactions::bulk {
class BulkActions;
}

namespace fenlark::transactions {

class CategoryPickerModel;
class DateRangeSheetModel;
class FilterMenuModel;
class PendingTransactionLink;
class TransactionsCsvExport;
class TransactionsCsvSaver;
class FeedSelectionModel;
class RowLayoutModel;
class TransactionsFeedModel;

// The ledger page's state: the feed it shows and what surrounds it (skeleton, empty lines,
// footers, search summary), the bulk selection and its bar, the pickers and the alerts. QML
// reads and draws it; every rule lives here. Main thread only.
class TransactionsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ledger page makes its model.")
    Q_MOC_INCLUDE("features/transactions/page/FeedSelectionModel.h")
    Q_MOC_INCLUDE("features/transactions/rules/TransactionsWidth.h")
    Q_MOC_INCLUDE("features/ledgerkit/picker/page/CategoryPickerModel.h")
    Q_MOC_INCLUDE("features/transactions/page/FilterMenuModel.h")
    Q_MOC_INCLUDE("features/transactions/page/DateRangeSheetModel.h")
    Q_MOC_INCLUDE("features/transactions/page/TransactionsCsvSaver.h")
    Q_PROPERTY(fenlark::transactions::FeedSelectionModel *feed READ feed CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactions::RowLayoutModel *layout READ layout CONSTANT FINAL)
    Q_PROPERTY(double pageWidth READ pageWidth WRITE setPageWidth NOTIFY pageWidthChanged FINAL)
    Q_PROPERTY(int searchFieldWidth READ searchFieldWidth NOTIFY pageWidthChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QString typeScope READ typeScope WRITE setTypeScope NOTIFY narrowingChanged FINAL)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY narrowingChanged FINAL)
    // What fills the page where there are no rows; Rows while the feed has some.
    Q_PROPERTY(Content content READ content NOTIFY surroundChanged FINAL)
    Q_PROPERTY(QString contentText READ contentText NOTIFY surroundChanged FINAL)
    Q_PROPERTY(Footer footer READ footer NOTIFY surroundChanged FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY surroundChanged FINAL)
    Q_PROPERTY(bool showsOfflineNote READ showsOfflineNote NOTIFY surroundChanged FINAL)
    Q_PROPERTY(bool showsSearchHeader READ showsSearchHeader NOTIFY surroundChanged FINAL)
    Q_PROPERTY(QString searchSummaryText READ searchSummaryText NOTIFY surroundChanged FINAL)
    Q_PROPERTY(QString searchSecondaryText READ searchSecondaryText NOTIFY surroundChanged FINAL)
    Q_PROPERTY(QString searchTotalText READ searchTotalText NOTIFY surroundChanged FINAL)
    // The categories a search matched, each a chip that scopes the category filter to it:
    // [{id, name, emoji, isScoped, scopeText}].
    Q_PROPERTY(QVariantList matchedCategories READ matchedCategories NOTIFY surroundChanged FINAL)
    // Whether the page offers its writes (bulk editing); a viewer only looks.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)
    Q_PROPERTY(bool isBulkMode READ isBulkMode NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkToggleTitle READ bulkToggleTitle NOTIFY bulkChanged FINAL)
    Q_PROPERTY(bool showsBulkBar READ showsBulkBar NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkCountText READ bulkCountText NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkSelectedLabel READ bulkSelectedLabel NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkCategoryName READ bulkCategoryName NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkCategoryIcon READ bulkCategoryIcon NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QColor bulkCategoryDot READ bulkCategoryDot NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkUpdateLabel READ bulkUpdateLabel NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkMarkLabel READ bulkMarkLabel NOTIFY bulkChanged FINAL)
    Q_PROPERTY(bool canUpdateCategory READ canUpdateCategory NOTIFY bulkChanged FINAL)
    Q_PROPERTY(bool canMarkTransfers READ canMarkTransfers NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkLimitLine READ bulkLimitLine NOTIFY bulkChanged FINAL)
    Q_PROPERTY(QString bulkToggleLabel READ bulkToggleLabel NOTIFY bulkChanged FINAL)
    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY isDarkChanged FINAL)
    // The row the arrow keys stand on; empty before the first arrow key.
    Q_PROPERTY(QString keyboardRowId READ keyboardRowId NOTIFY keyboardRowChanged FINAL)
    Q_PROPERTY(fenlark::transactions::FilterMenuModel *filterMenu READ filterMenu NOTIFY filterMenuChanged FINAL)
    // The date panel, its sheet editing the filter's dates.
    Q_PROPERTY(bool isDateSheetShown READ isDateSheetShown WRITE setDateSheetShown NOTIFY panelsChanged FINAL)
    Q_PROPERTY(fenlark::transactions::DateRangeSheetModel *dateRange READ dateRange CONSTANT FINAL)
    // The new-category panel, while a picker asked for one.
    Q_PROPERTY(bool isAddCategoryShown READ isAddCategoryShown NOTIFY panelsChanged FINAL)
    Q_PROPERTY(QString addCategoryPrefill READ addCategoryPrefill NOTIFY panelsChanged FINAL)
    // Where a download is saved.
    Q_PROPERTY(fenlark::transactions::TransactionsCsvSaver *csvSaver READ csvSaver CONSTANT FINAL)
    Q_PROPERTY(bool hasAlert READ hasAlert NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged FINAL)
    Q_PROPERTY(bool alertOffersUndo READ alertOffersUndo NOTIFY alertChanged FINAL)

public:
    enum class Content { Rows, Skeleton, Placeholder, Message, NoResults };
    Q_ENUM(Content)
    enum class Footer { NoFooter, Progress, EndOfList, PagingFailed, Sentinel };
    Q_ENUM(Footer)

    using Surround = LedgerSurround;

    struct Dependencies
    {
        // The feed's list model, entries of which the page's list draws.
        TransactionsFeedModel *feedSource = nullptr;
        LedgerPageServices *services = nullptr; // required
        bulk::BulkActions *actions = nullptr;
    };

    explicit TransactionsPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~TransactionsPageModel() override;

    FeedSelectionModel *feed() const { return m_feed; }
    RowLayoutModel *layout() const { return m_layout; }
    const FeedFacts &facts() const { return m_facts; }
    double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double width);
    int searchFieldWidth() const;
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isSearchActive() const { return !m_searchText.trimmed().isEmpty(); }
    bool hasActiveFilters() const;
    TransactionTypeScope type() const { return m_type; }
    QString typeScope() const;
    void setTypeScope(const QString &rawValue);
    void setType(TransactionTypeScope type);
    const TransactionsFilterState &filter() const { return m_filter; }
    void setFilter(const TransactionsFilterState &filter);
    // The header's reset: no search, every type, no filter.
    Q_INVOKABLE void reset();

    Content content() const { return m_content; }
    QString contentText() const { return m_contentText; }
    Footer footer() const { return m_footer; }
    QString footerText() const { return m_footerText; }
    bool showsOfflineNote() const { return m_showsOfflineNote; }
    bool showsSearchHeader() const { return isSearchActive() && m_facts.visibleCount > 0; }
    QString searchSummaryText() const;
    QString searchSecondaryText() const;
    QString searchTotalText() const;
    QVariantList matchedCategories() const;
    // A matched category's chip: the category joins the filter, or leaves it.
    Q_INVOKABLE void toggleCategoryFilter(const QString &categoryId);

    // Rebuilds the feed and what surrounds it; the selection keeps ids that left the feed.
    Q_INVOKABLE void refreshFeed();
    Q_INVOKABLE void prepareSearch();
    void refreshSurround();
    void setOpenQuestions(const std::set<std::string> &ids);

    // Rows: a click on the title, elsewhere on the row, or on the category chip. True from
    // the chip when its picker should open.
    Q_INVOKABLE void titleClicked(const QString &rowId);
    Q_INVOKABLE void rowClicked(const QString &rowId);
    Q_INVOKABLE bool chipClicked(const QString &rowId);
    // Up and Down: the keyboard row moves by `step` rows, headers skipped, stopping at either end
    // (the first key press lands on the first row). Returns the feed index to bring into view,
    // -1 when the feed has no rows. Enter acts as a click on the row's title.
    Q_INVOKABLE int moveKeyboardRow(int step);
    Q_INVOKABLE void openKeyboardRow();
    QString keyboardRowId() const { return m_keyboardRowId; }
    // The pickers: the row picker answers by changing the row's category, the bulk picker by
    // choosing the bar's category. The page holds one at a time: making one lets the last go.
    Q_INVOKABLE fenlark::transactions::CategoryPickerModel *makeRowPicker(const QString &rowId);
    Q_INVOKABLE fenlark::transactions::CategoryPickerModel *makeBulkPicker();
    void assignCategory(const std::string &rowId, const std::string &categoryId);
    Q_INVOKABLE void openAddTransaction();

    // Bulk selection and its bar.
    bool isBulkMode() const { return m_isBulkMode; }
    bool showsBulkBar() const { return m_isBulkMode && !m_selected.empty(); }
    const std::set<std::string> &selectedIds() const { return m_selected; }
    bool allVisibleSelected() const { return m_allVisibleSelected; }
    std::optional<records::BudgetCategory> bulkCategory() const;
    std::vector<records::BudgetCategory> bulkCategoryCandidates() const;
    QString bulkCountText() const { return QString::number(m_selected.size()); }
    QString bulkSelectedLabel() const;
    QString bulkCategoryName() const;
    QString bulkCategoryIcon() const;
    QColor bulkCategoryDot() const;
    QString bulkUpdateLabel() const;
    QString bulkMarkLabel() const;
    bool canUpdateCategory() const;
    bool canMarkTransfers() const;
    QString bulkLimitLine() const;
    QString bulkToggleLabel() const;
    QString bulkToggleTitle() const;
    bool canEdit() const { return !m_surround.isReadOnly; }
    Q_INVOKABLE void toggleBulkMode();
    Q_INVOKABLE void toggleVisibleSelection();
    Q_INVOKABLE void clearSelection();
    void chooseBulkCategory(const std::string &categoryId);
    Q_INVOKABLE void applyBulkCategory();
    Q_INVOKABLE void markSelectedAsTransfers();
    Q_INVOKABLE void undoTransfers();

    // Paging and the header's reset.
    Q_INVOKABLE void retryPaging();
    Q_INVOKABLE void setSentinelVisible(bool visible);
    Q_INVOKABLE void rowShown(const QString &rowId);

    FilterMenuModel *filterMenu() const { return m_filterMenu; }
    bool isDateSheetShown() const { return m_isDateSheetShown; }
    void setDateSheetShown(bool shown);
    DateRangeSheetModel *dateRange() const { return m_dateRange; }
    bool isAddCategoryShown() const { return m_addCategory.has_value(); }
    QString addCategoryPrefill() const { return m_addCategory ? m_addCategory->prefill : QString(); }
    // A picker's new-category entry: the form for a row (its id) or for the bulk bar (none).
    void requestNewCategory(const QString &prefill, std::optional<std::string> rowId);
    Q_INVOKABLE void closeAddCategory();
    // The form made the category: the bar takes it while rows are selected; the row it was for
    // takes it while the feed still shows that row.
    Q_INVOKABLE void completeNewCategory(const QString &categoryId);
    TransactionsCsvSaver *csvSaver() const { return m_csvSaver; }

    bool isDark() const { return m_isDark; }
    void setDark(bool dark);
    // The link the page was opened with; its alert is the page's last.
    void setLink(PendingTransactionLink *link);

    // The one alert shown at a time: errors first, then the outcome of a bulk change.
    bool hasAlert() const;
    QString alertTitle() const;
    QString alertMessage() const;
    bool alertOffersUndo() const;
    Q_INVOKABLE void dismissAlert();
    // The header's download: false, with the "Nothing to download" alert, when no row shows.
    Q_INVOKABLE bool prepareDownload();
    // Writes the prepared file where the user chose; a save that fails, or cannot start, is
    // told in the page's alert.
    Q_INVOKABLE void saveDownload(const QUrl &destination);

Q_SIGNALS:
    void keyboardRowChanged();
    void pageWidthChanged();
    void searchTextChanged();
    void narrowingChanged();
    void surroundChanged();
    void bulkChanged();
    void canEditChanged();
    void alertChanged();
    void isDarkChanged();
    void filterMenuChanged();
    void panelsChanged();
    // The household's tags or accounts changed (the filter menu offers them).
    void tagsChanged();
    void accountsChanged();

private:
    CategoryPickerModel *holdPicker(CategoryPickerModel *picker);
    void setSelection(std::set<std::string> selected);
    void toggle(const std::string &rowId);
    bool isSelectable(const std::string &rowId) const;
    bool computeAllVisibleSelected() const;
    void pruneBulkCategory();
    std::vector<records::BudgetCategory> categories() const;

    Dependencies m_deps;
    LedgerPageServices &m_services;
    FeedSelectionModel *m_feed;
    QString m_keyboardRowId;
    RowLayoutModel *m_layout;
    FeedFacts m_facts;
    double m_pageWidth = 1200;
    QString m_searchText;
    TransactionTypeScope m_type = TransactionTypeScope::All;
    TransactionsFilterState m_filter;
    Content m_content = Content::Skeleton;
    QString m_contentText;
    Footer m_footer = Footer::NoFooter;
    QString m_footerText;
    bool m_showsOfflineNote = false;
    Surround m_surround;

    bool m_isBulkMode = false;
    std::set<std::string> m_selected;
    bool m_allVisibleSelected = false;
    std::optional<std::string> m_bulkCategoryId;
    bool m_isBulkUpdating = false;
    bool m_isBulkMarkingTransfer = false;

    std::optional<QString> m_bulkError;
    std::optional<QString> m_categoryError;
    std::optional<std::pair<QString, QString>> m_bulkSuccess;
    struct TransferAlert
    {
        QString message;
        std::optional<std::string> actionId;
    };
    std::optional<TransferAlert> m_transferResult;
    bool m_nothingToDownload = false;
    QPointer<PendingTransactionLink> m_link;
    std::optional<QString> m_downloadError;
    std::optional<QString> m_downloadSaved;
    class MenuHost;
    std::unique_ptr<MenuHost> m_menuHost;
    FilterMenuModel *m_filterMenu;
    DateRangeSheetModel *m_dateRange;
    bool m_isDateSheetShown = false;
    bool m_isSyncingDates = false;
    struct AddCategoryRequest
    {
        QString prefill;
        std::optional<std::string> rowId; // none: for the bulk bar
    };
    std::optional<AddCategoryRequest> m_addCategory;
    TransactionsCsvSaver *m_csvSaver;
    QPointer<CategoryPickerModel> m_picker;
    bool m_isDark = false;
    // The page may go while a write is on its way.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace fenlark::transactions
