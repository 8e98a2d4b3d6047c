/*
 * Presents the incoming bank accounts as rows and manages the single link picker that can be open
 * beneath them. The store owns the setup, the selections and the submission; its changes flow
 * through rebuild into the rows and the open picker. A pick travels back from the picker to the
 * store. m_openRow and m_picker are set and cleared together in togglePicker, and the rest of the
 * code relies on that.
 */
#include "features/ledgerkit/banksetup/BankAccountSetupSheetModel.h"

#include "features/ledgerkit/banksetup/BankAccountLinkPickerModel.h"
#include "features/ledgerkit/banksetup/LinkChoiceTexts.h"
#include "platform/listmodel/KeyedList.h"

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

// Roles are bound to members by pointer, so their order is free. The rows in rebuild are filled by
// position and do depend on the struct's member order.
listmodel::KeyedList<BankSetupAccountRow>::Roles bankSetupAccountRoles()
{
    using listmodel::field;
    using R = BankSetupAccountRow;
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

BankAccountSetupSheetModel::BankAccountSetupSheetModel(BankAccountSetupRequest request, Dependencies dependencies,
                                                       QObject *parent)
    : QObject(parent)
    , m_store(std::move(request), BankAccountSetupStore::Dependencies{dependencies.announcements})
    , m_rows(new listmodel::KeyedList<BankSetupAccountRow>(bankSetupAccountRoles(), this))
{
    // togglePicker rebuilds by itself, so the rows are refreshed on either branch before changed
    // is emitted.
    connect(&m_store, &BankAccountSetupStore::stateChanged, this, [this] {
        // A submission closes the open picker: every picker is disabled while it runs.
        if (m_store.isSubmitting() && m_openRow)
            togglePicker(QString::fromStdString(*m_openRow));
        else
            rebuild();
        Q_EMIT changed();
    });
    connect(&m_store, &BankAccountSetupStore::closeRequested, this, [this](BankAccountSetupOutcome outcome) {
        Q_EMIT closeRequested(outcome == BankAccountSetupOutcome::Finished ? Outcome::Finished
                              : outcome == BankAccountSetupOutcome::Later  ? Outcome::Later
                                                                           : Outcome::Resolved);
    });
    // Loading starts after both connections are made, so a state change or close request raised
    // during the call is not missed.
    m_store.load(dependencies.backend);
}

listmodel::KeyedListModel *BankAccountSetupSheetModel::rows() const
{
    return m_rows;
}

BankAccountSetupSheetModel::~BankAccountSetupSheetModel() = default;

BankAccountSetupSheetModel::State BankAccountSetupSheetModel::state() const
{
    switch (m_store.state()) {
    case BankAccountSetupStore::State::Loading:
        return State::Loading;
    case BankAccountSetupStore::State::Failed:
        return State::Failed;
    case BankAccountSetupStore::State::Choosing:
        return State::Choosing;
    case BankAccountSetupStore::State::Submitting:
        return State::Submitting;
    case BankAccountSetupStore::State::Closed:
        break;
    }
    return State::Closed;
}

void BankAccountSetupSheetModel::closePicker()
{
    if (m_openRow)
        togglePicker(QString::fromStdString(*m_openRow));
}

// Opens, closes or switches: with A open, toggling A closes it, and toggling B replaces A's picker
// with a new one for B.
void BankAccountSetupSheetModel::togglePicker(const QString &externalAccountId)
{
    const std::string id = externalAccountId.toStdString();
    // Only opening is refused during a submission or without a setup. Closing has to stay
    // possible, since the store's handler closes the picker just after a submission begins.
    if (m_openRow != id && (m_store.isSubmitting() || !m_store.setup()))
        return;
    // The old picker is detached first but deleted last and deferred, because this call may come
    // from its own chosen signal.
    BankAccountLinkPickerModel *old = m_picker;
    m_picker = nullptr;
    if (m_openRow == id) {
        m_openRow.reset();
    } else {
        m_openRow = id;
        m_picker = new BankAccountLinkPickerModel(setupchoices::kSheet, this);
        // The open row is compared again after choose, as the store's change may already have
        // closed this picker; another toggle would then reopen it.
        connect(m_picker, &BankAccountLinkPickerModel::chosen, this, [this, id](const QString &choice) {
            if (m_store.choose(QString::fromStdString(id), choice) && m_openRow == id)
                togglePicker(QString::fromStdString(id));
        });
    }
    // Fills the new picker through update before pickerChanged announces it.
    rebuild();
    Q_EMIT pickerChanged();
    if (old)
        old->deleteLater();
}

// Until the store has loaded a setup, the list is simply emptied.
void BankAccountSetupSheetModel::rebuild()
{
    std::vector<BankSetupAccountRow> rows;
    bool pickerShown = false;
    const auto &setup = m_store.setup();
    if (m_store.hasLoaded() && setup) {
        for (const auto &account : setup->accounts) {
            // Worked out again for every account on each pass, because the choices take all
            // current selections as input, not just this account's own.
            const auto choices = setupchoices::linkChoices(*setup, account, m_store.selections());
            const std::string selection = setupchoices::selectionOf(m_store.selections(), account.externalAccountId);
            const auto trigger = linkchoice::trigger(setupchoices::selectedAccount(choices, selection));
            const bool open = m_openRow == account.externalAccountId;
            if (open && m_picker) {
                m_picker->update(choices, selection);
                pickerShown = true;
            }
            rows.push_back({QString::fromStdString(account.externalAccountId), linkchoice::incomingTitle(account),
                            linkchoice::officialNameLine(account), QString::fromStdString(account.type),
                            linkchoice::hasLastFourMatch(account), trigger.icon, trigger.title, trigger.subtitle, open});
        }
    }
    m_rows->setRows(std::move(rows));
    // Closing calls rebuild once more, but m_picker is null by then, so the recursion stops there.
    if (m_picker && !pickerShown) // its bank account is no longer pending
        togglePicker(QString::fromStdString(*m_openRow));
}

} // namespace fenlark::bankconnections
