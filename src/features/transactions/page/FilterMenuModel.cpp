/*
 * Backs a filter dropdown and its checklists, with the page's host holding the actual filter and
 * type. Getters read the host afresh, and setters copy its filter, change one part and write the
 * whole back. A checklist keeps just its search text and a snapshot of the options shown, taken at
 * construction and again when the search changes. The menu's changed signal refreshes the
 * checklists it made; a checklist writes to the host directly and emits only its own signals, so
 * the menu's counts follow once refresh is called on the menu.
 */
#include "features/transactions/page/FilterMenuModel.h"

#include "backend/records/QtText.h"
#include "features/transactions/rules/DateRangePreset.h"
#include "ui/kit/ColorMath.h"

namespace fenlark::transactions {

FilterChecklistModel::FilterChecklistModel(Kind kind, FilterMenuHost &host, QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(kind)
    , m_host(host)
{
    m_shown = allOptions();
}

// Builds the options before any search, in the host's order. Accounts share one fixed dot color; a
// category or tag color that is missing or cannot be parsed becomes an invalid QColor. Inactive
// categories are left out.
std::vector<FilterChecklistModel::Option> FilterChecklistModel::allOptions() const
{
    std::vector<Option> options;
    switch (m_kind) {
    case Kind::Accounts:
        for (const records::BudgetAccount &account : m_host.accounts())
            options.push_back({{records::qstr(account.id), records::qstr(account.name)}, QColor(59, 130, 246), {}});
        break;
    case Kind::Categories:
        for (const records::BudgetCategory &category : m_host.categories())
            if (category.isActive)
                options.push_back({{records::qstr(category.id), records::qstr(category.name)},
                                   category.color ? ui::kit::colorFromHex(records::qstr(*category.color)).value_or(QColor()) : QColor(),
                                   category.icon ? records::qstr(*category.icon) : QString()});
        break;
    case Kind::Tags:
        // Tags are optional, and none at all counts as an empty list. value_or returns its vector
        // by value, which the loop keeps alive; looping over the dereferenced temporary optional
        // could leave a dangling reference.
        for (const records::BudgetTag &tag : m_host.tags().value_or(std::vector<records::BudgetTag>{}))
            options.push_back({{records::qstr(tag.id), records::qstr(tag.name)}, ui::kit::colorFromHex(records::qstr(tag.color)).value_or(QColor()), {}});
        break;
    }
    return options;
}

std::set<std::string> FilterChecklistModel::selected() const
{
    const TransactionsFilterState filter = m_host.filter();
    switch (m_kind) {
    case Kind::Accounts: return filter.accountIds;
    case Kind::Categories: return filter.categoryIds;
    case Kind::Tags: break;
    }
    // Tags leave the switch and end here, so the function returns on each path.
    return filter.tagIds;
}

void FilterChecklistModel::setSelected(std::set<std::string> ids)
{
    // Starts from the host's current filter so that the other id sets, the dates and the transfers
    // flag survive the write.
    TransactionsFilterState filter = m_host.filter();
    switch (m_kind) {
    case Kind::Accounts: filter.accountIds = std::move(ids); break;
    case Kind::Categories: filter.categoryIds = std::move(ids); break;
    case Kind::Tags: filter.tagIds = std::move(ids); break;
    }
    m_host.setFilter(filter);
    refresh();
}

int FilterChecklistModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant FilterChecklistModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Option &option = m_shown[static_cast<std::size_t>(index.row())];
    switch (role) {
    case OptionIdRole: return option.option.id;
    case NameRole: return option.option.name;
    // Asks the host's filter instead of a stored flag, so a check cannot go stale here; the cost
    // is a fresh copy of the filter for each read.
    case IsOnRole: return selected().count(option.option.id.toStdString()) > 0;
    case DotColorRole: return option.dot;
    case IconRole: return option.icon;
    case IsCategoryRole: return m_kind == Kind::Categories;
    default: return {};
    }
}

QHash<int, QByteArray> FilterChecklistModel::roleNames() const
{
    return {{OptionIdRole, "optionId"}, {NameRole, "name"},   {IsOnRole, "isChecked"},
            {DotColorRole, "dotColor"}, {IconRole, "icon"},   {IsCategoryRole, "isCategory"}};
}

void FilterChecklistModel::reload()
{
    std::vector<Option> all = allOptions();
    std::vector<menus::FilterOption> plain;
    for (const Option &option : all)
        plain.push_back(option.option);
    // The search rule works on plain options without color and icon, so its result has to be
    // matched back to the full ones.
    const std::vector<menus::FilterOption> kept = menus::filteredOptions(plain, m_search);
    std::vector<Option> shown;
    std::size_t k = 0;
    // Walks both lists once, which relies on kept having the order of all. With Food, Fuel, Rent
    // and kept Food, Rent, k moves to 1 at Food, Fuel is passed over and Rent matches. A reordered
    // result would lose entries.
    for (const Option &option : all)
        if (k < kept.size() && option.option == kept[k]) {
            shown.push_back(option);
            ++k;
        }
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
}

void FilterChecklistModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    // Rows are replaced before searchChanged goes out, so listeners already see the narrowed list.
    reload();
    Q_EMIT searchChanged();
}

QString FilterChecklistModel::emptyLine() const
{
    // Passes whether there are options before the search, which separates an empty list from a
    // search without matches.
    return menus::checklistEmptyText(m_kind, !allOptions().empty());
}

double FilterChecklistModel::listHeight(double panelMaxHeight, double headerHeight, double footerHeight) const
{
    // Uses the count after the search, so the height follows the narrowed list. listScrolls makes
    // the same call and agrees with this one only when given the same three sizes.
    return menus::checklistHeight(rowCount(), panelMaxHeight, headerHeight, footerHeight).height;
}

bool FilterChecklistModel::listScrolls(double panelMaxHeight, double headerHeight, double footerHeight) const
{
    return menus::checklistHeight(rowCount(), panelMaxHeight, headerHeight, footerHeight).scrolls;
}

// row is a position in the narrowed list, not among all options. Positions out of range are
// ignored.
void FilterChecklistModel::toggle(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    std::set<std::string> ids = selected();
    const std::string id = m_shown[static_cast<std::size_t>(row)].option.id.toStdString();
    // erase returns 0 when the id was not checked, and then it is added: from {a, b}, toggling b
    // gives {a} and toggling c gives {a, b, c}.
    if (!ids.erase(id))
        ids.insert(id);
    setSelected(std::move(ids));
}

void FilterChecklistModel::checkOnlyMatch()
{
    // A blank search does not count as a match, so a list that simply has one option is not
    // checked by Return.
    if (rowCount() != 1 || m_search.trimmed().isEmpty())
        return;
    std::set<std::string> ids = selected();
    // second is false when the id was already in the set; then nothing is written and no signal is
    // sent.
    if (ids.insert(m_shown.front().option.id.toStdString()).second)
        setSelected(std::move(ids));
}

void FilterChecklistModel::clearSelection()
{
    // Empties the whole set, including checked ids that the search currently hides.
    setSelected({});
}

void FilterChecklistModel::refresh()
{
    // An empty list has no last index to name. selectionChanged still follows, because
    // hasSelection counts checked ids even when no option is shown.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {IsOnRole});
    Q_EMIT selectionChanged();
}

FilterMenuModel::FilterMenuModel(FilterMenuHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

bool FilterMenuModel::hasDateRange() const
{
    const TransactionsFilterState filter = m_host.filter();
    // One end is enough, so a range open on either side counts as a date filter.
    return filter.startDate || filter.endDate;
}

QVariantList FilterMenuModel::typeEntries() const
{
    QVariantList entries;
    for (TransactionTypeScope scope : m_host.availableTypes()) {
        if (scope == TransactionTypeScope::All)
            continue;
        const QString raw = records::qstr(rawValue(scope));
        entries.append(QVariantMap{{QStringLiteral("raw"), raw},
                                   {QStringLiteral("label"), menus::typeScopeLabel(raw)},
                                   {QStringLiteral("isOn"), scope == m_host.type()}});
    }
    return entries;
}

QVariantList FilterMenuModel::datePresets() const
{
    const TransactionsFilterState filter = m_host.filter();
    // Read once, so the presets and their labels are worked out from the same day even if midnight
    // passes during the loop.
    const QDate today = m_host.today();
    QVariantList presets;
    for (DateRangePreset preset : kDateRangePresets) {
        const DayRange range = presetRange(preset, today);
        // Selected means both ends equal the preset's range as of today; an open range selects
        // none, and a stored range stops matching once the preset's own range moves on.
        const bool selected = filter.startDate && filter.endDate && *filter.startDate == range.start && *filter.endDate == range.end;
        presets.append(QVariantMap{{QStringLiteral("key"), presetKey(preset)},
                                   {QStringLiteral("title"), presetLabel(preset)},
                                   {QStringLiteral("rangeLabel"), menus::dateRangeLabel(range.start, range.end, today)},
                                   {QStringLiteral("isSelected"), selected}});
    }
    return presets;
}

void FilterMenuModel::setFilter(const TransactionsFilterState &filter)
{
    m_host.setFilter(filter);
    refresh();
}

void FilterMenuModel::toggleTransfersOnly()
{
    TransactionsFilterState filter = m_host.filter();
    filter.transfersOnly = !filter.transfersOnly;
    setFilter(filter);
}

void FilterMenuModel::chooseType(const QString &raw)
{
    // Text that names no type falls back to All, so it clears the type filter rather than being
    // ignored.
    const TransactionTypeScope chosen = typeScopeFromRaw(raw.toStdString()).value_or(TransactionTypeScope::All);
    m_host.setType(chosen == m_host.type() ? TransactionTypeScope::All : chosen);
    refresh();
}

void FilterMenuModel::clearType()
{
    m_host.setType(TransactionTypeScope::All);
    refresh();
}

void FilterMenuModel::choosePreset(const QString &key)
{
    // Unlike an unknown type, an unknown key leaves the filter as it is. Choosing the selected
    // preset again writes the same range and does not clear it.
    const auto preset = presetFromKey(key);
    if (!preset)
        return;
    const DayRange range = presetRange(*preset, m_host.today());
    TransactionsFilterState filter = m_host.filter();
    filter.startDate = range.start;
    filter.endDate = range.end;
    setFilter(filter);
}

void FilterMenuModel::clearDateRange()
{
    TransactionsFilterState filter = m_host.filter();
    filter.startDate.reset();
    filter.endDate.reset();
    setFilter(filter);
}

void FilterMenuModel::showDateSheet()
{
    // Only hands the request on; changed is not emitted here, as this call writes no filter.
    m_host.showDateSheet();
}

void FilterMenuModel::reset()
{
    m_host.reset();
    refresh();
}

FilterChecklistModel *FilterMenuModel::checklist(const QString &kind, QObject *owner)
{
    // Any text other than "accounts" and "categories" gives the tag list.
    const FilterChecklistModel::Kind which = kind == QLatin1String("accounts")
        ? FilterChecklistModel::Kind::Accounts
        : (kind == QLatin1String("categories") ? FilterChecklistModel::Kind::Categories : FilterChecklistModel::Kind::Tags);
    auto *list = new FilterChecklistModel(which, m_host, owner);
    // Lets an open list redraw its checks when the filter is changed through the menu, for example
    // by a reset.
    connect(this, &FilterMenuModel::changed, list, &FilterChecklistModel::refresh);
    // A list reads the menu's host, which goes with the menu.
    connect(this, &QObject::destroyed, list, [list] { delete list; });
    return list;
}

void FilterMenuModel::refresh()
{
    Q_EMIT changed();
}

} // namespace fenlark::transactions
