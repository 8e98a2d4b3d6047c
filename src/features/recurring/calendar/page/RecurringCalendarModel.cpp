/*
 * Turns one month of a store's occurrences into three views of the same data: chips in a grid of
 * weeks, rows in a list, and a few header texts with a state. Every input setter and store signal
 * ends in rebuild(), which derives all of it in one pass from the store's current month and the
 * kept series, looks, today's key and selection. Setters return early on an equal value, and
 * sorted orders and money texts are cached, so repeated rebuilds stay cheap. Month changes and
 * retries go to the store and come back through its signals.
 */
#include "features/recurring/calendar/page/RecurringCalendarModel.h"

#include "features/recurring/store/RecurringCalendarStore.h"
#include "platform/core/Clock.h"
#include "ui/MoneyText.h"
#include "ui/page/PageTone.h"

#include <QDateTime>
#include <QTimeZone>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace fenlark::recurring {

namespace {

using calendar::MonthOccurrence;
using ui::PageTone;
using listmodel::field;

const QString kJoin = QStringLiteral(" \u00B7 ");

// The length is passed along, so the text need not end in a zero byte.
QString qs(const records::Text &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

QVariantMap chipMap(const RecurringCalendarChip &chip)
{
    const QString name = qs(chip.name);
    const QString date = qs(chip.date);
    // The identity joins series and date, because one series can occur several times in a month:
    // series "s1" on 2025-03-07 gives "s1-2025-03-07".
    return {
        {QStringLiteral("identity"), qs(chip.seriesId.str() + "-" + chip.date.str())},
        {QStringLiteral("seriesId"), qs(chip.seriesId)},
        {QStringLiteral("name"), name},
        {QStringLiteral("amountText"), chip.amountText},
        {QStringLiteral("shortAmountText"), chip.shortAmountText},
        {QStringLiteral("date"), date},
        {QStringLiteral("tone"), chip.tone},
        {QStringLiteral("hasLook"), chip.hasLook},
        {QStringLiteral("emoji"), chip.emoji},
        {QStringLiteral("lookColor"), chip.lookColor},
        {QStringLiteral("lookTint"), chip.lookTint},
        {QStringLiteral("isSelected"), chip.isSelected},
        {QStringLiteral("notSeen"), chip.notSeen},
        {QStringLiteral("tooltip"), calendar::chipTooltip(name, chip.amountText, chip.notSeen)},
        {QStringLiteral("accessibleName"), calendar::chipAccessibleName(name, date, chip.amountText, chip.notSeen)},
    };
}

QVariantMap cellMap(const RecurringCalendarCell &cell)
{
    QVariantList chips;
    chips.reserve(qsizetype(cell.chips.size()));
    for (const RecurringCalendarChip &chip : cell.chips)
        chips.push_back(chipMap(chip));
    return {
        {QStringLiteral("key"), qs(cell.key)},
        {QStringLiteral("day"), cell.day},
        {QStringLiteral("isBlank"), cell.day == 0},
        {QStringLiteral("isToday"), cell.isToday},
        {QStringLiteral("isPast"), cell.isPast},
        {QStringLiteral("chips"), chips},
    };
}

listmodel::KeyedList<RecurringCalendarWeek>::Roles weekRoles()
{
    using W = RecurringCalendarWeek;
    return {
        {"key", field<&W::key>},
        {"cells",
         [](const W &w) {
             QVariantList cells;
             cells.reserve(qsizetype(w.cells.size()));
             for (const RecurringCalendarCell &cell : w.cells)
                 cells.push_back(cellMap(cell));
             return QVariant(cells);
         },
         // A week's maps of chips are many: a week whose selection moved compares its cells.
         [](const W &a, const W &b) { return a.cells == b.cells; }},
    };
}

listmodel::KeyedList<RecurringCalendarRow>::Roles rowRoles()
{
    using R = RecurringCalendarRow;
    // The three subtitle roles are computed from the row on each read. `leading` goes out as an
    // int, and the model's own Leading enum takes its values from the row's, so QML can compare
    // the two.
    return {
        {"identity", field<&R::identity>},
        {"seriesId", field<&R::seriesId>},
        {"title", field<&R::title>},
        {"shortDay", field<&R::shortDay>},
        {"relativePart", [](const R &r) { return QVariant(r.relativePart()); }},
        {"detailPart", [](const R &r) { return QVariant(r.detailPart()); }},
        {"subtitle", [](const R &r) { return QVariant(r.subtitle()); }},
        {"leading", [](const R &r) { return QVariant(int(r.leading)); }},
        {"lucide", field<&R::lucide>},
        {"iconTone", field<&R::iconTone>},
        {"emoji", field<&R::emoji>},
        {"lookColor", field<&R::lookColor>},
        {"lookTint", field<&R::lookTint>},
        {"amountText", field<&R::amountText>},
        {"amountIsPositive", field<&R::amountIsPositive>},
        {"notSeen", field<&R::notSeen>},
        {"isSelected", field<&R::isSelected>},
        {"showsDivider", field<&R::showsDivider>},
        {"isDimmed", field<&R::isDimmed>},
    };
}

// The UTC day of a moment: the grid's calendar is UTC.
QDate utcDay(std::chrono::system_clock::time_point moment)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).date();
}

} // namespace

// Each part brings its own separator, so an empty part leaves none behind: "Fri, Mar 7" with
// "Tomorrow" and no detail reads "Fri, Mar 7 · Tomorrow".
QString RecurringCalendarRow::relativePart() const
{
    return relativeText.isEmpty() ? QString() : kJoin + relativeText;
}

QString RecurringCalendarRow::detailPart() const
{
    return detail.isEmpty() ? QString() : kJoin + detail;
}

QString RecurringCalendarRow::subtitle() const
{
    return shortDay + relativePart() + detailPart();
}

RecurringCalendarModel::RecurringCalendarModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_store(dependencies.store)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->timePoint(); })
    , m_weeks(weekRoles())
    , m_rows(rowRoles(), [](const RecurringCalendarRow &r) -> listmodel::ListKey { return r.identity; })
{
    if (m_store) {
        // The three signals share one type, which lets a single loop connect them all to
        // rebuild().
        for (auto signal : {&RecurringCalendarStore::monthChanged, &RecurringCalendarStore::snapshotsChanged,
                            &RecurringCalendarStore::errorsChanged})
            connect(m_store, signal, this, &RecurringCalendarModel::rebuild);
    }
    // Run even without a store, so that the month title and the grid exist from the start.
    rebuild();
}

RecurringCalendarModel::~RecurringCalendarModel() = default;

void RecurringCalendarModel::setSeries(std::vector<records::RecurringSeriesItem> series)
{
    if (series == m_series)
        return;
    m_series = std::move(series);
    rebuild();
}

void RecurringCalendarModel::setLooks(std::map<std::string, figures::CalendarLook> looks)
{
    // Looks are keyed again into a hash map that can be searched with a string_view, which spares
    // a string per occurrence. The ids are const in the source map and are copied; the looks are
    // moved. The comparison has to wait until the new map is complete.
    decltype(m_looks) byId(looks.size());
    for (auto &[id, look] : looks)
        byId.emplace(id, std::move(look));
    if (byId == m_looks)
        return;
    m_looks = std::move(byId);
    rebuild();
}

void RecurringCalendarModel::setToday(std::string today)
{
    if (today == m_today)
        return;
    m_today = std::move(today);
    rebuild();
}

// An empty optional clears the selection.
void RecurringCalendarModel::setSelectedId(std::optional<std::string> seriesId)
{
    if (seriesId == m_selectedId)
        return;
    m_selectedId = std::move(seriesId);
    rebuild();
}

// The store is held by a QPointer, so once it is destroyed this does nothing, as with no store at
// all.
void RecurringCalendarModel::showPreviousMonth()
{
    if (m_store)
        m_store->shiftMonth(-1);
}

void RecurringCalendarModel::showNextMonth()
{
    if (m_store)
        m_store->shiftMonth(1);
}

void RecurringCalendarModel::retry()
{
    if (m_store)
        m_store->retryCurrentMonth();
}

void RecurringCalendarModel::select(const QString &seriesId)
{
    // Only reports the click. The highlight moves when the page answers with setSelectedId().
    Q_EMIT seriesSelected(seriesId);
}

const RecurringCalendarModel::AmountTexts &RecurringCalendarModel::amountTexts(double amount)
{
    // The returned reference outlives later insertions, since unordered_map does not move its
    // elements, but not the clear() below. A caller must copy the texts out before it asks for
    // another amount.
    if (const auto found = m_amountTexts.find(amount); found != m_amountTexts.end())
        return found->second;
    // Reached only on a miss and before inserting, so the cache holds at most 4096 amounts.
    if (m_amountTexts.size() >= 4096)
        m_amountTexts.clear();
    return m_amountTexts.emplace(amount, AmountTexts{ui::MoneyText::full(amount), ui::MoneyText::compactWhole(amount)}).first->second;
}

const std::vector<std::size_t> &RecurringCalendarModel::orderOf(const std::vector<records::RecurringCalendarOccurrence> &occurrences)
{
    // Only days and names decide the order (and positions, for ties).
    const bool same = std::equal(occurrences.begin(), occurrences.end(), m_sorted.begin(), m_sorted.end(),
                                 [](const auto &a, const auto &b) { return a.date == b.date && a.name == b.name; });
    // Different lengths also count as a change. When only an amount moved, m_sorted keeps the old
    // amount, which does no harm because nothing but its dates and names is ever compared.
    if (!same) {
        m_order = calendar::monthOrder(occurrences, m_nameKeys);
        m_sorted = occurrences;
    }
    return m_order;
}

void RecurringCalendarModel::rebuild()
{
    const QDate today = utcDay(m_now());
    // Without a store the month comes from the clock's UTC day: 7 March 2025 gives "2025-03".
    const std::string monthKey = m_store ? m_store->monthKey() : today.toString(QStringLiteral("yyyy-MM")).toStdString();
    const RecurringCalendarStore::Snapshot *snapshot = nullptr;
    if (m_store) {
        const auto found = m_store->snapshots().find(monthKey);
        if (found != m_store->snapshots().end())
            snapshot = &found->second;
    }
    const std::optional<std::string> error = m_store ? m_store->currentError() : std::nullopt;

    // The not-seen dates are worked out on every rebuild, while the order may come from the cache.
    // New series or a new today can therefore change the marks without a new sort.
    const std::vector<MonthOccurrence> occurrences =
        snapshot ? calendar::monthOccurrences(snapshot->occurrences, orderOf(snapshot->occurrences), calendar::missedDates(m_series, m_today))
                 : std::vector<MonthOccurrence>{};

    // A snapshot wins over an error, so a month that already has data stays listed when the store
    // also reports a failure. With neither, the month is still loading.
    State state = State::Loading;
    if (snapshot)
        state = occurrences.empty() ? State::Empty : State::Listed;
    else if (error)
        state = State::Failed;

    bool anyNotSeen = false;
    for (const MonthOccurrence &o : occurrences)
        anyNotSeen = anyNotSeen || o.notSeen;

    // The chips and the list rows of each occurrence, in the month's order. The texts of a day are
    // the same for all of its occurrences, so each is written once.
    std::vector<RecurringCalendarChip> chips;
    std::vector<RecurringCalendarRow> rows;
    chips.reserve(occurrences.size());
    rows.reserve(occurrences.size());
    // This view points into `occurrences`, which must not change while the loop runs.
    std::string_view textsDate;
    QString shortDay;
    QString relative[2]; // seen, not seen
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        const MonthOccurrence &o = occurrences[i];
        // The first occurrence is forced through, since an empty date would equal the initial
        // empty view and leave the texts unwritten.
        if (i == 0 || o.base.date.view() != textsDate) {
            textsDate = o.base.date.view();
            shortDay = calendar::shortDayText(textsDate);
            relative[0] = calendar::relativeDayText(textsDate, m_today, false);
            // Both wordings are prepared, as one day can hold seen and not-seen occurrences side
            // by side.
            relative[1] = calendar::relativeDayText(textsDate, m_today, true);
        }
        const auto lookFound = m_looks.find(o.base.seriesId.view());
        const figures::CalendarLook *look = lookFound != m_looks.end() ? &lookFound->second : nullptr;
        const double amount = calendar::signedAmount(o.base);
        const bool inflow = calendar::isInflow(o.base.direction);
        const bool selected = m_selectedId && *m_selectedId == o.base.seriesId.view();
        const AmountTexts &texts = amountTexts(amount);
        const QString &money = texts.full;

        RecurringCalendarChip chip;
        chip.seriesId = o.base.seriesId;
        chip.name = o.base.name;
        chip.date = o.base.date;
        chip.amountText = money;
        chip.shortAmountText = texts.whole;
        // Not seen outranks money in. The row's icon below follows the same precedence but ends in
        // the muted tone, where the chip ends in none.
        chip.tone = o.notSeen ? int(PageTone::Warning) : inflow ? int(PageTone::Positive) : -1;
        chip.hasLook = look != nullptr;
        if (look) {
            chip.emoji = look->emoji.value_or(QString());
            chip.lookColor = look->categoryColor.value_or(QColor());
            chip.lookTint = int(look->tint);
        }
        chip.isSelected = selected;
        chip.notSeen = o.notSeen;
        // Chips are pushed in step with the occurrences, so chips[i] belongs to occurrences[i].
        // The grid below relies on that when it walks both with one index.
        chips.push_back(std::move(chip));

        RecurringCalendarRow row;
        row.identity = o.base.identity();
        row.seriesId = o.base.seriesId;
        row.title = o.base.name;
        row.shortDay = shortDay;
        row.relativeText = relative[o.notSeen ? 1 : 0];
        row.iconTone = int(o.notSeen ? PageTone::Warning : inflow ? PageTone::Positive : PageTone::Muted);
        if (look) {
            row.detail = look->detail;
            const bool hasEmoji = look->emoji && !look->emoji->isEmpty();
            // The icon is chosen only when there is no emoji text and the icon name is not empty:
            // emoji "" with lucide "tv" gives Icon. With neither, the row still says Emoji and
            // carries an empty string; None is left for a row without a look.
            row.leading = !hasEmoji && look->lucide && !look->lucide->isEmpty() ? RecurringCalendarRow::Leading::Icon
                                                                                : RecurringCalendarRow::Leading::Emoji;
            row.lucide = look->lucide.value_or(QString());
            row.emoji = look->emoji.value_or(QString());
            row.lookColor = look->categoryColor.value_or(QColor());
            row.lookTint = int(look->tint);
        }
        row.amountText = money;
        // Half a cent is the threshold: 0.005 counts as positive, while 0.004, zero and negative
        // amounts do not.
        row.amountIsPositive = amount >= 0.005;
        row.notSeen = o.notSeen;
        row.isSelected = selected;
        row.showsDivider = i + 1 < occurrences.size();
        // Keys are compared as text, which matches date order for the year-month-day form:
        // "2025-03-06" sorts before "2025-03-07". While today's key is empty nothing sorts before
        // it, so no row is dimmed and no cell is past.
        row.isDimmed = o.base.date.view() < std::string_view(m_today) && !o.notSeen;
        rows.push_back(std::move(row));
    }

    // The grid; each day takes its run of the month's chips, which are in date order.
    const calendar::MonthGrid grid = calendar::monthGrid(monthKey, today);
    std::vector<RecurringCalendarWeek> weeks;
    weeks.reserve(grid.weeks.size());
    // `next` runs forward once over the whole month and is not reset per week, so filling the grid
    // takes a single pass. `position` counts blanks and days alike.
    std::size_t next = 0;
    int position = 0;
    for (const auto &days : grid.weeks) {
        RecurringCalendarWeek week;
        week.cells.reserve(days.size());
        for (const int day : days) {
            RecurringCalendarCell cell;
            if (day == 0) {
                // Counting across the grid keeps blank keys distinct: with two leading blanks, 31
                // days and 35 cells, the blanks are "blank-0", "blank-1", "blank-33" and
                // "blank-34".
                cell.key = "blank-" + std::to_string(position);
            } else {
                cell.key = calendar::dayKey(monthKey, day);
                cell.day = day;
                cell.isToday = cell.key == m_today;
                cell.isPast = cell.key < m_today;
                // Occurrences dated outside the month's days have no cell; skip past them.
                while (next < occurrences.size() && occurrences[next].base.date.view() < std::string_view(cell.key))
                    ++next;
                // Each chip is moved out once, as `next` advances with it. Given dates 02-28,
                // 03-01, 03-01 and 03-04, the cell for 03-01 skips the first, takes two and leaves
                // `next` at 3; the cells for 03-02 and 03-03 then take none. Occurrences dated
                // outside the month still have their row in the list and count in the title and
                // summary.
                while (next < occurrences.size() && occurrences[next].base.date.view() == std::string_view(cell.key))
                    cell.chips.push_back(std::move(chips[next++]));
            }
            // Uses the first cell even when it is a blank, so an opening week may be keyed
            // "blank-0". The key is copied here because the cell is moved away on the next step.
            if (week.key.empty())
                week.key = cell.key;
            week.cells.push_back(std::move(cell));
            ++position;
        }
        weeks.push_back(std::move(week));
    }

    // The lists are set before the comparison below, which covers only the header's values. A new
    // selection therefore reaches the chips and rows even when changed() is not emitted, and a
    // handler of changed() finds the lists already up to date.
    m_weeks.setRows(std::move(weeks));
    m_rows.setRows(std::move(rows));

    const QString monthTitle = calendar::monthTitle(monthKey);
    // Failed is chosen only when `error` holds a value, so it can be dereferenced here.
    const QString errorText = state == State::Failed ? qs(*error) : QString();
    const QString listTitle = calendar::listTitle(std::int64_t(occurrences.size()));
    const calendar::InOutSummary summary = calendar::inOutSummary(occurrences);
    if (state == m_state && monthTitle == m_monthTitle && errorText == m_errorText && anyNotSeen == m_showsNotSeenLegend
        && listTitle == m_listTitle && summary == m_summary)
        return;
    // All fields are stored before the one signal they share, so a binding that reads several of
    // them sees a single consistent month.
    m_state = state;
    m_monthTitle = monthTitle;
    m_errorText = errorText;
    m_showsNotSeenLegend = anyNotSeen;
    m_listTitle = listTitle;
    m_summary = summary;
    Q_EMIT changed();
}

} // namespace fenlark::recurring
