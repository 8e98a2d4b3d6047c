/*
 * Gives debt types and payoff methods their translated display words, while the backend spellings
 * in the header stay untranslated.
 */
#include "features/debt/exports/DebtKinds.h"

#include <QCoreApplication>

namespace fenlark::debt {

namespace {

struct KindTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtKinds)
};

} // namespace

QString label(DebtType type)
{
    // There is no default case, so a compiler that checks enum switches can point here when a kind
    // is added. Other leaves the switch for the last return.
    switch (type) {
    case DebtType::CreditCard: return KindTr::tr("Credit Card");
    case DebtType::StudentLoan: return KindTr::tr("Student Loan");
    case DebtType::PersonalLoan: return KindTr::tr("Personal Loan");
    case DebtType::Mortgage: return KindTr::tr("Mortgage");
    // The second text is a hint for translators and is not displayed.
    case DebtType::Bnpl: return KindTr::tr("BNPL", "buy now, pay later");
    case DebtType::AutoLoan: return KindTr::tr("Auto Loan");
    case DebtType::Other: break;
    }
    return KindTr::tr("Other");
}

QString label(DebtStrategy strategy, bool inSentence)
{
    if (strategy == DebtStrategy::Snowball)
        return inSentence ? KindTr::tr("snowball", "the payoff method, inside a sentence") : KindTr::tr("Snowball");
    return inSentence ? KindTr::tr("avalanche", "the payoff method, inside a sentence") : KindTr::tr("Avalanche");
}

} // namespace fenlark::debt
