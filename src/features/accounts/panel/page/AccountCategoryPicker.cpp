/*
 * Builds the picker's rows from a fixed list of candidates and the current search text. Each new
 * search filters the full list again and replaces the rows; a pressed row is turned back into its
 * category id and sent out with the transaction's id. The picker itself saves nothing: whoever
 * listens to `chosen` does.
 */
#include "features/accounts/panel/page/AccountCategoryPicker.h"

#include "backend/records/QtText.h"
#include "features/accounts/panel/rules/AccountPanelRules.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/kit/ColorMath.h"

namespace fenlark::accounts {

// One category offered by the picker; keyed by its id.
struct AccountCategoryRow
{
    QString key;
    QString name;
    QString icon;
    std::optional<QColor> dotColor;
    bool selected = false;

    bool operator==(const AccountCategoryRow &) const = default;
};

namespace {

listmodel::KeyedList<AccountCategoryRow>::Roles categoryRoles()
{
    using listmodel::field;
    using R = AccountCategoryRow;
    // choose() looks the id up by the role name "categoryId", so the two must stay the same.
    return {{"categoryId", field<&R::key>},
            {"name", field<&R::name>},
            {"icon", field<&R::icon>},
            {"dotColor", field<&R::dotColor>},
            {"selected", field<&R::selected>}};
}

} // namespace

AccountCategoryPicker::AccountCategoryPicker(QString transactionId, std::vector<records::BudgetCategory> candidates,
                                             QString selectedId, QObject *parent)
    : QObject(parent)
    , m_transactionId(std::move(transactionId))
    , m_candidates(std::move(candidates))
    , m_selectedId(std::move(selectedId))
    , m_rows(new listmodel::KeyedList<AccountCategoryRow>(categoryRoles(), this))
{
    refresh();
}

listmodel::KeyedListModel *AccountCategoryPicker::rows() const
{
    return m_rows;
}

void AccountCategoryPicker::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    // The rows are replaced before the signal, because isEmpty is notified by searchChanged and
    // counts them.
    refresh();
    Q_EMIT searchChanged();
}

void AccountCategoryPicker::choose(int row)
{
    // A row number that yields no valid id is ignored, and no signal goes out.
    const QVariant id = m_rows->value(row, "categoryId");
    if (id.isValid())
        Q_EMIT chosen(m_transactionId, id.toString());
}

void AccountCategoryPicker::refresh()
{
    std::vector<AccountCategoryRow> rows;
    for (const auto &category : panel::matchingCategories(m_candidates, m_search)) {
        const QString id = records::qstr(category.id);
        // The picker reads six digits only, as the app's other colour dots do.
        const auto color = category.color ? ui::kit::colorFromHex(records::qstr(*category.color)) : std::nullopt;
        // A category without an icon gets an empty string, while one without a colour gets no dot
        // colour at all.
        rows.push_back({id, records::qstr(category.name), category.icon ? records::qstr(*category.icon) : QString(),
                        color, id == m_selectedId});
    }
    m_rows->setRows(std::move(rows));
}

} // namespace fenlark::accounts
