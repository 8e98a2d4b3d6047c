/*
 * Serves a dialog's buttons as list rows and tells the views either that single roles changed or
 * that the whole row was replaced. One role table names the roles, reads their values and finds
 * what changed, so the three cannot drift apart. Actions are not roles: they are handed out by row
 * or by the cancel style, and whoever asks for one runs it.
 */
#include "features/ledgerkit/recurring/page/RecurringDialogButtons.h"

#include <algorithm>
#include <array>

namespace fenlark::recurring {

namespace {

using Spec = RecurringDialogButtons::Spec;

// One table for roleNames() and data().
struct RoleEntry
{
    int role;
    const char *name;
    // A plain function pointer, so the readers in the table must not capture anything.
    QVariant (*read)(const Spec &);
};

const std::array<RoleEntry, 5> kRoles{{
    {RecurringDialogButtons::ButtonIdRole, "buttonId", [](const Spec &s) { return QVariant(s.id.toString(QUuid::WithoutBraces)); }},
    {RecurringDialogButtons::TitleRole, "title", [](const Spec &s) { return QVariant(s.title); }},
    {RecurringDialogButtons::ButtonStyleRole, "buttonStyle", [](const Spec &s) { return QVariant(int(s.style)); }},
    {RecurringDialogButtons::IsDisabledRole, "isDisabled", [](const Spec &s) { return QVariant(s.isDisabled); }},
    {RecurringDialogButtons::IsBusyRole, "isBusy", [](const Spec &s) { return QVariant(s.isBusy); }},
}};

bool sameIds(const std::vector<Spec> &a, const std::vector<Spec> &b)
{
    // The four-iterator form also compares lengths, so an added or removed button counts as a
    // difference.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Spec &x, const Spec &y) { return x.id == y.id; });
}

} // namespace

RecurringDialogButtons::RecurringDialogButtons(QObject *parent)
    : QAbstractListModel(parent)
{
}

RecurringDialogButtons::~RecurringDialogButtons() = default;

int RecurringDialogButtons::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_buttons.size());
}

QVariant RecurringDialogButtons::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Spec &spec = m_buttons[std::size_t(index.row())];
    for (const RoleEntry &entry : kRoles)
        if (entry.role == role)
            return entry.read(spec);
    return {};
}

QHash<int, QByteArray> RecurringDialogButtons::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const RoleEntry &entry : kRoles)
        names.insert(entry.role, entry.name);
    return names;
}

void RecurringDialogButtons::setButtons(std::vector<Spec> buttons)
{
    if (!sameIds(m_buttons, buttons)) {
        beginResetModel();
        m_buttons = std::move(buttons);
        endResetModel();
        return;
    }
    // From here on both lists have the same length and ids, so buttons[row] is the new state of
    // m_buttons[row].
    for (std::size_t row = 0; row < buttons.size(); ++row) {
        Spec &now = m_buttons[row];
        QList<int> changed;
        // Compared before the move below empties buttons[row]. A button that just turns busy
        // reports IsBusyRole alone.
        for (const RoleEntry &entry : kRoles)
            if (entry.read(now) != entry.read(buttons[row]))
                changed << entry.role;
        // Stored even when no role changed, since the comparison cannot see a new action, which
        // must still replace the old one.
        now = std::move(buttons[row]);
        if (!changed.isEmpty())
            Q_EMIT dataChanged(index(int(row)), index(int(row)), changed);
    }
}

std::function<void()> RecurringDialogButtons::actionAt(int row) const
{
    if (row < 0 || row >= int(m_buttons.size()) || m_buttons[std::size_t(row)].isDisabled)
        return {};
    // Returned as a copy, which stays valid when running it replaces the buttons.
    return m_buttons[std::size_t(row)].action;
}

std::function<void()> RecurringDialogButtons::cancelAction() const
{
    // Takes the first in row order; if that one is disabled, no later cancel-style button is
    // tried.
    const auto cancel = std::find_if(m_buttons.begin(), m_buttons.end(), [](const Spec &s) { return s.style == Style::Cancel; });
    if (cancel == m_buttons.end() || cancel->isDisabled)
        return {};
    return cancel->action;
}

} // namespace fenlark::recurring
