#pragma once

#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"
#include "features/ledgerkit/banksetup/records/PendingAccountSetup.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::bankconnections {

struct BankSetupAccountRow;
class BankAccountLinkPickerModel;

// The rows of a link's pending bank accounts, each with its link trigger, and at most one open
// link picker: what the add-account sheet and the accounts page's setup panel both draw. Its
// owner keeps the setup and the choices, gives them through `source`, and shows the rows again
// when either changes. Main thread only.
class BankSetupRows : public QObject
{
    Q_OBJECT

public:
    // What the rows are made of; a null setup means no rows.
    struct Source
    {
        const PendingAccountSetup *setup = nullptr;
        const setupchoices::Selections *selections = nullptr;
    };

    BankSetupRows(setupchoices::Options pickerOptions, std::function<Source()> source, QObject *parent = nullptr);
    ~BankSetupRows() override;

    // Rows: externalAccountId, title, officialName, typeText, showsMatch, triggerIcon,
    // triggerTitle, triggerSubtitle, isOpen.
    listmodel::KeyedListModel *model() const;
    // The open row's picker; null while every picker is closed.
    BankAccountLinkPickerModel *picker() const { return m_picker; }
    const std::optional<std::string> &openRow() const { return m_openRow; }

    // Makes the rows again from the source; a picker whose bank account is no longer pending
    // closes.
    void show();
    // Opens this row's picker, closing any other; the open one closes.
    void toggle(std::string externalAccountId);

Q_SIGNALS:
    void pickerChanged();
    // A choice made in the open picker, for the owner to keep.
    void chosen(const std::string &externalAccountId, const QString &choice);

private:
    setupchoices::Options m_pickerOptions;
    std::function<Source()> m_source;
    std::optional<std::string> m_openRow;
    BankAccountLinkPickerModel *m_picker = nullptr;
    listmodel::KeyedListModel *m_model;
};

} // namespace fenlark::bankconnections
