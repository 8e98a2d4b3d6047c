/*
 * Feeds three keyed lists, for categories, merchants and notes, from the selected window and the
 * month's insights. `setInput` stores the window and replaces the notes, and the choose and toggle
 * methods change one piece of view state; all of them end in `rebuild`, which runs the rules
 * again, refills the category and merchant lists and emits `changed`. The scalar properties read
 * the results cached by the last rebuild.
 */
#include "features/insights/trends/page/TrendChangesModel.h"

#include "backend/records/QtText.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <set>

namespace fenlark::insights {

// A category that moved, or the list's empty note or toggle.
struct TrendCategoryListRow
{
    // Rows are built by position in `rebuild`, so adding or reordering fields here means changing
    // those initialisers as well.
    QString key;
    TrendChangesModel::EntryKind kind = TrendChangesModel::EntryKind::Category;
    QString categoryId;
    QString title;
    QString subtitle;
    QString emoji;
    QString colorText;
    QString amountText;
    QString changeText;
    int tone = 0;
    bool showsDivider = false;

    bool operator==(const TrendCategoryListRow &) const = default;
};

// A merchant that moved, or the list's empty note.
struct TrendMerchantListRow
{
    QString key;
    TrendChangesModel::EntryKind kind = TrendChangesModel::EntryKind::Merchant;
    QString title;
    QString subtitle;
    QString valueText;
    bool toned = false;
    int tone = 0;
    bool showsDivider = false;

    bool operator==(const TrendMerchantListRow &) const = default;
};

// One note under the changes.
struct TrendNoteListRow
{
    QString key;
    QString title;
    QString note;
    int tone = 0;
    bool showsDivider = false;

    bool operator==(const TrendNoteListRow &) const = default;
};

namespace {

listmodel::KeyedList<TrendCategoryListRow>::Roles trendCategoryListRoles()
{
    using R = TrendCategoryListRow;
    return FENLARK_LIST_ROLES(R, key, kind, categoryId, title, subtitle, emoji, colorText, amountText, changeText, tone,
                                 showsDivider);
}

listmodel::KeyedList<TrendMerchantListRow>::Roles merchantRoles()
{
    using R = TrendMerchantListRow;
    return FENLARK_LIST_ROLES(R, key, kind, title, subtitle, valueText, toned, tone, showsDivider);
}

listmodel::KeyedList<TrendNoteListRow>::Roles noteRoles()
{
    using R = TrendNoteListRow;
    return FENLARK_LIST_ROLES(R, key, title, note, tone, showsDivider);
}

// Row keys are unique in a list even when the backend repeats an id or a name.
class RowKeys
{
public:
    // Returns the key itself the first time and adds a number on repeats: "category:a" comes back
    // as "category:a", then "category:a#2", then "category:a#3". The loop goes on past a numbered
    // key that is already taken. Uniqueness holds per instance, so each list needs its own, made
    // afresh for each rebuild.
    QString next(const QString &key)
    {
        QString unique = key;
        for (int n = 2; !m_seen.insert(unique).second; ++n)
            unique = key + QLatin1Char('#') + QString::number(n);
        return unique;
    }

private:
    std::set<QString> m_seen;
};

} // namespace

TrendChangesModel::TrendChangesModel(QObject *parent)
    : QObject(parent)
    , m_categoryRows(new listmodel::KeyedList<TrendCategoryListRow>(trendCategoryListRoles(), this))
    , m_merchantRows(new listmodel::KeyedList<TrendMerchantListRow>(merchantRoles(), this))
    , m_noteRows(new listmodel::KeyedList<TrendNoteListRow>(noteRoles(), this))
{
    // Runs once without a window, so that the lists, titles and counts are filled from empty input
    // before the first `setInput`.
    rebuild();
}

listmodel::KeyedListModel *TrendChangesModel::categoryRows() const
{
    // The same list object is returned for the model's whole life, as the CONSTANT property
    // promises; updates replace its rows, not the list.
    return m_categoryRows;
}

listmodel::KeyedListModel *TrendChangesModel::merchantRows() const
{
    return m_merchantRows;
}

listmodel::KeyedListModel *TrendChangesModel::noteRows() const
{
    return m_noteRows;
}

void TrendChangesModel::setInput(const std::optional<TrendWindowData> &window, const std::vector<AnalyticsInsight> &insights)
{
    // Two absent windows count as the same, and so do two with equal keys. New data for the same
    // key therefore keeps the chosen type, order, expansion and merchant view. m_window is
    // dereferenced only when both sides have a value.
    const bool sameWindow = window.has_value() == m_window.has_value() && (!window || window->key == m_window->key);
    if (!sameWindow) {
        m_type = TrendCategoryType::Expense;
        m_sortBySize = false;
        m_expanded = false;
        m_view = TrendMerchantView::Up;
    }
    // Has to follow the comparison above, which needs the previous window, and precede `rebuild`,
    // which reads the new one.
    m_window = window;

    std::vector<TrendNoteListRow> notes;
    const auto rows = trendNoteRows(insights);
    // Notes are keyed by position, so a note that moves within the list takes on another key.
    for (std::size_t i = 0; i < rows.size(); ++i)
        notes.push_back({QString::number(i), rows[i].title, rows[i].note, int(rows[i].tone), rows[i].showsDivider});
    m_noteRows->setRows(std::move(notes));
    rebuild();
}

QString TrendChangesModel::windowKey() const
{
    return m_window ? records::qstr(m_window->key) : QString();
}

void TrendChangesModel::chooseCategoryType(int type)
{
    // QML passes a plain int, so values outside the two types are dropped before the cast.
    if (type != int(TrendCategoryType::Expense) && type != int(TrendCategoryType::Income))
        return;
    m_type = TrendCategoryType(type);
    m_expanded = false;
    rebuild();
}

void TrendChangesModel::chooseSortBySize(bool sortBySize)
{
    m_sortBySize = sortBySize;
    rebuild();
}

void TrendChangesModel::toggleExpanded()
{
    m_expanded = !m_expanded;
    rebuild();
}

void TrendChangesModel::chooseMerchantView(int view)
{
    // The range check relies on Up having the lowest value and New the highest, with Down between
    // them.
    if (view < int(TrendMerchantView::Up) || view > int(TrendMerchantView::New))
        return;
    m_view = TrendMerchantView(view);
    rebuild();
}

void TrendChangesModel::openCategory(const QString &categoryId)
{
    if (!categoryId.isEmpty())
        Q_EMIT categoryOpened(categoryId);
}

void TrendChangesModel::rebuild()
{
    // Passed to the rules while there is no window, so that titles, counts and empty texts come
    // from the same path with or without data.
    static const std::vector<TrendCategory> noCategories;
    static const std::vector<TrendMerchant> noMerchants;
    const TrendCategoryChanges categories =
        trendCategoryChanges(m_window ? m_window->categories : noCategories, m_type, m_sortBySize, m_expanded);
    const TrendMerchantChanges merchants = trendMerchantChanges(m_window ? m_window->merchants : noMerchants, m_view);

    std::vector<TrendCategoryListRow> categoryRows;
    RowKeys categoryKeys;
    // The fixed keys "empty" and "toggle" cannot collide with data rows, whose keys begin with
    // "category:" or "merchant:".
    if (categories.rows.empty()) {
        categoryRows.push_back({QStringLiteral("empty"), EntryKind::Empty, QString(), categories.emptyTitle,
                                QString(), QString(), QString(), QString(), QString(), int(ui::PageTone::Muted), false});
    }
    for (const auto &row : categories.rows) {
        categoryRows.push_back({categoryKeys.next(QStringLiteral("category:") + row.categoryId), EntryKind::Category,
                                row.categoryId, row.title, row.subtitle, row.emoji, row.colorText, row.amountText,
                                row.changeText, int(row.tone), row.showsDivider});
    }
    // The toggle comes after the category rows and exists only when the rules supply a title for
    // it.
    if (categories.toggleTitle) {
        categoryRows.push_back({QStringLiteral("toggle"), EntryKind::Toggle, QString(), *categories.toggleTitle,
                                QString(), QString(), QString(), QString(), QString(), int(ui::PageTone::Muted), false});
    }
    m_categoryRows->setRows(std::move(categoryRows));

    std::vector<TrendMerchantListRow> merchantRows;
    RowKeys merchantKeys;
    if (merchants.rows.empty()) {
        merchantRows.push_back({QStringLiteral("empty"), EntryKind::Empty, merchants.emptyTitle, QString(),
                                QString(), false, int(ui::PageTone::Muted), false});
    }
    // Merchants have no id here, so the name makes the key; two with the same name are told apart
    // by the number that RowKeys adds.
    for (const auto &row : merchants.rows) {
        merchantRows.push_back({merchantKeys.next(QStringLiteral("merchant:") + row.name), EntryKind::Merchant,
                                row.name, row.subtitle, row.valueText, row.toned, int(row.tone), row.showsDivider});
    }
    m_merchantRows->setRows(std::move(merchantRows));

    // The results are stored before the signal because the title and count getters read them as
    // soon as bindings re-evaluate. The signal goes out after each rebuild, even when the outcome
    // is the same.
    m_categories = categories;
    m_merchants = merchants;
    Q_EMIT changed();
}

} // namespace fenlark::insights
