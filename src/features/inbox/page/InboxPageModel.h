#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "features/household/exports/HouseholdWrites.h"
#include "features/inbox/page/InboxLaneSectionValues.h"
#include "features/inbox/rules/InboxPageRules.h"
#include "features/inbox/records/AccrualItem.h"
#include "features/inbox/records/InboxReceipt.h"
#include "features/inbox/records/SecondLookItem.h"
#include "features/inbox/rules/InboxLaneSelectors.h"
#include "features/inbox/summary/rules/InboxSummaryRules.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::recurring {
class RecurringSeriesList;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox {

class AccrualEditPanelModel;
class InboxPageServices;
class InboxQueueSectionModel;
class InboxQueueStateHolder;
class InboxStore;
class SecondLookSectionModel;
namespace lanes {
class RecurringLaneModel;
class SetAsidesLaneModel;
class TransfersLaneModel;
}

// One lane section: its lane (an InboxFilter value), the header (title and count), the bare
// title the accessibility tree reads, its description and the name of its body's slot.
struct InboxLaneRow
{
    int lane = 0;
    QString title;
    QString headerTitle;
    QString description;
    qint64 count = 0;
    QString slotName;

    bool operator==(const InboxLaneRow &) const = default;
};

// One receipt of "Cleared this visit" as its row draws it.
struct InboxReceiptRow
{
    std::string key; // the receipt's id
    QString receiptId;
    bool isTransfer = false;
    QString name;
    QString note;
    QString icon;
    int tone = 0; // ui::PageTone
    QString amountText;
    bool isPositive = false;
    bool showsDivider = false;

    bool operator==(const InboxReceiptRow &) const = default;
};

// One row of the auto-categorised lane.
struct InboxAutoRow
{
    std::string key; // the transaction's id
    QString transactionId;
    QString title;
    QString subtitle;
    QString accessibilityLabel;
    QString emoji;
    QColor color; // invalid: the row's own fallback
    QString amountText;
    bool isPositive = false;
    bool showsDivider = false;

    bool operator==(const InboxAutoRow &) const = default;
};

// What the new-category panel was opened for: a queue item's own category (line 0) or one of
// its split lines, the name the form starts with and the type it locks.
struct InboxAddCategoryRequest
{
    QUuid id;
    QString itemId;
    int lineIndex = 0;
    QString prefill;
    QString type; // "expense" or "income"

    bool operator==(const InboxAddCategoryRequest &) const = default;
};

// The review inbox's page: the counts of the four lanes and whether every feed delivered, the
// visit's filter, baseline and receipts, which lanes show and how the page arranges them beside
// the second look and the auto-categorised lane, the rules row, the kept second-look keys, and
// the two side panels (a new category for a queue row, a set-aside's edit). Derived again on
// every change of the facade's data, the set-aside store and the recurring series. It starts the
// stores when shown, applies a link's review tab once and lets it go, and re-arms failed feeds
// when the connection comes back. A visit's state starts fresh each time the page is shown.
// Main thread only.
class InboxPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox page")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_MOC_INCLUDE("features/inbox/store/InboxStore.h")
    Q_MOC_INCLUDE("features/inbox/lanes/page/RecurringLaneModel.h")
    Q_MOC_INCLUDE("features/inbox/queue/page/InboxQueueSectionModel.h")
    Q_MOC_INCLUDE("features/inbox/secondlook/page/SecondLookSectionModel.h")
    Q_MOC_INCLUDE("features/inbox/lanes/page/SetAsidesLaneModel.h")
    Q_MOC_INCLUDE("features/inbox/lanes/page/TransfersLaneModel.h")
    Q_PROPERTY(int filter READ filterValue WRITE setFilterValue NOTIFY filterChanged FINAL)
    Q_PROPERTY(double pendingCount READ pendingCountValue NOTIFY changed FINAL)
    Q_PROPERTY(double transferCount READ transferCountValue NOTIFY changed FINAL)
    Q_PROPERTY(double recurringCount READ recurringCountValue NOTIFY changed FINAL)
    Q_PROPERTY(double setAsideCount READ setAsideCountValue NOTIFY changed FINAL)
    Q_PROPERTY(double totalToReview READ totalToReviewValue NOTIFY changed FINAL)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed FINAL)
    // Whether the member may write: a viewer's lanes, queue, second look, set-aside editor and
    // rules editor offer none of their writes.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    // Counts as QML's numbers; the baseline -1 until every feed delivered.
    Q_PROPERTY(double sessionBaseline READ sessionBaselineValue NOTIFY changed FINAL)
    Q_PROPERTY(bool hasMainColumn READ hasMainColumn NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSecondLook READ hasSecondLook NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAutoCategorized READ showsAutoCategorized NOTIFY changed FINAL)
    Q_PROPERTY(Arrangement arrangement READ arrangement NOTIFY changed FINAL)
    Q_PROPERTY(qreal mainColumnWidth READ mainColumnWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal sideColumnWidth READ sideColumnWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal sideBySideWidth READ sideBySideWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::inbox::LaneSectionsValues laneSections READ laneSections NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *receipts READ receipts CONSTANT FINAL)
    Q_PROPERTY(bool hasReceipts READ hasReceipts NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *autoCategorized READ autoCategorized CONSTANT FINAL)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY changed FINAL)
    Q_PROPERTY(QString ruleCountText READ ruleCountText NOTIFY changed FINAL)
    Q_PROPERTY(bool isShowingRules READ isShowingRules NOTIFY changed FINAL)
    // The second-look entries the section shows (a std::vector<SecondLookItem>), their number.
    Q_PROPERTY(QVariant secondLookItems READ secondLookItemsValue NOTIFY changed FINAL)
    Q_PROPERTY(int secondLookCount READ secondLookCount NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster CONSTANT FINAL)
    Q_PROPERTY(fenlark::inbox::InboxStore *inboxStore READ inboxStore CONSTANT FINAL)
    // The lanes' models, each for its section's body; null where the page was given none.
    // The second look's model, given the visible items.
    Q_PROPERTY(fenlark::inbox::SecondLookSectionModel *secondLookSection READ secondLookSection CONSTANT FINAL)
    Q_PROPERTY(fenlark::inbox::InboxQueueSectionModel *queueSection READ queueSection CONSTANT FINAL)
    Q_PROPERTY(fenlark::inbox::lanes::TransfersLaneModel *transfersLane READ transfersLane CONSTANT FINAL)
    Q_PROPERTY(fenlark::inbox::lanes::RecurringLaneModel *recurringLane READ recurringLane CONSTANT FINAL)
    Q_PROPERTY(fenlark::inbox::lanes::SetAsidesLaneModel *setAsidesLane READ setAsidesLane CONSTANT FINAL)
    // The new-category panel: {id, itemId, lineIndex, prefill, type}; undefined while closed.
    Q_PROPERTY(QVariant addCategoryItem READ addCategoryItem NOTIFY addCategoryChanged FINAL)
    Q_PROPERTY(QString addCategoryPrefill READ addCategoryPrefill NOTIFY addCategoryChanged FINAL)
    Q_PROPERTY(QString addCategoryType READ addCategoryType NOTIFY addCategoryChanged FINAL)
    // The set-aside edit panel: {id: the set-aside's id, accrual: the AccrualItem}; undefined
    // while closed.
    Q_PROPERTY(QVariant editingAccrualItem READ editingAccrualItem NOTIFY editingAccrualChanged FINAL)

public:
    enum class Arrangement {
        SingleColumn = int(InboxArrangement::SingleColumn),
        TwoColumns = int(InboxArrangement::TwoColumns),
        SideBySide = int(InboxArrangement::SideBySide),
        SideColumn = int(InboxArrangement::SideColumn),
    };
    Q_ENUM(Arrangement)

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Dependencies
    {
        InboxPageServices *services = nullptr;
        InboxStore *inbox = nullptr;
        recurring::RecurringSeriesList *recurring = nullptr;
        // What the set-aside store is started with.
        backend::BackendCalls *backend = nullptr;
        // Where the kept second-look keys are; none: the app's own settings.
        QSettings *settings = nullptr;
        // Today, for the rows' days; none: the system clock.
        Clock now;
        // The toaster's timers; none: Qt's.
        std::shared_ptr<realtime::TimerSource> timers;
        // The page's one toaster, which its lanes report through too; none: one of its own.
        shell::SettingsToaster *toaster = nullptr;
        // The lanes the page places, made for this visit with the same toaster; the page tells
        // the transfers lane how many pairs to expect and takes the lanes' receipts and edits.
        // The queue with the visit's working state it shares with the page: the page empties its
        // selection when the filter changes, applies a created category, passes the window's
        // width on, and opens the new-category panel for the queue's rows.
        InboxQueueSectionModel *queue = nullptr;
        InboxQueueStateHolder *queueState = nullptr;
        // Makes the rules editor's model each time the navigator asks for the editor, owned by
        // the editor's view; none: no editor.
        std::function<QObject *(QObject *owner)> makeRulesEditor;
        // The second look, given the visible items; its kept keys come back here.
        SecondLookSectionModel *secondLook = nullptr;
        lanes::TransfersLaneModel *transfersLane = nullptr;
        lanes::RecurringLaneModel *recurringLane = nullptr;
        lanes::SetAsidesLaneModel *setAsidesLane = nullptr;
        // The household's gate the set-aside panel's save goes through.
        household::HouseholdWrites writes = {};
    };

    explicit InboxPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~InboxPageModel() override;

    // The adapter calls it when anything the services give changed.
    void servicesChanged();

    InboxFilter filter() const { return m_filter; }
    int filterValue() const { return int(m_filter); }
    void setFilter(InboxFilter filter);
    void setFilterValue(int filter) { setFilter(inboxFilterFromInt(filter)); }
    const LaneCounts &counts() const { return m_counts; }
    qint64 pendingCount() const { return m_counts.pending; }
    qint64 transferCount() const { return m_counts.transfers; }
    qint64 recurringCount() const { return m_counts.recurring; }
    qint64 setAsideCount() const { return m_counts.setAsides; }
    qint64 totalToReview() const { return m_counts.total(); }
    bool isLoaded() const { return m_isLoaded; }
    const std::optional<qint64> &sessionBaseline() const { return m_baseline; }
    double sessionBaselineValue() const { return m_baseline ? double(*m_baseline) : -1; }
    // For QML, whose numbers are doubles.
    double pendingCountValue() const { return double(pendingCount()); }
    double transferCountValue() const { return double(transferCount()); }
    double recurringCountValue() const { return double(recurringCount()); }
    double setAsideCountValue() const { return double(setAsideCount()); }
    double totalToReviewValue() const { return double(totalToReview()); }
    // The detected series the recurring lane offers, in the store's order.
    const std::vector<records::RecurringSeriesItem> &recurringCandidates() const { return m_recurringCandidates; }
    bool showsLane(InboxFilter lane) const;
    bool hasMainColumn() const;
    bool hasSecondLook() const { return m_hasSecondLook; }
    bool showsAutoCategorized() const { return m_auto.rowCount() > 0; }
    Arrangement arrangement() const { return m_arrangement; }
    qreal mainColumnWidth() const { return twoColumnWidths(m_contentWidth).main; }
    qreal sideColumnWidth() const { return twoColumnWidths(m_contentWidth).side; }
    qreal sideBySideWidth() const { return inbox::sideBySideWidth(m_contentWidth); }
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    // The lanes that show, in the page's order.
    const std::vector<InboxLaneRow> &visibleLanes() const { return m_visibleLanes; }
    LaneSectionsValues laneSections() const;
    listmodel::KeyedListModel *receipts() { return &m_receiptRows; }
    const listmodel::KeyedList<InboxReceiptRow> &receiptModel() const { return m_receiptRows; }
    const std::vector<InboxReceipt> &receiptList() const { return m_receipts; }
    bool hasReceipts() const { return !m_receipts.empty(); }
    listmodel::KeyedListModel *autoCategorized() { return &m_auto; }
    const listmodel::KeyedList<InboxAutoRow> &autoModel() const { return m_auto; }
    int ruleCount() const;
    QString ruleCountText() const;
    bool isShowingRules() const;
    const std::vector<SecondLookItem> &visibleSecondLookItems() const { return m_secondLook; }
    QVariant secondLookItemsValue() const { return QVariant::fromValue(m_secondLook); }
    int secondLookCount() const { return int(m_secondLook.size()); }
    const IdSet &keptIds() const { return m_keptIds; }
    // The household the kept keys are stored under: its id, else "default".
    QString keptScope() const;
    shell::SettingsToaster *toaster() const { return m_toaster; }
    InboxStore *inboxStore() const { return m_inbox; }
    InboxQueueSectionModel *queueSection() const { return m_queue; }
    SecondLookSectionModel *secondLookSection() const;
    lanes::TransfersLaneModel *transfersLane() const { return m_transfersLane; }
    lanes::RecurringLaneModel *recurringLane() const { return m_recurringLane; }
    lanes::SetAsidesLaneModel *setAsidesLane() const { return m_setAsidesLane; }
    const std::optional<InboxAddCategoryRequest> &addCategory() const { return m_addCategory; }
    QVariant addCategoryItem() const;
    QString addCategoryPrefill() const { return m_addCategory ? m_addCategory->prefill : QString(); }
    QString addCategoryType() const { return m_addCategory ? m_addCategory->type : QString(); }
    const std::optional<AccrualItem> &editingAccrual() const { return m_editingAccrual; }
    QVariant editingAccrualItem() const;

    // The page came on screen (starts the stores, applies a pending tab, reads the kept keys;
    // a new visit starts fresh) or went.
    Q_INVOKABLE void setShown(bool shown);
    // A review tab, as a link gives it.
    Q_INVOKABLE void applyReviewTab(const QString &tab);
    // A lane's cleared item: first in the trail.
    void appendReceipt(InboxReceipt receipt);
    // From QML: an InboxReceipt, or a map of its fields {id, kind ("transfer" or "confirmed"),
    // name, note, amount}.
    Q_INVOKABLE void appendReceipt(const QVariant &receipt);
    // A queue row asks for a new category for its own category (line 0) or a split line.
    Q_INVOKABLE void requestAddCategory(const QString &itemId, int lineIndex, const QString &prefill,
                                        const QString &effectiveType);
    // The form saved the category: the panel closes and the queue is told (categoryCreated).
    Q_INVOKABLE void completeAddCategory(const QString &categoryId);
    Q_INVOKABLE void cancelAddCategory();
    void editAccrual(AccrualItem accrual);
    // From QML: a QVariant holding an AccrualItem; anything else is ignored.
    Q_INVOKABLE void editAccrual(const QVariant &accrual);
    Q_INVOKABLE void closeAccrualEditor();
    // The edit panel's model for the set-aside being edited, owned by `owner` (the panel's view,
    // so that it lives as long as the view that draws it); null while none is edited. Its save
    // or cancel closes the panel.
    Q_INVOKABLE QObject *makeAccrualPanel(QObject *owner);
    // The rules editor's model (an InboxRulesModel) for its view `owner`; null without one.
    Q_INVOKABLE QObject *makeRulesEditor(QObject *owner) const;
    bool canEdit() const { return m_canEdit; }
    Q_INVOKABLE void keepSecondLook(const QString &key);
    Q_INVOKABLE void showAllTransactions();
    Q_INVOKABLE void openTransaction(const QString &transactionId);
    Q_INVOKABLE void openRules();

Q_SIGNALS:
    void changed();
    void filterChanged();
    // The queue empties its selection; its overrides stay.
    void selectionClearRequested();
    // For the queue's applyCreatedCategory.
    void categoryCreated(const QString &itemId, int lineIndex, const QString &categoryId);
    void addCategoryChanged();
    void editingAccrualChanged();

private:
    void rebuild();
    // Follows the household's access: the page's and its parts' `canEdit`.
    void applyAccess();
    void connectQueue();
    void consumeReviewTab();
    void startVisit();
    std::chrono::system_clock::time_point now() const;

    InboxPageServices *m_services = nullptr;
    QPointer<InboxStore> m_inbox;
    QPointer<recurring::RecurringSeriesList> m_recurring;
    backend::BackendCalls *m_backend = nullptr;
    household::HouseholdWrites m_writes;
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings *m_settings = nullptr;
    Clock m_now;
    shell::SettingsToaster *m_toaster = nullptr;
    std::function<QObject *(QObject *owner)> m_makeRulesEditor;
    QPointer<SecondLookSectionModel> m_secondLookSection;
    QPointer<InboxQueueSectionModel> m_queue;
    QPointer<InboxQueueStateHolder> m_queueState;
    QPointer<lanes::TransfersLaneModel> m_transfersLane;
    QPointer<lanes::RecurringLaneModel> m_recurringLane;
    QPointer<lanes::SetAsidesLaneModel> m_setAsidesLane;

    bool m_shown = false;
    bool m_wasConnected = false;
    bool m_canEdit = true;
    qreal m_windowWidth = 1440;
    qreal m_contentWidth = 1100;

    // The visit.
    InboxFilter m_filter = InboxFilter::All;
    std::vector<InboxReceipt> m_receipts;
    std::optional<qint64> m_baseline;
    IdSet m_keptIds;
    std::optional<InboxAddCategoryRequest> m_addCategory;
    std::optional<AccrualItem> m_editingAccrual;

    // Derived.
    LaneCounts m_counts;
    bool m_isLoaded = false;
    std::vector<records::RecurringSeriesItem> m_recurringCandidates;
    std::vector<SecondLookItem> m_secondLook;
    bool m_hasSecondLook = false;
    Arrangement m_arrangement = Arrangement::SideColumn;
    std::vector<InboxLaneRow> m_visibleLanes;
    listmodel::KeyedList<InboxReceiptRow> m_receiptRows;
    listmodel::KeyedList<InboxAutoRow> m_auto;
};

} // namespace fenlark::inbox
