#pragma once

#include "backend/records/ReviewQueueItem.h"
#include "features/inbox/queue/rules/InboxQueueState.h"
#include "features/inbox/records/InboxReceipt.h"
#include "features/inbox/store/InboxWrites.h"
#include "platform/listmodel/KeyedListModel.h"
#include "platform/reactive/Cancellable.h"
#include "ui/page/SectionObject.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::shell {
class SettingsToaster;
}
namespace fenlark::transactions {
class CategoryPickerModel;
}

namespace fenlark::inbox {

class InboxCalls;
class InboxQueueStateHolder;
class InboxSplitEditorModel;
struct InboxQueueRow;

namespace queueview {
Q_NAMESPACE
QML_NAMED_ELEMENT(InboxQueuePhase)

enum class Phase { Loading, Empty, List };
Q_ENUM_NS(Phase)
} // namespace queueview

// The queue's state and its bulk bar.
struct InboxQueueValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(fenlark::inbox::queueview::Phase, phase);
    FENLARK_VALUE(bool, showsBulkBar);
    FENLARK_VALUE(bool, bulkChecked);
    FENLARK_VALUE(bool, bulkMixed);
    FENLARK_VALUE(QString, bulkEmphasis);
    FENLARK_VALUE(QString, bulkText);
    FENLARK_VALUE(bool, showsBulkActions);
    FENLARK_VALUE(QString, approveTitle);
    FENLARK_VALUE(bool, canApprove);
    FENLARK_VALUE(bool, isApprovingSelection);
    FENLARK_VALUE(bool, showsLoadMore);
    // The longest of the rows' day texts: the day column is made wide enough for it, so a day of
    // another year is shown whole and every row's title starts at one edge.
    FENLARK_VALUE(QString, widestDateText);
    bool operator==(const InboxQueueValues &) const = default;
};

// The inbox's "Needs review" queue: the facade's live pending list less what this visit cleared,
// the bulk bar that approves ready items with their suggested categories, and one row per item
// with its type, category, split, transfer and confirm actions. Every choice lives in the page's
// working state (the holder); results go to the page's toaster, receipts and new-category
// requests to the page through signals. Nothing is reloaded after an action: an item cleared is
// hidden at once and the next live value drops it. Main thread only.
class InboxQueueSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<InboxQueueSectionModel, InboxQueueValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::inbox::InboxQueueValues)
    Q_MOC_INCLUDE("features/ledgerkit/picker/page/CategoryPickerModel.h")
    // itemId, showsDivider, showsGroupHint, groupHintText, groupActionText, selection, isSelected,
    // checkboxLabel, dateText, title, isPending, flagBadges, subtitle, showsTypeSwitch,
    // isIncomeActive, isRefundActive, isSplit, pillWidth, pillText, pillHasCategory, pillIcon,
    // pillColor, pillAccessibleName, splitOpen, amountText, amountIsPositive, isBusy,
    // confirmLabel, confirmDisabled, splitEditor.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged FINAL)
    Q_PROPERTY(double rowWidth READ rowWidth WRITE setRowWidth NOTIFY windowWidthChanged FINAL)
    // Whether the member may confirm, re-type, split or file a transaction; a viewer sees the queue only.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)

public:
    using Phase = queueview::Phase;
    enum class Selection { Checkbox, Spacer, None };
    Q_ENUM(Selection)

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `now` dates the rows ("Mar 4" this year); the system clock when left out. A row's
    // confirmation goes through the household's gate of `writes`.
    InboxQueueSectionModel(backend::BackendSession &facade, InboxQueueStateHolder *state, shell::SettingsToaster *toaster,
                           Clock now = {}, household::HouseholdWrites writes = {}, QObject *parent = nullptr);
    ~InboxQueueSectionModel() override;

    listmodel::KeyedListModel *rows() const;
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    double rowWidth() const { return m_rowWidth; }
    void setRowWidth(double width);
    const std::vector<records::ReviewQueueItem> &visibleItems() const { return m_visible; }
    const std::vector<records::ReviewQueueItem> &readyItems() const { return m_ready; }
    InboxSplitEditorModel *splitEditor(const std::string &itemId) const;

    // The empty state's icon: the positive tone a fifth of the way toward the text colour.
    Q_INVOKABLE QColor emptyIconColor(const QColor &positive, const QColor &text) const;

    // The bulk bar and the group hints.
    Q_INVOKABLE void selectAllReady();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectGroup(const QString &itemId);
    Q_INVOKABLE void approveSelected();
    Q_INVOKABLE void loadMore();

    // A row's actions.
    Q_INVOKABLE void confirm(const QString &itemId);
    Q_INVOKABLE void markTransfer(const QString &itemId);
    Q_INVOKABLE void toggleSelection(const QString &itemId);
    Q_INVOKABLE void toggleSplit(const QString &itemId);
    Q_INVOKABLE void setType(const QString &itemId, const QString &type);
    Q_INVOKABLE void pickCategory(const QString &itemId, const QString &categoryId);
    void applyLines(const std::string &itemId, std::vector<CategoryLineDraft> lines);
    // Pins the row's lines when none are pinned, then asks the page for the form.
    Q_INVOKABLE void requestNewCategory(const QString &itemId, int lineIndex, const QString &prefill);
    // The row's grouped category picker (the one picker this section keeps).
    Q_INVOKABLE fenlark::transactions::CategoryPickerModel *makePicker(const QString &itemId);

    bool canEdit() const { return m_canEdit; }
    // The page follows the household's access.
    void setCanEdit(bool canEdit);

Q_SIGNALS:
    void canEditChanged();
    void windowWidthChanged();
    // One per item confirmed or marked as a transfer.
    void cleared(const fenlark::inbox::InboxReceipt &receipt);
    void newCategory(const QString &itemId, int lineIndex, const QString &prefill);

private:
    void refresh();
    void refreshOnce();
    std::vector<InboxQueueRow> rowValues();
    const records::ReviewQueueItem *visibleItem(const std::string &itemId) const;
    void update(const std::function<void(InboxQueueState &)> &change);
    void toast(const QString &title, const std::optional<QString> &description, bool destructive);
    // A confirm or transfer call over: its toast, the row no longer confirming, the call settled.
    void confirmEnded(std::uint64_t callId, const QString &title, const std::optional<QString> &description, bool failed);
    std::uint64_t begin();
    void keep(rx::Cancellable call, std::uint64_t id);
    void settle(std::uint64_t id);

    QPointer<backend::BackendSession> m_facade;
    InboxWrites m_writes;
    QPointer<InboxQueueStateHolder> m_state;
    QPointer<shell::SettingsToaster> m_toaster;
    Clock m_now;
    std::unique_ptr<InboxCalls> m_calls;
    double m_windowWidth = 1440;
    double m_rowWidth = 0;
    std::vector<records::ReviewQueueItem> m_visible;
    std::vector<records::ReviewQueueItem> m_ready;
    listmodel::KeyedList<InboxQueueRow> *m_rows = nullptr;
    std::map<std::string, InboxSplitEditorModel *> m_editors;
    std::vector<InboxSplitEditorModel *> m_closedEditors;
    QPointer<transactions::CategoryPickerModel> m_picker;
    std::map<std::uint64_t, rx::Cancellable> m_running;
    std::set<std::uint64_t> m_active; // calls that have not ended
    std::uint64_t m_nextCall = 0;
    bool m_refreshing = false;
    bool m_refreshAgain = false;
    bool m_canEdit = true;
};

} // namespace fenlark::inbox
