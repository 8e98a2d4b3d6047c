/*
 * Joins the setup store to the row list for QML: the store holds the setup, the selections and the
 * submission, while the rows object holds which picker is open. A choice goes from the picker
 * through the rows to the store, and each state change of the store makes the rows again before
 * QML hears of it.
 */
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"

#include "features/ledgerkit/banksetup/page/BankAccountLinkPickerModel.h"
#include "features/ledgerkit/banksetup/page/BankSetupRows.h"

namespace fenlark::bankconnections {

BankAccountSetupSheetModel::BankAccountSetupSheetModel(BankAccountSetupRequest request, Dependencies dependencies,
                                                       QObject *parent)
    : QObject(parent)
    , m_store(std::move(request), BankAccountSetupStore::Dependencies{dependencies.announcements, std::move(dependencies.refusal)})
    , m_rows(new BankSetupRows(setupchoices::kSheet,
                               [this] {
                                   // Both pointers reach into the store. They are fetched anew for
                                   // each show(), so the rows must not keep them past that call.
                                   const auto &setup = m_store.setup();
                                   return BankSetupRows::Source{m_store.hasLoaded() && setup ? &*setup : nullptr,
                                                                &m_store.selections()};
                               },
                               this))
{
    connect(m_rows, &BankSetupRows::pickerChanged, this, &BankAccountSetupSheetModel::pickerChanged);
    connect(m_rows, &BankSetupRows::chosen, this, [this](const std::string &id, const QString &choice) {
        // The open row is compared after the store has taken the choice, because toggle() would
        // open a row that had closed in the meantime. A choice the store turns down leaves the
        // picker open.
        if (m_store.choose(QString::fromStdString(id), choice) && m_rows->openRow() == id)
            m_rows->toggle(id);
    });
    // Both branches remake the rows, since toggle() calls show() itself.
    connect(&m_store, &BankAccountSetupStore::stateChanged, this, [this] {
        // A submission closes the open picker: every picker is disabled while it runs.
        if (m_store.isSubmitting() && m_rows->openRow())
            m_rows->toggle(*m_rows->openRow());
        else
            m_rows->show();
        Q_EMIT changed();
    });
    connect(&m_store, &BankAccountSetupStore::closeRequested, this, [this](BankAccountSetupOutcome outcome) {
        // Each outcome other than Finished and Later is reported as Resolved.
        Q_EMIT closeRequested(outcome == BankAccountSetupOutcome::Finished ? Outcome::Finished
                              : outcome == BankAccountSetupOutcome::Later  ? Outcome::Later
                                                                           : Outcome::Resolved);
    });
    // Loading comes last so that a state change during the call already finds the rows and the
    // connections in place.
    m_store.load(dependencies.backend);
}

listmodel::KeyedListModel *BankAccountSetupSheetModel::rows() const
{
    return m_rows->model();
}

BankAccountLinkPickerModel *BankAccountSetupSheetModel::picker() const
{
    return m_rows->picker();
}

const std::optional<std::string> &BankAccountSetupSheetModel::openRow() const
{
    return m_rows->openRow();
}

BankAccountSetupSheetModel::~BankAccountSetupSheetModel() = default;

BankAccountSetupSheetModel::State BankAccountSetupSheetModel::state() const
{
    // There is no default branch, so a compiler can warn when the store gains a state that is not
    // mapped here.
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
    if (m_rows->openRow())
        m_rows->toggle(*m_rows->openRow());
}

void BankAccountSetupSheetModel::togglePicker(const QString &externalAccountId)
{
    const std::string id = externalAccountId.toStdString();
    // Closing is allowed at all times, opening is not. While submitting with "x1" open, "x1" gets
    // through and closes, but "x2" is ignored.
    if (m_rows->openRow() != id && (m_store.isSubmitting() || !m_store.setup()))
        return;
    m_rows->toggle(id);
}

} // namespace fenlark::bankconnections
