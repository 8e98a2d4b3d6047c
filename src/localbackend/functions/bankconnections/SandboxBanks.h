#pragma once

#include <QList>
#include <QString>

namespace fenlark::localbackend {

// The banks the embedded backend's stand-in link page offers: there is no provider here, so a
// link made through that page brings these accounts. Each bank drives one path of linking a
// bank against the demo household: a last-4 match to an account kept by hand (set up by the
// user), accounts that match nothing (linked at once), a bank the household has linked already.
struct SandboxBankAccount {
    QString key;  // unique within the bank; the bank account's external id is the link's id and this
    QString name; // as a bank names it
    QString mask; // its last four digits
    QString type; // one of the app's account type labels
    double balance = 0; // what the bank reports today; a card's debt below zero
};

struct SandboxBank {
    QString institutionId;
    QString institutionName;
    QList<SandboxBankAccount> accounts;
};

const QList<SandboxBank> &sandboxBanks();
// The bank of that institution id; null for any other id.
const SandboxBank *sandboxBank(const QString &institutionId);

} // namespace fenlark::localbackend
