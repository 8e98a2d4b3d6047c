/*
 * Turns a ManualDraft into captions, messages, a decision on sending and the arguments of the
 * write, keeping no state and reading no clock. For an asset, assetValidationMessage is the shared
 * check: assetFooter shows its text and canSubmit refuses on it, so the error and the submit state
 * agree. Identifiers are plain literals, while text for the user goes through translation.
 * addAccountArguments does not validate, so canSubmit has to be asked first.
 */
#include "features/accounts/add/rules/AddAccountRules.h"

#include "features/accounts/rules/AccountsText.h"

#include <QChar>

#include <cmath>

namespace fenlark::accounts::addaccount {

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

// The amount as JSON carries it: a negative zero is a zero.
double plainZero(double value)
{
    return value == 0 ? 0.0 : value;
}

} // namespace

// Links the entries of the form's type list to chooseType. The write does not use it:
// addAccountArguments sends records::spelling of the type.
QString rawValue(AccountTypeOption option)
{
    switch (option) {
    case AccountTypeOption::Checking: return QStringLiteral("checking");
    case AccountTypeOption::Savings: return QStringLiteral("savings");
    case AccountTypeOption::CreditCard: return QStringLiteral("creditCard");
    case AccountTypeOption::Investment: return QStringLiteral("investment");
    case AccountTypeOption::Loan: return QStringLiteral("loan");
    case AccountTypeOption::Asset: return QStringLiteral("asset");
    case AccountTypeOption::Other: break;
    }
    return QStringLiteral("other");
}

std::optional<AccountTypeOption> optionFromRawValue(const QString &raw)
{
    // Searches by rawValue, so the names are written down once. An option that is not in
    // kAccountTypeOptions gives none, even though rawValue has a text for it.
    for (AccountTypeOption option : kAccountTypeOptions)
        if (rawValue(option) == raw)
            return option;
    return std::nullopt;
}

QString assetKindValue(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Home: return QStringLiteral("home");
    case AssetKind::Vehicle: return QStringLiteral("vehicle");
    case AssetKind::Other: break;
    }
    return QStringLiteral("other");
}

QString assetKindTitle(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Home: return AccountsTr::tr("Home");
    case AssetKind::Vehicle: return AccountsTr::tr("Vehicle");
    case AssetKind::Other: break;
    }
    return AccountsTr::tr("Other");
}

QString assetKindIcon(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Home: return QStringLiteral("house");
    case AssetKind::Vehicle: return QStringLiteral("car");
    case AssetKind::Other: break;
    }
    return QStringLiteral("package");
}

TypeWording wordingOf(AccountTypeOption option)
{
    const QString debtNote = AccountsTr::tr("We'll add this to Debt automatically once it carries a balance owed.");
    // The starting values serve every type without a case below. They are given by position, so
    // they must follow the order of TypeWording's fields.
    TypeWording w{AccountsTr::tr("Opening Balance"), AccountsTr::tr("Opening Date"), AccountsTr::tr("Opening date"), false, false, {}};
    switch (option) {
    case AccountTypeOption::CreditCard:
        w.balanceCaption = AccountsTr::tr("Amount Owed");
        w.typeListNote = debtNote;
        break;
    case AccountTypeOption::Loan:
        w.balanceCaption = AccountsTr::tr("Statement Balance");
        w.dateCaption = AccountsTr::tr("Statement Date");
        w.typeListNote = debtNote;
        break;
    case AccountTypeOption::Asset:
        w.balanceCaption = AccountsTr::tr("Current Value");
        w.dateCaption = AccountsTr::tr("Value As Of");
        w.pickerLabel = AccountsTr::tr("Value as of");
        w.dateUpToToday = true;
        w.showsAssetDetails = true;
        w.typeListNote = AccountsTr::tr("A home, vehicle, or anything else you own. You'll update its value over time.");
        break;
    default: break;
    }
    return w;
}

bool isDebtType(AccountTypeOption option)
{
    return option == AccountTypeOption::CreditCard || option == AccountTypeOption::Loan;
}

QString sanitizeLast4(const QString &typed)
{
    QString kept;
    int count = 0;
    // Goes by code points, because a digit outside the basic plane takes two QChars and must be
    // neither split nor counted twice. "12-34 567" gives "1234".
    for (char32_t c : typed.toUcs4()) {
        if (count == 4)
            break;
        if (QChar::isNumber(c)) {
            kept += QString::fromUcs4(&c, 1);
            ++count;
        }
    }
    return kept;
}

std::optional<QString> loanTypeLabel(const QString &subtype)
{
    // The label is translated at each call, under the same "Accounts" context that marks it in
    // kLoanTypes; with another context the lookup would fall back to the English text.
    for (const LoanType &loan : kLoanTypes)
        if (subtype == QLatin1String(loan.value))
            return QCoreApplication::translate("Accounts", loan.label);
    return std::nullopt;
}

QDate defaultOwnedSince(const QDate &balanceDate)
{
    // 2024-03-01 gives 2024-02-29. A null date has no day before it and comes back as it is.
    const QDate before = balanceDate.addDays(-1);
    return before.isValid() ? before : balanceDate;
}

std::optional<QString> assetValidationMessage(const ManualDraft &draft)
{
    if (draft.type != AccountTypeOption::Asset)
        return std::nullopt;
    // The pair is settled first: with neither part there is nothing to check, with one the message
    // names the other. Past these tests both optionals hold a value, so they can be dereferenced.
    if (!draft.ownedSince) {
        if (!draft.purchasePrice)
            return std::nullopt;
        return AccountsTr::tr("Add when you got it too, or clear the purchase price.");
    }
    if (!draft.purchasePrice)
        return AccountsTr::tr("Add the purchase price too, or clear the Owned since date.");
    // Year first and padded with zeros, the texts sort as the days do: "2024-05-09" is before
    // "2024-05-10". The same day on both sides is refused.
    if (!(draft.ownedSince->toString(kDayFormat) < draft.balanceDate.toString(kDayFormat)))
        return AccountsTr::tr("Owned since must be before the Value as of date.");
    if (!std::isfinite(*draft.purchasePrice) || *draft.purchasePrice < 0)
        return AccountsTr::tr("Enter a purchase price of zero or more.");
    return std::nullopt;
}

AssetFooter assetFooter(const ManualDraft &draft)
{
    // The asset's own value comes before its purchase, so one error shows at a time. An empty
    // amount is no error.
    if (draft.type == AccountTypeOption::Asset && draft.amount && *draft.amount < 0)
        return {AccountsTr::tr("Enter a value of zero or more."), true};
    if (const auto message = assetValidationMessage(draft))
        return {*message, true};
    return {AccountsTr::tr("Enter what it's worth today. Add when you got it and what you paid so your net worth history starts there."),
            false};
}

bool canSubmit(const ManualDraft &draft)
{
    // A name of spaces alone counts as empty, since it would be sent trimmed to nothing.
    if (draft.name.trimmed().isEmpty())
        return false;
    // Other types need only the name: an empty amount is sent as 0, and a negative one is allowed.
    if (draft.type != AccountTypeOption::Asset)
        return true;
    // Has to match the first test in assetFooter, or the form would refuse without showing why.
    const bool valueOk = !draft.amount || *draft.amount >= 0; // NaN compares false
    return valueOk && !assetValidationMessage(draft);
}

double signedOpeningBalance(AccountTypeOption type, std::optional<double> amount)
{
    const double value = amount.value_or(0);
    // Catches an empty amount, 0 and -0.0 alike, before the negation below could turn a zero into
    // -0.0.
    if (value == 0)
        return 0;
    // A card with 250 typed sends -250, while -40 stays -40. A loan of 1200 stays 1200.
    return type == AccountTypeOption::CreditCard && value > 0 ? -value : value;
}

backend::BackendArgs addAccountArguments(const ManualDraft &draft)
{
    const bool asset = draft.type == AccountTypeOption::Asset;
    backend::BackendArgs args;
    // The draft can still hold an issuer from before the type became an asset, so both institution
    // fields are sent empty for one, whatever the draft says.
    args.set("name", draft.name.trimmed().toStdString())
        .set("type", std::string(records::spelling(draft.type)))
        .set("issuer", asset ? std::string() : draft.issuer.trimmed().toStdString())
        .set("last4", asset ? std::string() : draft.last4.trimmed().toStdString())
        .set("openingBalance", signedOpeningBalance(draft.type, draft.amount))
        .set("syncProvider", "manual")
        .set("visibility", draft.visibility.toStdString());
    // An asset always has a subtype and a loan only once one is chosen; for other types the key is
    // left out.
    if (asset)
        args.set("subtype", assetKindValue(draft.assetKind).toStdString());
    else if (draft.type == AccountTypeOption::Loan && !draft.subtype.isEmpty())
        args.set("subtype", draft.subtype.toStdString());
    args.set("openingBalanceDate", draft.balanceDate.toString(kDayFormat).toStdString());
    // The two go together or not at all. The test asks whether a price is there, not whether it is
    // above zero, so something received for 0 still sends its date and price.
    if (asset && draft.ownedSince && draft.purchasePrice) {
        args.set("ownedSince", draft.ownedSince->toString(kDayFormat).toStdString());
        args.set("purchaseValue", plainZero(*draft.purchasePrice));
    }
    return args;
}

} // namespace fenlark::accounts::addaccount
