/*
 * Runs the source and destination account pickers of a transfer, of which at most one is open at a
 * time. The accounts, chosen ids and locks come in through setInputs, while the open side and the
 * two search texts are kept here. Changes to either end in refresh, which rebuilds the open side's
 * rows and emits changed. A pick does not alter the chosen ids: it closes the list and emits
 * picked, and the new id shows once it comes back through setInputs.
 */
#include "features/transactionforms/shared/page/TransferAccountChooser.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/QtText.h"
#include "features/transactionforms/shared/records/ChoiceRow.h"
#include "features/transactionforms/shared/rules/ChooserRules.h"
#include "platform/listmodel/KeyedList.h"

#include <algorithm>
#include <utility>

namespace fenlark::transactionforms {

namespace {

using listmodel::field;
using records::qstr;

// An empty id means nothing is chosen and finds no account. The pointer leads into `accounts`, so
// it must not be kept past the next setInputs.
const records::BudgetAccount *find(const std::vector<records::BudgetAccount> &accounts, const std::string &id)
{
    for (const records::BudgetAccount &account : accounts)
        if (!id.empty() && account.id == id)
            return &account;
    return nullptr;
}

// Takes the result of find as it is: no account is no card.
bool isCard(const records::BudgetAccount *account)
{
    return account && account->type == records::AccountType::CreditCard;
}

} // namespace

struct TransferAccountChooser::State
{
    Inputs inputs;
    // Rows are keyed by account id, so the ids offered in one list have to differ.
    listmodel::KeyedList<ChoiceRow> rows{
        {{"choiceId", field<&ChoiceRow::id>},
         {"name", field<&ChoiceRow::name>},
         {"subtitle", field<&ChoiceRow::subtitle>},
         {"color", field<&ChoiceRow::color>},
         {"icon", field<&ChoiceRow::icon>},
         {"isSelected", field<&ChoiceRow::isSelected>}},
        [](const ChoiceRow &r) -> listmodel::ListKey { return r.id; }};
};

TransferAccountChooser::TransferAccountChooser(QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
}

// Defined here, where State is complete, since the unique_ptr needs the full type to delete it.
TransferAccountChooser::~TransferAccountChooser() = default;

void TransferAccountChooser::setInputs(Inputs inputs)
{
    // A reference, not a copy: it must be compared before the move below, after which it would
    // show the new inputs. Equal inputs return early, with no rebuild and no signal.
    const Inputs &old = m_state->inputs;
    if (old.accounts == inputs.accounts && old.sourceId == inputs.sourceId && old.destinationId == inputs.destinationId
        && old.disabled == inputs.disabled && old.lockSource == inputs.lockSource && old.lockDestination == inputs.lockDestination)
        return;
    m_state->inputs = std::move(inputs);
    // A side that became locked does not stay open.
    if ((m_expanded == Side::Source && m_state->inputs.lockSource)
        || (m_expanded == Side::Destination && m_state->inputs.lockDestination))
        m_expanded = Side::NoSide;
    refresh();
}

// With no side open the rows become empty. changed is emitted every time, so callers return early
// when nothing differs.
void TransferAccountChooser::refresh()
{
    std::vector<ChoiceRow> rows;
    if (m_expanded != Side::NoSide) {
        const Inputs &in = m_state->inputs;
        const bool source = m_expanded == Side::Source;
        const std::string &chosen = source ? in.sourceId : in.destinationId;
        // Each side is filtered by its own search text, and the id chosen on the opposite side is
        // passed along.
        const auto offered = choosers::filterAccounts(in.accounts, source ? m_sourceSearch : m_destinationSearch,
                                                      source ? in.destinationId : in.sourceId);
        rows.reserve(offered.size());
        for (const records::BudgetAccount &account : offered)
            rows.push_back({qstr(account.id), qstr(account.name), choosers::accountChoiceSubtitle(account), {}, {}, account.id == chosen});
    }
    m_state->rows.setRows(std::move(rows));
    Q_EMIT changed();
}

QString TransferAccountChooser::sourceName() const
{
    // An id that is not among the accounts shows the same prompt as no id, in line with hasSource.
    const auto *account = find(m_state->inputs.accounts, m_state->inputs.sourceId);
    return account ? qstr(account->name) : tr("Select account");
}

QString TransferAccountChooser::destinationName() const
{
    const auto *account = find(m_state->inputs.accounts, m_state->inputs.destinationId);
    return account ? qstr(account->name) : tr("Select account");
}

bool TransferAccountChooser::hasSource() const { return find(m_state->inputs.accounts, m_state->inputs.sourceId); }
bool TransferAccountChooser::hasDestination() const { return find(m_state->inputs.accounts, m_state->inputs.destinationId); }
bool TransferAccountChooser::sourceIsCard() const { return isCard(find(m_state->inputs.accounts, m_state->inputs.sourceId)); }
bool TransferAccountChooser::destinationIsCard() const
{
    return isCard(find(m_state->inputs.accounts, m_state->inputs.destinationId));
}

listmodel::KeyedListModel *TransferAccountChooser::rowsModel() const { return &m_state->rows; }
const std::vector<ChoiceRow> &TransferAccountChooser::rows() const { return m_state->rows.rows(); }

int TransferAccountChooser::listHeight() const
{
    return choosers::listHeight(int(rows().size()), choosers::kAccountRowHeight, 220);
}

bool TransferAccountChooser::isDisabled() const { return m_state->inputs.disabled; }
bool TransferAccountChooser::isSourceLocked() const { return m_state->inputs.lockSource; }
bool TransferAccountChooser::isDestinationLocked() const { return m_state->inputs.lockDestination; }

QString TransferAccountChooser::sourceTitle() const { return tr("FROM ACCOUNT"); }
QString TransferAccountChooser::destinationTitle() const { return tr("TO ACCOUNT"); }

// Gives a pointer so that callers can change the text in place; null for NoSide, which they have
// to rule out first.
QString *TransferAccountChooser::searchOf(Side side)
{
    switch (side) {
    case Side::Source: return &m_sourceSearch;
    case Side::Destination: return &m_destinationSearch;
    case Side::NoSide: break;
    }
    return nullptr;
}

void TransferAccountChooser::toggle(Side side)
{
    if (side == Side::NoSide)
        return;
    const Inputs &in = m_state->inputs;
    // Refusing a locked side here, together with setInputs closing one that becomes locked, is why
    // pick tests only `disabled`.
    if (in.disabled || (side == Side::Source ? in.lockSource : in.lockDestination))
        return;
    // Toggling the open side closes it; toggling the other moves the opening there, so Source open
    // and Destination tapped leaves only Destination open.
    m_expanded = m_expanded == side ? Side::NoSide : side;
    // The tapped side keeps what was typed in it; the other side starts afresh next time.
    searchOf(side == Side::Source ? Side::Destination : Side::Source)->clear();
    refresh();
}

void TransferAccountChooser::setSearch(Side side, const QString &text)
{
    QString *search = searchOf(side);
    // An unchanged text stops here, which saves a rebuild when the field sets back the text it was
    // given.
    if (!search || *search == text)
        return;
    *search = text;
    refresh();
}

void TransferAccountChooser::pick(const QString &accountId)
{
    if (m_expanded == Side::NoSide || m_state->inputs.disabled)
        return;
    const auto &offered = rows();
    // Only an id in the rows now shown is taken, so a tap on an account that a search or new
    // inputs have just removed does nothing.
    if (std::none_of(offered.begin(), offered.end(), [&accountId](const ChoiceRow &row) { return row.id == accountId; }))
        return;
    // Closes the list but keeps which side was open, as the search reset and the signal still need
    // it.
    const Side side = std::exchange(m_expanded, Side::NoSide);
    searchOf(side)->clear();
    refresh();
    // Emitted last, so a listener finds the list closed and the search cleared, and may call
    // setInputs straight away.
    Q_EMIT picked(side, accountId);
}

} // namespace fenlark::transactionforms
