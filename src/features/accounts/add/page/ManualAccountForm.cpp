/*
 * Keeps one draft of a new account and turns it into the texts, option lists and dates that the
 * sheet's rows bind to. Edits come in through the setters and choosers, which return early while
 * the form is disabled, write the draft and emit the one `changed` signal the bindings listen to.
 * Captions, limits and checks are worked out from the draft by the addaccount rules at each read,
 * so a change of type needs no second update. Nothing here sends the account: `draft()` hands the
 * result over, and `canSubmit` says whether it is ready.
 */
#include "features/accounts/add/page/ManualAccountForm.h"

#include "features/accounts/rules/AccountVisibility.h"
#include "features/accounts/rules/AccountsText.h"
#include "platform/core/Clock.h"
#include "shell/InstitutionChooserModel.h"
#include "ui/DateText.h"

#include <QVariantMap>

#include <cmath>

namespace fenlark::accounts {

// Named apart from the other forms' helpers: the library is built in unity batches.
namespace manualform {
namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

std::optional<double> amountOf(const QVariant &amount)
{
    bool ok = false;
    const double number = amount.toDouble(&ok);
    // Text that is no number, an infinity and NaN all become none. NaN must not reach the draft:
    // it is unequal to itself, so the setters' test for an unchanged value would let it through
    // every time.
    return amount.isValid() && !amount.isNull() && ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QVariant variantOf(const std::optional<double> &amount)
{
    // An invalid QVariant reaches QML as undefined, which keeps an empty field apart from a typed
    // 0.
    return amount ? QVariant(*amount) : QVariant();
}

QString dayText(const QDate &day)
{
    return ui::DateText::dayWithYear(day);
}

} // namespace
} // namespace manualform

ManualAccountForm::ManualAccountForm(Today today, QObject *parent)
    : QObject(parent)
    , m_today(std::move(today))
    , m_chooser(new shell::InstitutionChooserModel(this))
{
    // A fresh draft holds a null date, so the value date is filled here. `this->` is needed: the
    // plain name is the constructor's parameter, which has already been moved from.
    m_draft.balanceDate = this->today();
}

ManualAccountForm::~ManualAccountForm() = default;

QDate ManualAccountForm::today() const
{
    // Asked at each call, so the limit for an asset can move on past midnight while the draft
    // keeps the day it started with.
    return m_today ? m_today() : platform::systemClock()->today();
}

void ManualAccountForm::setName(const QString &name)
{
    if (name == m_draft.name || m_disabled)
        return;
    // Kept with its spaces, so a blank typed between two words survives; canSubmit and
    // addAccountArguments do the trimming.
    m_draft.name = name;
    Q_EMIT changed();
}

QVariantList ManualAccountForm::typeOptions() const
{
    QVariantList options;
    for (AccountTypeOption option : kAccountTypeOptions)
        options.append(QVariantMap{{QStringLiteral("value"), addaccount::rawValue(option)},
                                   {QStringLiteral("label"), typeOptionLabel(option)},
                                   {QStringLiteral("icon"), typeOptionIcon(option)},
                                   {QStringLiteral("selected"), option == m_draft.type}});
    return options;
}

QVariant ManualAccountForm::amountValue() const
{
    return manualform::variantOf(m_draft.amount);
}

QString ManualAccountForm::balanceDate() const
{
    return m_draft.balanceDate.toString(manualform::kDayFormat);
}

QString ManualAccountForm::balanceDateText() const
{
    return manualform::dayText(m_draft.balanceDate);
}

QString ManualAccountForm::maximumDate() const
{
    // Today is the limit only where the type's wording asks for it, which is for an asset.
    // pickBalanceDate tests isAsset itself, so the two must change together.
    return addaccount::wordingOf(m_draft.type).dateUpToToday ? today().toString(manualform::kDayFormat) : QString();
}

QVariantList ManualAccountForm::assetKinds() const
{
    QVariantList kinds;
    for (addaccount::AssetKind kind : addaccount::kAssetKinds)
        kinds.append(QVariantMap{{QStringLiteral("title"), addaccount::assetKindTitle(kind)},
                                 {QStringLiteral("icon"), addaccount::assetKindIcon(kind)},
                                 {QStringLiteral("selected"), kind == m_draft.assetKind}});
    return kinds;
}

QString ManualAccountForm::ownedSinceText() const
{
    return m_draft.ownedSince ? manualform::dayText(*m_draft.ownedSince) : AccountsTr::tr("Optional");
}

QString ManualAccountForm::ownedSincePickerDate() const
{
    // Shows the default day without storing it; the draft's date stays empty until
    // toggleOwnedSince or pickOwnedSince writes one.
    return m_draft.ownedSince.value_or(addaccount::defaultOwnedSince(m_draft.balanceDate)).toString(manualform::kDayFormat);
}

QString ManualAccountForm::ownedSinceMaximum() const
{
    return addaccount::defaultOwnedSince(m_draft.balanceDate).toString(manualform::kDayFormat);
}

QVariant ManualAccountForm::purchasePriceValue() const
{
    return manualform::variantOf(m_draft.purchasePrice);
}

void ManualAccountForm::setIssuer(const QString &issuer)
{
    if (issuer == m_draft.issuer || m_disabled)
        return;
    m_draft.issuer = issuer;
    // The chooser hears of accepted changes only, after the early return above, so it stays in
    // step with the draft.
    m_chooser->setIssuer(issuer);
    Q_EMIT changed();
}

AccountDetailsCard ManualAccountForm::details() const
{
    return AccountDetailsCard::typed(m_draft.issuer, m_draft.last4, m_draft.visibility);
}

void ManualAccountForm::setLast4(const QString &typed)
{
    const QString kept = addaccount::sanitizeLast4(typed);
    // Compared after filtering: with "1234" kept, typing a fifth digit gives "1234" again, so the
    // draft is already right and only the field is wrong.
    if (m_disabled || kept == m_draft.last4) {
        // The field still shows what was typed: tell it again what is kept.
        Q_EMIT changed();
        return;
    }
    m_draft.last4 = kept;
    Q_EMIT changed();
}

QString ManualAccountForm::loanTypeText() const
{
    // An empty subtype and one outside kLoanTypes both read as not chosen.
    return addaccount::loanTypeLabel(m_draft.subtype).value_or(AccountsTr::tr("Choose"));
}

QVariantList ManualAccountForm::loanTypes() const
{
    QVariantList types;
    for (const addaccount::LoanType &loan : addaccount::kLoanTypes)
        types.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(loan.value)},
                                 {QStringLiteral("label"), addaccount::loanTypeLabel(QString::fromLatin1(loan.value)).value_or(QString())},
                                 {QStringLiteral("selected"), m_draft.subtype == QLatin1String(loan.value)}});
    return types;
}

void ManualAccountForm::setVisibility(const QString &visibility)
{
    if (visibility == m_draft.visibility || m_disabled)
        return;
    m_draft.visibility = visibility;
    Q_EMIT changed();
}

QVariantList ManualAccountForm::visibilityOptions()
{
    return accountVisibilityOptions();
}

void ManualAccountForm::setDisabled(bool disabled)
{
    if (disabled == m_disabled)
        return;
    m_disabled = disabled;
    Q_EMIT changed();
}

void ManualAccountForm::toggleExpanded(Expanded field)
{
    if (m_disabled)
        return;
    // Sent before m_expanded changes, so a directly connected listener can finish the text edit
    // while the old row is still open.
    Q_EMIT focusReleaseRequested();
    // One value holds the open row, so opening Date while Type is open closes Type in the same
    // step.
    m_expanded = m_expanded == field ? Expanded::None : field;
    Q_EMIT changed();
}

void ManualAccountForm::collapseExpanded()
{
    // Unlike toggleExpanded, this also works while the form is disabled, and it asks for no focus
    // release.
    if (m_expanded == Expanded::None)
        return;
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

void ManualAccountForm::chooseType(const QString &value)
{
    const std::optional<AccountTypeOption> option = addaccount::optionFromRawValue(value);
    if (!option || m_disabled)
        return;
    m_draft.type = *option;
    // A loan type means nothing elsewhere; going from Loan to Checking and back starts again at
    // "Choose".
    if (*option != AccountTypeOption::Loan)
        m_draft.subtype.clear();
    if (*option == AccountTypeOption::Asset) {
        m_draft.last4.clear();
        // An opening date may lie ahead, an asset's value date may not: with today 10 May, 14 May
        // becomes 10 May and 2 May stays. An owned-since date that is now too late is left alone,
        // and assetValidationMessage then holds back the submission.
        m_draft.balanceDate = std::min(m_draft.balanceDate, today());
    }
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

void ManualAccountForm::setAmount(const QVariant &amount)
{
    const std::optional<double> next = manualform::amountOf(amount);
    // Two empty optionals compare equal, so clearing an empty field emits nothing. The sign is not
    // checked here: a negative value is kept, and for an asset the footer reports it.
    if (next == m_draft.amount || m_disabled)
        return;
    m_draft.amount = next;
    Q_EMIT changed();
}

void ManualAccountForm::setPurchasePrice(const QVariant &amount)
{
    const std::optional<double> next = manualform::amountOf(amount);
    if (next == m_draft.purchasePrice || m_disabled)
        return;
    m_draft.purchasePrice = next;
    Q_EMIT changed();
}

void ManualAccountForm::pickBalanceDate(const QString &day)
{
    const QDate chosen = ui::DateText::dayOfKey(day);
    if (!chosen.isValid() || m_disabled || (isAsset() && chosen > today()))
        return;
    m_draft.balanceDate = chosen;
    Q_EMIT changed();
}

void ManualAccountForm::chooseAssetKind(int index)
{
    // The index is a position in the assetKinds list, which follows kAssetKinds. With three kinds,
    // -1 and 3 are refused before the array is read.
    if (index < 0 || index >= int(std::size(addaccount::kAssetKinds)) || m_disabled)
        return;
    m_draft.assetKind = addaccount::kAssetKinds[index];
    Q_EMIT changed();
}

void ManualAccountForm::toggleOwnedSince()
{
    if (m_disabled)
        return;
    // Fills the date only when the row is about to open: with a value date of 2024-05-10 the first
    // tap stores 2024-05-09. A date already chosen is kept.
    if (!m_draft.ownedSince && m_expanded != Expanded::OwnedSince)
        m_draft.ownedSince = addaccount::defaultOwnedSince(m_draft.balanceDate);
    // Emits `changed` for the new date as well as for the row, so no signal is sent above.
    toggleExpanded(Expanded::OwnedSince);
}

void ManualAccountForm::pickOwnedSince(const QString &day)
{
    const QDate chosen = ui::DateText::dayOfKey(day);
    // The value date itself is refused too, since the last day allowed is the one before it.
    if (!chosen.isValid() || m_disabled || chosen > addaccount::defaultOwnedSince(m_draft.balanceDate))
        return;
    m_draft.ownedSince = chosen;
    Q_EMIT changed();
}

void ManualAccountForm::clearOwnedSince()
{
    if (m_disabled)
        return;
    m_draft.ownedSince.reset();
    // The row closes with the date, because an open picker would go on showing the default day
    // although none is stored.
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

void ManualAccountForm::chooseLoanType(const QString &value)
{
    if (m_disabled)
        return;
    m_draft.subtype = value;
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

} // namespace fenlark::accounts
