#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/calendar/rules/RecurringCalendarRules.h"
#include "features/recurring/rules/RecurringFigures.h"
#include "platform/listmodel/KeyedList.h"

#include <QColor>
#include <QDate>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::recurring {

class RecurringCalendarStore;

// One occurrence as a day cell's chip. Its tooltip and spoken label are written when the view
// reads them.
struct RecurringCalendarChip
{
    records::Text seriesId;
    records::Text name;
    records::Text date;
    QString amountText;
    // The amount in whole dollars, for a chip too narrow for the cents.
    QString shortAmountText;
    int tone = -1; // a PageTone, or -1 for none: the series' own colour
    bool hasLook = false;
    QString emoji;
    QColor lookColor; // invalid: the kind's tint
    int lookTint = 0; // a RecurringTint
    bool isSelected = false;
    bool notSeen = false;

    bool operator==(const RecurringCalendarChip &) const = default;
};

// One cell of the grid: a blank, or a day with its chips in the month's order.
struct RecurringCalendarCell
{
    std::string key; // the day key, or "blank-<position>"
    int day = 0;     // 0 for a blank
    bool isToday = false;
    bool isPast = false;
    std::vector<RecurringCalendarChip> chips;

    bool operator==(const RecurringCalendarCell &) const = default;
};

// Seven cells, Sunday first.
struct RecurringCalendarWeek
{
    std::string key; // the key of its first day
    std::vector<RecurringCalendarCell> cells;

    bool operator==(const RecurringCalendarWeek &) const = default;
};

// One occurrence in the month's list. Its subtitle's parts are joined when the view reads them.
struct RecurringCalendarRow
{
    enum class Leading { None, Icon, Emoji };

    std::string identity;
    records::Text seriesId;
    records::Text title;
    QString shortDay;     // "Fri, Mar 7"
    QString relativeText; // "Tomorrow", or empty
    QString detail;       // the look's, or empty without one
    Leading leading = Leading::None;
    QString lucide;
    int iconTone = 0; // a PageTone
    QString emoji;
    QColor lookColor; // invalid: the kind's tint
    int lookTint = 0;
    QString amountText;
    bool amountIsPositive = false;
    bool notSeen = false;
    bool isSelected = false;
    bool showsDivider = false;
    bool isDimmed = false; // a past occurrence that was seen

    // " · Tomorrow", " · Streaming · Monthly": each part after the short day, or empty.
    QString relativePart() const;
    QString detailPart() const;
    // The whole line, as it is read out.
    QString subtitle() const;

    bool operator==(const RecurringCalendarRow &) const = default;
};

// What the calendar is built from.
struct RecurringCalendarModelDependencies
{
    // The page's calendar store; none: a calendar that stays loading.
    RecurringCalendarStore *store = nullptr;
    // The clock whose UTC day stands in for a month key that does not read; none: the system's.
    std::function<std::chrono::system_clock::time_point()> now;
};

// The month calendar of expected occurrences over the page's calendar store: the month's title,
// its grid of weeks with each day's chips, the list of the month's occurrences under the money
// in and out, and whether it is loading, failed or empty. The page gives it the series (for the
// not-seen rule), the looks, today's key and the selected series; the user's choice of a series
// comes back through seriesSelected(). Everything is derived again when an input or the store
// changes. Main thread only.
class RecurringCalendarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring page")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed FINAL)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsNotSeenLegend READ showsNotSeenLegend NOTIFY changed FINAL)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString summaryInText READ summaryInText NOTIFY changed FINAL)
    Q_PROPERTY(bool summaryInIsPositive READ summaryInIsPositive NOTIFY changed FINAL)
    Q_PROPERTY(QString summarySeparator READ summarySeparator NOTIFY changed FINAL)
    Q_PROPERTY(QString summaryOutText READ summaryOutText NOTIFY changed FINAL)
    // Roles: key, cells (a list of {key, day, isBlank, isToday, isPast, chips}; a chip is
    // {identity, seriesId, name, amountText, date, tone, hasLook, emoji, lookColor, lookTint,
    // isSelected, notSeen, tooltip, accessibleName}).
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *weeks READ weeks CONSTANT FINAL)
    // Roles: identity, seriesId, title, shortDay, relativePart, detailPart, subtitle, leading, lucide, iconTone,
    // emoji, lookColor, lookTint, amountText, amountIsPositive, notSeen, isSelected, showsDivider,
    // isDimmed.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    using Dependencies = RecurringCalendarModelDependencies;

    enum class State { Loading, Failed, Empty, Listed };
    Q_ENUM(State)
    enum class Leading { None = int(RecurringCalendarRow::Leading::None), Icon = int(RecurringCalendarRow::Leading::Icon),
                         Emoji = int(RecurringCalendarRow::Leading::Emoji) };
    Q_ENUM(Leading)

    explicit RecurringCalendarModel(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringCalendarModel() override;

    // The page's inputs; each rebuilds what it changes.
    void setSeries(std::vector<records::RecurringSeriesItem> series);
    void setLooks(std::map<std::string, figures::CalendarLook> looks);
    void setToday(std::string today);
    void setSelectedId(std::optional<std::string> seriesId);

    State state() const { return m_state; }
    QString monthTitle() const { return m_monthTitle; }
    QStringList weekdayNames() const { return calendar::weekdayNames(); }
    QString errorText() const { return m_errorText; }
    bool showsNotSeenLegend() const { return m_showsNotSeenLegend; }
    QString listTitle() const { return m_listTitle; }
    QString summaryInText() const { return m_summary.inText; }
    bool summaryInIsPositive() const { return m_summary.inIsPositive; }
    QString summarySeparator() const { return m_summary.separator; }
    QString summaryOutText() const { return m_summary.outText; }
    listmodel::KeyedListModel *weeks() { return &m_weeks; }
    listmodel::KeyedListModel *rows() { return &m_rows; }
    const listmodel::KeyedList<RecurringCalendarWeek> &weekModel() const { return m_weeks; }
    const listmodel::KeyedList<RecurringCalendarRow> &rowModel() const { return m_rows; }

    // The header's buttons and the failed month's "Try again": they ask the store.
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    Q_INVOKABLE void retry();
    // A chip or a list row was clicked.
    Q_INVOKABLE void select(const QString &seriesId);

    // Derives everything again from the store and the inputs.
    void rebuild();

Q_SIGNALS:
    void changed();
    void seriesSelected(const QString &seriesId);

private:
    // The amount's full text and the whole-dollar one a narrow chip shows.
    struct AmountTexts {
        QString full, whole;
    };
    const AmountTexts &amountTexts(double amount);
    // The month's order of `occurrences`, sorted again only when a day or a name moved.
    const std::vector<std::size_t> &orderOf(const std::vector<records::RecurringCalendarOccurrence> &occurrences);

    QPointer<RecurringCalendarStore> m_store;
    std::function<std::chrono::system_clock::time_point()> m_now;
    calendar::NameSortKeys m_nameKeys;
    // The occurrences last sorted and their order: most rebuilds (a selection, a look, the series)
    // come with the month's occurrences as they were.
    std::vector<records::RecurringCalendarOccurrence> m_sorted;
    std::vector<std::size_t> m_order;
    // Money texts by signed amount: the formatter is the costly part of a rebuild, and the same
    // amounts come back month after month.
    std::unordered_map<double, AmountTexts> m_amountTexts;
    std::vector<QMetaObject::Connection> m_storeConnections;

    std::vector<records::RecurringSeriesItem> m_series;
    // By series id; looked up once per occurrence.
    struct IdHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
    };
    std::unordered_map<std::string, figures::CalendarLook, IdHash, std::equal_to<>> m_looks;
    std::string m_today;
    std::optional<std::string> m_selectedId;

    State m_state = State::Loading;
    QString m_monthTitle;
    QString m_errorText;
    bool m_showsNotSeenLegend = false;
    QString m_listTitle;
    calendar::InOutSummary m_summary;
    listmodel::KeyedList<RecurringCalendarWeek> m_weeks;
    listmodel::KeyedList<RecurringCalendarRow> m_rows;
};

} // namespace fenlark::recurring
