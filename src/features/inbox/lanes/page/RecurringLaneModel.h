#pragma once

#include "features/inbox/lanes/page/LaneModel.h"
#include "features/inbox/store/InboxWrites.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::navigation {
class SectionNavigator;
}
namespace fenlark::recurring {
class RecurringSeriesList;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox::lanes {

// One series to confirm.
struct RecurringSuggestionRow
{
    QString key;
    QString iconName;
    QString title;
    QString chipText;
    bool chipPositive = false;
    QString badgeText;
    QString detailText;
    QString amountText;
    bool amountPositive = false;
    int dotsFilled = 0;
    QString confidenceTooltip;
    QString confidenceLabel;
    bool busy = false;
    bool showsDivider = false;

    bool operator==(const RecurringSuggestionRow &) const = default;
};

// The recurring-detected lane: the household's series still to decide (detected, then overdue,
// then ended), each confirmed ("Confirm") or dismissed ("Not recurring"). A decided series is
// hidden at once by the status it was given here, until the live list reports it; nothing is
// reloaded. "Manage recurring →" opens the Recurring section. A viewer sees the patterns only.
// The base is named in full: the QML type registration reads it as written. Main thread only.
class RecurringLaneModel : public fenlark::inbox::lanes::LaneModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox page")
    Q_PROPERTY(Display display READ display NOTIFY displayChanged FINAL)
    // Roles: key, iconName, title, chipText, chipPositive, badgeText, detailText, amountText,
    // amountPositive, dotsFilled, confidenceTooltip, confidenceLabel, busy, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    // The empty list's message, or the failed load's.
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString manageText READ manageText CONSTANT FINAL)

public:
    // Rows; the empty state (with the link to the Recurring page); the load failure; the spinner.
    enum class Display { Rows, Empty, Failed, Loading };
    Q_ENUM(Display)

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        recurring::RecurringSeriesList *recurring = nullptr;
        navigation::SectionNavigator *navigator = nullptr;
        // Where the toasts go; it also keeps a running call to its end once the lane has gone.
        shell::SettingsToaster *toaster = nullptr;
        // The clock of the day labels' current year; none: the system clock.
        Clock now = {};
        household::HouseholdWrites writes = {};
    };

    explicit RecurringLaneModel(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringLaneModel() override;

    Display display() const { return m_display; }
    listmodel::KeyedListModel *rows() { return &m_rows; }
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString manageText() const;
    const std::map<std::string, std::string> &overrides() const { return m_overrides; }

    // Confirms the series (`confirm`) or dismisses it; unknown ids do nothing.
    void resolve(const QString &seriesId, bool confirm);
    Q_INVOKABLE void confirm(const QString &seriesId) { resolve(seriesId, true); }
    Q_INVOKABLE void dismiss(const QString &seriesId) { resolve(seriesId, false); }
    Q_INVOKABLE void manageRecurring();

Q_SIGNALS:
    void displayChanged();

private:
    void refresh() override;

    QPointer<backend::BackendCalls> m_backend;
    InboxWrites m_writes;
    QPointer<recurring::RecurringSeriesList> m_recurring;
    QPointer<navigation::SectionNavigator> m_navigator;
    std::map<std::string, std::string> m_overrides;
    Display m_display = Display::Loading;
    listmodel::KeyedList<RecurringSuggestionRow> m_rows;
};

} // namespace fenlark::inbox::lanes
