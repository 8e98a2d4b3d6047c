#include "features/accounts/rules/AccountTypeOption.h"

#include "features/accounts/rules/AccountsText.h"

#include <QStringView>

namespace fenlark::accounts {

QString typeOptionLabel(AccountTypeOption option)
{
    switch (option) {
    case AccountTypeOption::Checking: return AccountsTr::tr("Checking");
    case AccountTypeOption::Savings: return AccountsTr::tr("Savings");
    case AccountTypeOption::CreditCard: return AccountsTr::tr("Credit Card");
    case AccountTypeOption::Investment: return AccountsTr::tr("Investment");
    case AccountTypeOption::Loan: return AccountsTr::tr("Loan");
    case AccountTypeOption::Asset: return AccountsTr::tr("Asset");
    case AccountTypeOption::Other: break;
    }
    return AccountsTr::tr("Other");
}

QString typeOptionIcon(AccountTypeOption option)
{
    switch (option) {
    case AccountTypeOption::Checking: return QStringLiteral("landmark");
    case AccountTypeOption::Savings: return QStringLiteral("wallet");
    case AccountTypeOption::CreditCard: return QStringLiteral("credit-card");
    case AccountTypeOption::Investment: return QStringLiteral("trending-up");
    case AccountTypeOption::Loan: return QStringLiteral("file-text");
    case AccountTypeOption::Asset: return QStringLiteral("house");
    case AccountTypeOption::Other: break;
    }
    return QStringLiteral("circle-ellipsis");
}

AccountTypeOption typeOptionOf(std::string_view type)
{
    const QString text = QString::fromUtf8(type.data(), qsizetype(type.size())).trimmed().toLower();
    if (text == QLatin1String("asset"))
        return AccountTypeOption::Asset;
    static constexpr std::pair<const char *, AccountTypeOption> kWords[] = {
        {"credit", AccountTypeOption::CreditCard}, {"checking", AccountTypeOption::Checking}, {"saving", AccountTypeOption::Savings},
        {"invest", AccountTypeOption::Investment}, {"loan", AccountTypeOption::Loan}};
    for (const auto &[word, option] : kWords)
        if (text.contains(QLatin1String(word)))
            return option;
    return AccountTypeOption::Other;
}

} // namespace fenlark::accounts
