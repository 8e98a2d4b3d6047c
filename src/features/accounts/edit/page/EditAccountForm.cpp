/*
 * Holds the draft of one account while it is edited and turns it into a single AccountUpdate on
 * save. m_account stays as it was loaded and serves as the measure of what changed, while the
 * other fields carry the user's edits. Edits to those fields are refused while a save runs, and
 * accepted ones are announced through changed(). Choosing a type also moves the history importer
 * to the matching kind. A successful save ends in dismissed(); a failed one keeps the draft and
 * sets the error message.
 */
#include "features/accounts/edit/page/EditAccountForm.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/LedgerCalls.h"
#include "backend/records/QtText.h"
#include "features/accounts/edit/page/BalanceHistoryImporter.h"
#include "features/accounts/rules/AccountTypeOption.h"
#include "features/accounts/rules/AccountVisibility.h"
#include "features/accounts/rules/AccountsText.h"
#include "platform/core/Clock.h"
#include "shell/InstitutionChooserModel.h"
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QVariantMap>

#include <cmath>

namespace fenlark::accounts {

namespace {

using records::qstr;

// Used for the days handed to the picker and sent to the backend. loanStatementChanged compares
// this text with the stored date as a string, so another format would make an untouched date look
// changed.
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

// stored is the subtype text matched on loading and sent on saving, so it must not be translated.
// title is only marked here and translated when it is read.
struct AssetKindEntry
{
    EditAccountForm::AssetKind kind;
    const char *stored;
    const char *title;
    const char *icon;
};

// The options are listed in this order, and entryOf falls back on index 2, so Other must stay
// third.
constexpr AssetKindEntry kAssetKinds[] = {
    {EditAccountForm::AssetKind::Home, "home", QT_TRANSLATE_NOOP("Accounts", "Home"), "house"},
    {EditAccountForm::AssetKind::Vehicle, "vehicle", QT_TRANSLATE_NOOP("Accounts", "Vehicle"), "car"},
    {EditAccountForm::AssetKind::Other, "other", QT_TRANSLATE_NOOP("Accounts", "Other"), "package"},
};

const AssetKindEntry &entryOf(EditAccountForm::AssetKind kind)
{
    for (const AssetKindEntry &entry : kAssetKinds)
        if (entry.kind == kind)
            return entry;
    return kAssetKinds[2];
}

QVariantMap option(const QString &title, const QString &icon, bool selected)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("icon"), icon}, {QStringLiteral("selected"), selected}};
}

// Gives no amount for a null value, text that is no number, infinity or NaN. An emptied field thus
// becomes a missing amount, not 0.
std::optional<double> amountOf(const QVariant &amount)
{
    bool ok = false;
    const double number = amount.toDouble(&ok);
    return amount.isValid() && !amount.isNull() && ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::string> textOf(const std::optional<records::Text> &text)
{
    return text ? std::optional(text->str()) : std::nullopt;
}

QVariant variantOf(const std::optional<double> &amount)
{
    return amount ? QVariant(*amount) : QVariant();
}

} // namespace

// An empty today function falls back on the system clock. The day is read once, so the latest date
// allowed stays the same for the life of the form.
EditAccountForm::EditAccountForm(EditAccountCalls calls, records::BudgetAccount account, Today today, QObject *parent)
    : QObject(parent)
    , m_calls(std::move(calls))
    , m_account(std::move(account))
    , m_today(today ? today() : platform::systemClock()->today())
{
    const bool storedLoan = m_account.type == records::AccountType::Loan;
    m_name = qstr(m_account.name);
    m_type = m_account.type;
    m_issuer = qstr(m_account.issuer);
    m_last4 = qstr(m_account.last4);
    // A loan is edited as the amount owed, so a stored -18000 shows as 18000. Other accounts edit
    // their opening balance, not the current one.
    m_balance = storedLoan ? std::abs(m_account.currentBalance) : m_account.openingBalance;
    const std::optional<std::string> dateText = textOf(storedLoan ? m_account.loanBalanceAsOf : m_account.openingBalanceDate);
    const std::optional<QDate> parsed = parseBalanceDate(dateText);
    m_hasBalanceDate = parsed.has_value();
    // Without a readable stored date the picker still needs a day to open on. m_hasBalanceDate
    // alone tells whether that day counts as set.
    m_balanceDate = parsed.value_or(m_today);
    m_creditLimit = m_account.creditLimit;
    // An account without a visibility is taken as shared, and update() sends it as such.
    m_visibility = m_account.visibility ? qstr(*m_account.visibility) : QStringLiteral("shared");
    // A subtype that matches no entry leaves m_assetKind at its initial value.
    if (isAssetAccount() && m_account.subtype) {
        for (const AssetKindEntry &entry : kAssetKinds)
            if (*m_account.subtype == entry.stored)
                m_assetKind = entry.kind;
    }
    // The form is the parent of both objects and deletes them with itself. They must exist before
    // syncImporter, which uses m_importer at once.
    m_importer = new BalanceHistoryImporter(m_calls, qstr(m_account.id), this);
    m_chooser = new shell::InstitutionChooserModel(this);
    m_chooser->setIssuer(m_issuer);
    syncImporter();
}

EditAccountForm::~EditAccountForm() = default;

// Missing, empty and unreadable text all give no date, so callers have one case to handle.
std::optional<QDate> EditAccountForm::parseBalanceDate(const std::optional<std::string> &text)
{
    if (!text || text->empty())
        return std::nullopt;
    const QDate date = ui::DateText::dayOfKey(*text);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Keeps the first four ASCII digits and drops the rest: "12-345" becomes "1234". Digits of other
// scripts are dropped too.
QString EditAccountForm::filterLast4(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (digits.size() == 4)
            break;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

// The name is kept as typed, spaces included, so the field does not change under the user; canSave
// and update() trim it.
void EditAccountForm::setName(const QString &name)
{
    if (name == m_name || m_isSaving)
        return;
    m_name = name;
    Q_EMIT changed();
}

QString EditAccountForm::typeIcon() const
{
    return typeOptionIcon(m_type);
}

QVariantList EditAccountForm::typeOptions() const
{
    QVariantList list;
    for (const records::AccountType type : kTypeChoices) {
        QVariantMap entry = option(records::label(type), typeOptionIcon(type), type == m_type);
        // Handed over as a number for QML, in the enumeration that chooseType takes back.
        entry.insert(QStringLiteral("type"), int(shell::AccountKind::of(type)));
        list.append(entry);
    }
    return list;
}

// Goes by the type as loaded, not the one chosen in the form, so the answer stays the same
// throughout the edit.
bool EditAccountForm::isAssetAccount() const
{
    return m_account.type == records::AccountType::Asset;
}

QString EditAccountForm::balanceLabel() const
{
    if (!editsAsLoan())
        return AccountsTr::tr("Opening Balance");
    return isSynced() ? AccountsTr::tr("Lender Balance") : AccountsTr::tr("Statement Balance");
}

QVariant EditAccountForm::balanceAmount() const
{
    return variantOf(m_balance);
}

QString EditAccountForm::currentValueText() const
{
    // An amount that would round to zero cents is shown as zero, so -0.004 does not appear with a
    // minus sign.
    return ui::MoneyText::full(std::abs(m_account.currentBalance) < 0.005 ? 0.0 : m_account.currentBalance);
}

QString EditAccountForm::dateLabel() const
{
    if (!editsAsLoan())
        return AccountsTr::tr("Balance Date");
    return isSynced() ? AccountsTr::tr("Last Synced") : AccountsTr::tr("Statement Date");
}

// Gives the day even when none counts as set, for the picker's sake. Code that sends or compares
// it checks m_hasBalanceDate first.
QString EditAccountForm::balanceDate() const
{
    return m_balanceDate.toString(kDayFormat);
}

QString EditAccountForm::balanceDateText() const
{
    return m_hasBalanceDate ? ui::DateText::dayWithYear(m_balanceDate) : AccountsTr::tr("Not set");
}

// The same limit that pickBalanceDate enforces.
QString EditAccountForm::maximumDate() const
{
    return m_today.toString(kDayFormat);
}

QString EditAccountForm::pickerLabel() const
{
    return editsAsLoan() ? AccountsTr::tr("Statement date") : AccountsTr::tr("Balance date");
}

QString EditAccountForm::assetKindTitle() const
{
    return QCoreApplication::translate("Accounts", entryOf(m_assetKind).title);
}

QString EditAccountForm::assetKindIcon() const
{
    return QString::fromLatin1(entryOf(m_assetKind).icon);
}

QVariantList EditAccountForm::assetKindOptions() const
{
    QVariantList list;
    for (const AssetKindEntry &entry : kAssetKinds)
        list.append(option(QCoreApplication::translate("Accounts", entry.title), QString::fromLatin1(entry.icon), entry.kind == m_assetKind));
    return list;
}

QString EditAccountForm::loanNote() const
{
    if (!editsAsLoan())
        return {};
    if (isSynced())
        return AccountsTr::tr("%1. Transactions do not change this balance.").arg(qstr(m_account.balanceSourceLabel()));
    return AccountsTr::tr("Update balance using the amount owed and date on your statement. Payments, interest, taxes, and "
                        "insurance entered as activity do not change this balance.");
}

void EditAccountForm::setIssuer(const QString &issuer)
{
    if (issuer == m_issuer || m_isSaving)
        return;
    m_issuer = issuer;
    m_chooser->setIssuer(m_issuer);
    Q_EMIT changed();
}

// Starts from the typed fields, then replaces the institution of a synced account with the one on
// record. The logo name keeps the bare label, so it stays empty when the text falls back to "Your
// bank".
AccountDetailsCard EditAccountForm::details() const
{
    AccountDetailsCard card = AccountDetailsCard::typed(m_issuer, m_last4, m_visibility);
    if (isSynced()) {
        const QString label = qstr(m_account.institutionLabel());
        card.institutionText = label.isEmpty() ? AccountsTr::tr("Your bank") : label;
        card.institutionChosen = true;
        card.institutionLogoName = label;
    }
    return card;
}

void EditAccountForm::setLast4(const QString &typed)
{
    if (m_isSaving)
        return;
    const QString filtered = filterLast4(typed);
    const bool stored = filtered != m_last4;
    m_last4 = filtered;
    // Also when only dropped characters changed: the field shows what was kept.
    if (stored || typed != filtered)
        Q_EMIT changed();
}

QVariant EditAccountForm::creditLimitAmount() const
{
    return variantOf(m_creditLimit);
}

QString EditAccountForm::trackingText() const
{
    return isSynced() ? AccountsTr::tr("Synced") : AccountsTr::tr("Manual");
}

void EditAccountForm::setVisibility(const QString &visibility)
{
    if (visibility == m_visibility || m_isSaving)
        return;
    m_visibility = visibility;
    Q_EMIT changed();
}

QVariantList EditAccountForm::visibilityOptions()
{
    return accountVisibilityOptions();
}

// Accepted even during a save, unlike the edits. The importer keeps its own copy of the flag, so
// it has to be told as well.
void EditAccountForm::setCanEdit(bool canEdit)
{
    if (canEdit == m_canEdit)
        return;
    m_canEdit = canEdit;
    m_importer->setCanEdit(canEdit);
    Q_EMIT changed();
}

// Decides whether a statement goes into the update at all. Synced loans never count as changed
// here, because their balance is not the user's to state.
bool EditAccountForm::loanStatementChanged() const
{
    if (!editsAsLoan() || isSynced())
        return false;
    const std::optional<std::string> storedDate = textOf(m_account.loanBalanceAsOf);
    // The exact comparison holds because a stored loan's draft starts from the same absolute
    // value; a missing amount counts as a change.
    if (!m_balance || *m_balance != std::abs(m_account.currentBalance))
        return true;
    // Without a date in the draft, there is a change only if the account had one.
    if (!m_hasBalanceDate)
        return storedDate.has_value();
    return !storedDate || balanceDate().toStdString() != *storedDate;
}

// A balance is required for every type. A manual loan needs a date and a non-negative amount only
// when its statement changed, so a loan that has never had a date can still be renamed.
bool EditAccountForm::canSave() const
{
    if (!m_canEdit || m_isSaving || m_name.trimmed().isEmpty() || !m_balance)
        return false;
    if (!editsAsLoan() || isSynced() || !loanStatementChanged())
        return true;
    return m_hasBalanceDate && *m_balance >= 0;
}

// Optional fields are filled in only where they apply to the account, and the rest stay unset.
// Without a balance there is no update.
std::optional<backend::AccountUpdate> EditAccountForm::update() const
{
    if (!m_balance)
        return std::nullopt;
    backend::AccountUpdate update;
    update.accountId = m_account.id.str();
    update.visibility = m_visibility.toStdString();
    update.name = m_name.trimmed().toStdString();
    update.type = std::string(m_type.text());
    if (isAssetAccount())
        update.subtype = entryOf(m_assetKind).stored;
    update.issuer = m_issuer.trimmed().toStdString();
    update.last4 = m_last4.trimmed().toStdString();
    const std::optional<std::string> day = m_hasBalanceDate ? std::optional(balanceDate().toStdString()) : std::nullopt;
    // Loans report a statement instead, and an asset's opening balance is not edited here, so
    // neither sends these two fields.
    if (!editsAsLoan() && !isAssetAccount()) {
        update.openingBalance = m_balance;
        update.openingBalanceDate = day;
    }
    // Sent only on a real change, so renaming a loan does not record its old statement again.
    if (loanStatementChanged()) {
        update.statementBalance = m_balance;
        update.statementBalanceDate = day;
    }
    if (isCreditType())
        update.creditLimit = m_creditLimit;
    // The form does not edit this flag and passes it on as loaded.
    update.isActive = m_account.isActive;
    return update;
}

// A single value records which field is open, so opening one closes another and toggling the open
// one closes it.
void EditAccountForm::toggleExpanded(Expanded field)
{
    if (m_isSaving)
        return;
    m_expanded = m_expanded == field ? Expanded::None : field;
    Q_EMIT changed();
}

void EditAccountForm::chooseType(shell::AccountKind::Value type)
{
    if (m_isSaving || typeLocked())
        return;
    // Picking the current type again leaves m_type as loaded, including the text that update()
    // sends.
    if (shell::AccountKind::typeOf(type) != m_type.value)
        m_type = shell::AccountKind::typeOf(type);
    m_expanded = Expanded::None;
    // Must follow the change of m_type, which decides the importer's kind.
    syncImporter();
    Q_EMIT changed();
}

void EditAccountForm::chooseAssetKind(AssetKind kind)
{
    if (m_isSaving)
        return;
    m_assetKind = kind;
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

// A cleared field arrives as no amount and is stored as such, which makes canSave false until a
// number is entered.
void EditAccountForm::setBalanceAmount(const QVariant &amount)
{
    const std::optional<double> next = amountOf(amount);
    if (next == m_balance || m_isSaving || balanceLocked())
        return;
    m_balance = next;
    Q_EMIT changed();
}

void EditAccountForm::setCreditLimitAmount(const QVariant &amount)
{
    const std::optional<double> next = amountOf(amount);
    if (next == m_creditLimit || m_isSaving)
        return;
    m_creditLimit = next;
    Q_EMIT changed();
}

void EditAccountForm::pickBalanceDate(const QString &day)
{
    const QDate chosen = ui::DateText::dayOfKey(day);
    // Checked again here, so a day after today is refused whatever the picker offers. Today itself
    // is accepted.
    if (!chosen.isValid() || chosen > m_today || m_isSaving || isLockedLoan())
        return;
    m_balanceDate = chosen;
    m_hasBalanceDate = true;
    Q_EMIT changed();
}

void EditAccountForm::clearBalanceDate()
{
    if (m_isSaving)
        return;
    // The day stays, so the picker shows it again when reopened.
    m_hasBalanceDate = false;
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

void EditAccountForm::collapseExpanded()
{
    if (m_expanded == Expanded::None)
        return;
    m_expanded = Expanded::None;
    Q_EMIT changed();
}

// canSave also covers a save already running, so a second click does nothing. The update is built
// once, before the saving state is announced, and that copy is what gets sent.
void EditAccountForm::save()
{
    if (!canSave())
        return;
    const std::optional<backend::AccountUpdate> sent = update();
    if (!sent)
        return;
    m_isSaving = true;
    m_errorMessage.clear();
    Q_EMIT changed();
    const QString fallback = AccountsTr::tr("Try again.");
    const std::uint64_t generation = ++m_saveGeneration;
    // Shared by the missing call and the failed one. It ends the saving state, so the draft can be
    // edited and sent again, and an empty message is replaced so that a failure is never shown
    // without words.
    const auto fail = [this, fallback](const QString &message) {
        m_errorMessage = message.isEmpty() ? fallback : message;
        m_isSaving = false;
        Q_EMIT changed();
    };
    if (!m_calls.updateAccount)
        return fail(fallback);
    m_save = m_calls.updateAccount(*sent).subscribe(
        [](const std::string &) {},
        [this, generation, fallback, fail](const rx::Completion<realtime::ClientError> &completion) {
            if (generation != m_saveGeneration)
                return;
            if (completion.isFailure())
                return fail(qstr(backend::userFacingErrorMessage(completion.error(), fallback.toStdString())));
            // Cleared before dismissed(), so whoever handles the dismissal finds the form no
            // longer saving.
            m_isSaving = false;
            Q_EMIT changed();
            Q_EMIT dismissed();
        });
}

// Ignored during a save, so the form stays open to show a possible error.
void EditAccountForm::cancel()
{
    if (!m_isSaving)
        Q_EMIT dismissed();
}

// A loan passes false because the synced flag only affects the importer's investment wording. For
// types that are neither, the importer is left as it was, text included.
void EditAccountForm::syncImporter()
{
    if (editsAsLoan())
        m_importer->setKind(BalanceHistoryImporter::Kind::Loan, false);
    else if (editsAsInvestment())
        m_importer->setKind(BalanceHistoryImporter::Kind::Investment, isSynced());
}

} // namespace fenlark::accounts
