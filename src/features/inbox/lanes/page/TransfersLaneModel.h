#pragma once

#include "features/household/exports/HouseholdWrites.h"
#include "features/inbox/lanes/page/LaneModel.h"
#include "features/inbox/records/InboxReceipt.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace fenlark::backend {
class BackendSession;
class ReviewQueueModel;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox::lanes {

// One suggested transfer.
struct TransferSuggestionRow
{
    QString key;
    QString iconName;
    QString title;
    QString dateText;
    QString fromName;
    QString toName;
    QString amountText;
    bool busy = false;
    bool showsDivider = false;

    bool operator==(const TransferSuggestionRow &) const = default;
};

// The possible-transfers lane: the facade's live transfer suggestions less the pairs linked or
// rejected here, each linked ("Link") or rejected ("Not a transfer") through the inbox's calls.
// A settled pair is hidden at once and the next live list drops it; nothing is reloaded. A
// viewer sees the pairs only. The base is named in full: the QML type registration reads it as
// written. Main thread only.
class TransfersLaneModel : public fenlark::inbox::lanes::LaneModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox page")
    Q_PROPERTY(Display display READ display NOTIFY displayChanged FINAL)
    // How many suggestions the review counts announce; the page keeps it current.
    Q_PROPERTY(int expected READ expected WRITE setExpected NOTIFY expectedChanged FINAL)
    // Roles: key, iconName, title, dateText, fromName, toName, amountText, busy, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyMessage READ emptyMessage CONSTANT FINAL)

public:
    // Rows; the spinner while the counts announce pairs the list has not brought yet; the empty state.
    enum class Display { Rows, Loading, Empty };
    Q_ENUM(Display)

    struct Dependencies
    {
        backend::BackendSession *facade = nullptr;
        // Where the toasts go; it also keeps a running call to its end once the lane has gone.
        shell::SettingsToaster *toaster = nullptr;
        // The clock of the day labels' current year; none: the system clock.
        Clock now = {};
        household::HouseholdWrites writes = {};
    };

    explicit TransfersLaneModel(Dependencies dependencies, QObject *parent = nullptr);
    ~TransfersLaneModel() override;

    Display display() const { return m_display; }
    int expected() const { return m_expected; }
    void setExpected(int expected);
    listmodel::KeyedListModel *rows() { return &m_rows; }
    QString emptyTitle() const;
    QString emptyMessage() const;
    const std::set<std::string> &resolvedIds() const { return m_resolvedIds; }

    // Links the pair (`link`) or rejects it; unknown ids do nothing.
    void resolve(const QString &outflowTxnId, bool link);
    Q_INVOKABLE void link(const QString &outflowTxnId) { resolve(outflowTxnId, true); }
    Q_INVOKABLE void reject(const QString &outflowTxnId) { resolve(outflowTxnId, false); }

Q_SIGNALS:
    void displayChanged();
    void expectedChanged();
    // A pair was linked: the page adds it to what was cleared this visit. Sent before the toast.
    void cleared(const fenlark::inbox::InboxReceipt &receipt);

private:
    void refresh() override;

    QPointer<backend::BackendSession> m_facade;
    household::HouseholdWrites m_writes;
    QPointer<backend::ReviewQueueModel> m_review;
    int m_expected = 0;
    std::set<std::string> m_resolvedIds;
    Display m_display = Display::Empty;
    listmodel::KeyedList<TransferSuggestionRow> m_rows;
};

} // namespace fenlark::inbox::lanes
