/*
 * Keeps a filtered list of indices into the institution preset table and serves it as a Qt list
 * model. The search term decides which indices are listed, through refilter, while the issuer
 * decides only which row reports itself as selected. The selection is not stored but looked up
 * from the issuer text on each request, so a change of issuer only has to tell views which rows to
 * read again.
 */
#include "shell/InstitutionChooserModel.h"

#include "ui/kit/InstitutionBrand.h"

#include <algorithm>

namespace fenlark::shell {

namespace {

namespace institutions = ui::kit::institutions;

const ui::kit::InstitutionPreset &presetAt(int index)
{
    return institutions::presets()[std::size_t(index)];
}

} // namespace

InstitutionChooserModel::InstitutionChooserModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(visiblePresets())
{
}

int InstitutionChooserModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant InstitutionChooserModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int presetIndex = m_rows[std::size_t(index.row())];
    const ui::kit::InstitutionPreset &preset = presetAt(presetIndex);
    switch (role) {
    case PresetIdRole:
        return preset.id;
    case Qt::DisplayRole:
    case NameRole:
        return preset.name;
    case SelectedRole:
        return presetIndex == selectedPreset();
    default:
        return {};
    }
}

QHash<int, QByteArray> InstitutionChooserModel::roleNames() const
{
    return {{PresetIdRole, "presetId"}, {NameRole, "name"}, {SelectedRole, "selected"}};
}

void InstitutionChooserModel::setIssuer(const QString &issuer)
{
    if (m_issuer == issuer)
        return;
    // Looked up before the assignment, because selectedPreset works from m_issuer and could not
    // find the old selection afterwards.
    const int before = selectedPreset();
    m_issuer = issuer;
    const int after = selectedPreset();
    Q_EMIT issuerChanged();
    if (before == after)
        return;
    // Only the row losing the mark and the row gaining it are announced. A value of -1 (no preset)
    // matches no row, and a preset hidden by the search needs no signal.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row] == before || m_rows[row] == after)
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {SelectedRole});
    }
}

void InstitutionChooserModel::setSearchTerm(const QString &term)
{
    if (m_searchTerm == term)
        return;
    m_searchTerm = term;
    // The rows come first, because showsTypedName reads m_rows and its bindings run on
    // searchTermChanged.
    refilter();
    Q_EMIT searchTermChanged();
}

bool InstitutionChooserModel::showsTypedName() const
{
    return m_rows.empty() && !m_searchTerm.trimmed().isEmpty();
}

QString InstitutionChooserModel::typedNameText() const
{
    return tr("Use \"%1\"").arg(m_searchTerm.trimmed());
}

QString InstitutionChooserModel::choosePreset(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return m_issuer;
    // The name is taken before the search is cleared, since clearing refills m_rows. With rows {4,
    // 9}, row 1 is preset 9, but in the full list it is preset 1.
    const QString name = presetAt(m_rows[std::size_t(row)]).name;
    setSearchTerm({});
    return name;
}

QString InstitutionChooserModel::chooseTypedName()
{
    const QString name = m_searchTerm.trimmed();
    setSearchTerm({});
    return name;
}

QString InstitutionChooserModel::chooseOther()
{
    setSearchTerm({});
    return {};
}

std::vector<int> InstitutionChooserModel::visiblePresets() const
{
    const QString term = m_searchTerm.trimmed().toLower();
    std::vector<int> rows;
    const auto table = institutions::presets();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ui::kit::InstitutionPreset &p = table[i];
        // The name is lowered here but aliases are compared as stored, so the table has to hold
        // them in lower case.
        const bool found = term.isEmpty() || p.name.toLower().contains(term) ||
                           std::any_of(p.aliases.begin(), p.aliases.end(),
                                       [&term](const QString &alias) { return alias.contains(term); });
        if (found)
            rows.push_back(int(i));
    }
    return rows;
}

int InstitutionChooserModel::selectedPreset() const
{
    const ui::kit::InstitutionPreset *found = institutions::preset(m_issuer, true);
    // The subtraction gives an index only because the pointer found lies in the array that
    // presets() spans.
    return found ? int(found - institutions::presets().data()) : -1;
}

void InstitutionChooserModel::refilter()
{
    const std::vector<int> next = visiblePresets();
    // Both lists keep table order: drop the rows that go, then add the rows that come.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (std::find(next.begin(), next.end(), m_rows[std::size_t(row)]) != next.end())
            continue;
        // Going from the back keeps the row numbers still to be visited valid after each removal.
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
    // What is left is a subsequence of next, so a mismatch means next[row] is missing here. From
    // {0, 3, 7} to {3, 5, 7}: the first loop leaves {3, 7}, then 5 goes in at row 1.
    for (std::size_t row = 0; row < next.size(); ++row) {
        if (row < m_rows.size() && m_rows[row] == next[row])
            continue;
        beginInsertRows({}, int(row), int(row));
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(row), next[row]);
        endInsertRows();
    }
}

} // namespace fenlark::shell
