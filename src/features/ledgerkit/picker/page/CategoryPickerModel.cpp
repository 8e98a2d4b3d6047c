/*
 * Flattens grouped categories into one list of headers and categories, and narrows it as the
 * search changes. The flat list is built once in the constructor and then stays fixed; the shown
 * rows are indexes into it, so a new search recomputes those indexes and patches the difference in
 * as row inserts and removals. Texts and height are not stored but derived from the current search
 * when read, which is why one change signal covers them. Choosing a row or asking for a new
 * category changes nothing here: it emits a signal for the owner to act on.
 */
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"

#include "backend/records/QtText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>

namespace fenlark::transactions {

namespace picker {

namespace {

struct PickerTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoryPicker)
};

// Counts grapheme clusters rather than UTF-16 units, so an emoji or a letter with a combining
// accent is kept whole or left out whole. The finder steps past one cluster per turn; if it runs
// out before count, the text is short enough and comes back uncut.
QString firstCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (seen < count && finder.toNextBoundary() != -1)
        ++seen;
    return seen < count ? text : text.left(finder.position());
}

// Strips spaces and tabs from both ends. In prefill() this matters after the cut: when the 80th
// character is the space between two words, the cut text would end in it.
QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

// Just the ends are trimmed, so " Eating  Out " gives "eating  out", and its inner double space
// must occur in the name too.
QString query(const QString &search)
{
    return search.trimmed().toLower();
}

QString prefill(const QString &search)
{
    // Skipping empty parts keeps leading and trailing whitespace from adding empty words, so "
    // pet   food " becomes "pet food".
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QStringList words = search.split(whitespace, Qt::SkipEmptyParts);
    return trimmedSpacesAndTabs(firstCharacters(words.join(QLatin1Char(' ')), 80));
}

// Expects a query already lower-cased by query(); an upper-case letter in it would find no match.
// A group's own name is not searched, and a group left without a match is dropped, while an empty
// query returns the groups untouched.
std::vector<CategoryPickerGroup> visibleGroups(const std::vector<CategoryPickerGroup> &groups, const QString &query)
{
    if (query.isEmpty())
        return groups;
    std::vector<CategoryPickerGroup> result;
    for (const CategoryPickerGroup &group : groups) {
        CategoryPickerGroup kept{group.id, group.name, {}};
        for (const records::BudgetCategory &category : group.categories)
            if (records::qstr(category.name).toLower().contains(query))
                kept.categories.push_back(category);
        if (!kept.categories.empty())
            result.push_back(std::move(kept));
    }
    return result;
}

double listHeight(const std::vector<CategoryPickerGroup> &visible)
{
    if (visible.empty())
        return 32;
    std::size_t categories = 0;
    for (const CategoryPickerGroup &group : visible)
        categories += group.categories.size();
    // One group with three categories takes 28 + 108 = 136; two groups with four categories come
    // to 56 + 144 = 200 and are held at 192.
    return std::min(28.0 * static_cast<double>(visible.size()) + 36.0 * static_cast<double>(categories), 192.0);
}

QString emptyLine(const QString &prefill)
{
    // A single arg() call fills the text once, so a "%1" typed into the search is shown as it is.
    return prefill.isEmpty() ? PickerTr::tr("No categories found")
                             : PickerTr::tr("No categories match \u201C%1\u201D").arg(prefill);
}

QString createLabel(const QString &prefill)
{
    return prefill.isEmpty() ? PickerTr::tr("New category") : PickerTr::tr("Create \u201C%1\u201D").arg(prefill);
}

QColor markColor(std::optional<std::string_view> text)
{
    // A missing text and one that colorFromHex cannot read both fall through to the grey.
    if (text)
        if (const auto color = ui::kit::colorFromHex(records::qstr(*text)))
            return *color;
    return QColor(0x8E, 0x8E, 0x93);
}

QColor dotColor(const records::BudgetCategory &category)
{
    return markColor(category.color ? std::optional<std::string_view>(category.color->view()) : std::nullopt);
}

} // namespace picker

CategoryPickerModel::CategoryPickerModel(std::vector<CategoryPickerGroup> groups, Options options, QObject *parent)
    : QAbstractListModel(parent)
    , m_groups(std::move(groups))
    , m_options(std::move(options))
{
    // Groups with two and one categories give items 0 to 4, with headers at 0 and 3. Items refer
    // to m_groups by position, so m_groups must not be reordered or resized afterwards.
    for (int g = 0; g < static_cast<int>(m_groups.size()); ++g) {
        m_items.push_back({true, g, -1});
        for (int c = 0; c < static_cast<int>(m_groups[g].categories.size()); ++c)
            m_items.push_back({false, g, c});
    }
    m_visible = visibleItems({});
}

// Walks the items once and holds each header back until a category below it matches, so a group
// without a match shows no header. The result is ascending, which setSearch() relies on.
std::vector<int> CategoryPickerModel::visibleItems(const QString &query) const
{
    std::vector<int> result;
    std::vector<int> pendingHeader;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const Item &item = m_items[i];
        if (item.isHeader) {
            // Replaces a header still waiting from the group before, which had nothing to show.
            pendingHeader = {i};
            continue;
        }
        const auto &name = m_groups[item.group].categories[item.category].name;
        if (!query.isEmpty() && !records::qstr(name).toLower().contains(query))
            continue;
        result.insert(result.end(), pendingHeader.begin(), pendingHeader.end());
        pendingHeader.clear();
        result.push_back(i);
    }
    return result;
}

int CategoryPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

QVariant CategoryPickerModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row lies within m_visible, so the lookups below need no bounds tests of
    // their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = m_items[m_visible[index.row()]];
    const CategoryPickerGroup &group = m_groups[item.group];
    if (item.isHeader) {
        switch (role) {
        case KindRole: return QVariant::fromValue(Kind::Header);
        case NameRole: return group.name.toUpper();
        // A header answers the category roles with empty values of the same types, so a delegate
        // bound to them does not get undefined.
        case CategoryIdRole:
        case IconRole: return QString();
        case DotColorRole: return QColor();
        case SelectedRole:
        case SuggestedRole: return false;
        default: return {};
        }
    }
    const records::BudgetCategory &category = group.categories[item.category];
    const QString id = records::qstr(category.id);
    switch (role) {
    case KindRole: return QVariant::fromValue(Kind::Category);
    case CategoryIdRole: return id;
    case NameRole: return records::qstr(category.name);
    case IconRole: return category.icon ? records::qstr(*category.icon) : QString();
    case DotColorRole: return picker::dotColor(category);
    // An empty option means no selection, so a category with an empty id is not marked by it.
    case SelectedRole: return !m_options.selectedId.isEmpty() && id == m_options.selectedId;
    case SuggestedRole: return !m_options.suggestedId.isEmpty() && id == m_options.suggestedId;
    default: return {};
    }
}

QHash<int, QByteArray> CategoryPickerModel::roleNames() const
{
    return {{KindRole, "kind"},       {CategoryIdRole, "categoryId"}, {NameRole, "name"},         {IconRole, "icon"},
            {DotColorRole, "dotColor"}, {SelectedRole, "isSelected"}, {SuggestedRole, "isSuggested"}};
}

void CategoryPickerModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    const std::vector<int> next = visibleItems(picker::query(search));
    // Both lists keep the items' order, so one pass turns the old into the new.
    const std::vector<int> previous = m_visible;
    // row is the position in m_visible as it stands midway, o and n the positions in the two
    // lists. From {0, 1, 2, 3} to {0, 2, 3}, item 0 stays, item 1 is removed at row 1 and the rest
    // stays. A finished list counts as INT_MAX, which sorts after any real item, so the other list
    // is worked off to its end.
    int row = 0;
    std::size_t o = 0;
    std::size_t n = 0;
    while (o < previous.size() || n < next.size()) {
        const int oldItem = o < previous.size() ? previous[o] : INT_MAX;
        const int newItem = n < next.size() ? next[n] : INT_MAX;
        if (oldItem == newItem) {
            ++row, ++o, ++n;
        } else if (oldItem < newItem) {
            // m_visible changes by one row between each begin and end call, so rowCount() agrees
            // with what the views have been told.
            beginRemoveRows({}, row, row);
            m_visible.erase(m_visible.begin() + row);
            endRemoveRows();
            ++o;
        } else {
            beginInsertRows({}, row, row);
            m_visible.insert(m_visible.begin() + row, newItem);
            endInsertRows();
            ++row, ++n;
        }
    }
    // Sent even when the rows came out the same, since the texts follow the search itself.
    Q_EMIT searchChanged();
}

double CategoryPickerModel::listHeight() const
{
    return picker::listHeight(picker::visibleGroups(m_groups, picker::query(m_search)));
}

QString CategoryPickerModel::emptyLine() const
{
    return picker::emptyLine(picker::prefill(m_search));
}

QString CategoryPickerModel::createLabel() const
{
    return picker::createLabel(picker::prefill(m_search));
}

void CategoryPickerModel::choose(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const Item &item = m_items[m_visible[row]];
    if (item.isHeader)
        return;
    Q_EMIT categorySelected(records::qstr(m_groups[item.group].categories[item.category].id));
}

void CategoryPickerModel::requestNewCategory()
{
    if (m_options.offersNewCategory)
        Q_EMIT newCategoryRequested(picker::prefill(m_search));
}

bool CategoryPickerModel::chooseOnlyMatch()
{
    int only = -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_items[m_visible[row]].isHeader)
            continue;
        // A second category row makes the choice ambiguous, so the scan stops here without
        // choosing.
        if (only >= 0)
            return false;
        only = row;
    }
    // Without a search every category shows; Return then picks nothing by itself.
    if (only < 0 || m_search.trimmed().isEmpty())
        return false;
    choose(only);
    return true;
}

bool CategoryPickerModel::submitSearch()
{
    const QString text = picker::prefill(m_search);
    if (!m_options.offersNewCategory || hasMatches() || text.isEmpty())
        return false;
    Q_EMIT newCategoryRequested(text);
    return true;
}

} // namespace fenlark::transactions
