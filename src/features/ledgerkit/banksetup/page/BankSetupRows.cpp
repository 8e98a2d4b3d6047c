/*
 * Builds one row for each pending bank account and keeps the single open picker in step with them.
 * show() reads the source afresh, feeds the open picker and replaces the rows, while toggle()
 * changes which picker is open and then calls show(). The open row and its picker are set and
 * cleared as a pair, and show() calls back into toggle() when the open row's account has gone.
 */
#include "features/ledgerkit/banksetup/page/BankSetupRows.h"

#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"
#include "features/ledgerkit/banksetup/rules/LinkChoiceTexts.h"
#include "platform/listmodel/KeyedList.h"

#include <utility>
#include <vector>

namespace fenlark::bankconnections {

// One incoming bank account; keyed by its external id.
struct BankSetupAccountRow
{
    QString key;
    QString title;
    QString officialName;
    QString typeText;
    bool showsMatch = false;
    QString triggerIcon;
    QString triggerTitle;
    QString triggerSubtitle;
    bool isOpen = false;

    bool operator==(const BankSetupAccountRow &) const = default;
};

namespace {

using Rows = listmodel::KeyedList<BankSetupAccountRow>;

Rows::Roles bankSetupAccountRoles()
{
    using listmodel::field;
    using R = BankSetupAccountRow;
    // Written out by hand because the key goes out under another name, externalAccountId.
    return {{"externalAccountId", field<&R::key>},
            {"title", field<&R::title>},
            {"officialName", field<&R::officialName>},
            {"typeText", field<&R::typeText>},
            {"showsMatch", field<&R::showsMatch>},
            {"triggerIcon", field<&R::triggerIcon>},
            {"triggerTitle", field<&R::triggerTitle>},
            {"triggerSubtitle", field<&R::triggerSubtitle>},
            {"isOpen", field<&R::isOpen>}};
}

} // namespace

BankSetupRows::BankSetupRows(setupchoices::Options pickerOptions, std::function<Source()> source, QObject *parent)
    : QObject(parent)
    , m_pickerOptions(pickerOptions)
    , m_source(std::move(source))
    , m_model(new Rows(bankSetupAccountRoles(), this))
{
}

BankSetupRows::~BankSetupRows() = default;

listmodel::KeyedListModel *BankSetupRows::model() const
{
    return m_model;
}

// Takes the id by value: callers pass *openRow(), and a reference to that would not survive the
// reset below.
void BankSetupRows::toggle(std::string externalAccountId)
{
    BankAccountLinkPickerModel *old = m_picker;
    // Cleared before show() runs, which would otherwise find a picker without an open row and try
    // to close it again.
    m_picker = nullptr;
    if (m_openRow == externalAccountId) {
        m_openRow.reset();
    } else {
        m_openRow = externalAccountId;
        m_picker = new BankAccountLinkPickerModel(m_pickerOptions, this);
        // The lambda keeps its own copy of the id, so a choice is reported for the row this picker
        // was opened for.
        connect(m_picker, &BankAccountLinkPickerModel::chosen, this,
                [this, externalAccountId](const QString &choice) { Q_EMIT chosen(externalAccountId, choice); });
    }
    // Fills the new picker before pickerChanged announces it. An id that is not in the setup is
    // closed again within this call.
    show();
    Q_EMIT pickerChanged();
    // Deleted later because this can run inside the old picker's own chosen signal, and after
    // pickerChanged so that bindings have moved off it.
    if (old)
        old->deleteLater();
}

void BankSetupRows::show()
{
    std::vector<BankSetupAccountRow> rows;
    bool pickerShown = false;
    const Source source = m_source();
    // Without a setup the rows stay empty, which clears the list and closes an open picker.
    if (source.setup && source.selections) {
        const PendingAccountSetup &setup = *source.setup;
        for (const auto &account : setup.accounts) {
            const auto choices = setupchoices::linkChoices(setup, account, *source.selections);
            const std::string selection = setupchoices::selectionOf(*source.selections, account.externalAccountId);
            // The create option and an id in neither list both give no account, and so the create
            // trigger.
            const auto trigger = linkchoice::trigger(setupchoices::selectedAccount(choices, selection));
            const bool open = m_openRow == account.externalAccountId;
            if (open && m_picker) {
                m_picker->update(choices, selection);
                pickerShown = true;
            }
            rows.push_back({QString::fromStdString(account.externalAccountId), linkchoice::incomingTitle(account),
                            linkchoice::officialNameLine(account), records::label(account.type),
                            linkchoice::hasLastFourMatch(account), trigger.icon, trigger.title, trigger.subtitle, open});
        }
    }
    // The cast holds because the constructor makes the model as Rows.
    static_cast<Rows *>(m_model)->setRows(std::move(rows));
    // The nested call ends at once, as toggle() drops the picker before it calls show().
    if (m_picker && !pickerShown) // its bank account is no longer pending
        toggle(*m_openRow);
}

} // namespace fenlark::bankconnections
