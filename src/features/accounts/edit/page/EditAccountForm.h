#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/accounts/edit/page/EditAccountCalls.h"
#include "features/accounts/rules/AccountDetailsCard.h"
#include "shell/AccountKind.h"
#include "platform/reactive/Cancellable.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace fenlark::backend {
struct AccountUpdate;
}
namespace fenlark::shell {
class InstitutionChooserModel;
}

namespace fenlark::accounts {

class BalanceHistoryImporter;

// The side-panel form that edits one account: name, type, the anchoring balance and its date (a
// loan's statement balance; an asset shows its value read-only), an asset's kind, institution,
// last four digits, credit limit and visibility, and the save. Its state is taken from the
// account once, when it opens. A failed save keeps the form and its error; a saved one and
// Cancel end in `dismissed`. Main thread only.
class EditAccountForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account panels make the edit form.")
    Q_MOC_INCLUDE("features/accounts/edit/page/BalanceHistoryImporter.h")
    Q_MOC_INCLUDE("shell/InstitutionChooserModel.h")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString typeValue READ typeValue NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::AccountKind::Value accountType READ accountType NOTIFY changed FINAL)
    Q_PROPERTY(QString typeIcon READ typeIcon NOTIFY changed FINAL)
    // [{title, icon, selected}] in list order.
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY changed FINAL)
    Q_PROPERTY(bool isAssetAccount READ isAssetAccount CONSTANT FINAL)
    Q_PROPERTY(bool isSynced READ isSynced CONSTANT FINAL)
    Q_PROPERTY(bool editsAsLoan READ editsAsLoan NOTIFY changed FINAL)
    Q_PROPERTY(bool typeLocked READ typeLocked CONSTANT FINAL)
    Q_PROPERTY(Expanded expanded READ expanded NOTIFY changed FINAL)
    // The balance row.
    Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY changed FINAL)
    // A number, or undefined while the field reads as nothing.
    Q_PROPERTY(QVariant balanceAmount READ balanceAmount NOTIFY changed FINAL)
    Q_PROPERTY(bool balanceLocked READ balanceLocked NOTIFY changed FINAL)
    Q_PROPERTY(QString currentValueText READ currentValueText CONSTANT FINAL)
    // The date row and its picker.
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool hasBalanceDate READ hasBalanceDate NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceDate READ balanceDate NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceDateText READ balanceDateText NOTIFY changed FINAL)
    Q_PROPERTY(QString maximumDate READ maximumDate CONSTANT FINAL)
    Q_PROPERTY(QString pickerLabel READ pickerLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showsClearDate READ showsClearDate NOTIFY changed FINAL)
    // The asset's kind.
    Q_PROPERTY(QString assetKindTitle READ assetKindTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString assetKindIcon READ assetKindIcon NOTIFY changed FINAL)
    // [{title, icon, selected}] for home, vehicle and other.
    Q_PROPERTY(QVariantList assetKindOptions READ assetKindOptions NOTIFY changed FINAL)
    // The loan note and the importer, while the type edited is a loan or an investment.
    Q_PROPERTY(QString loanNote READ loanNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsImporter READ showsImporter NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::accounts::BalanceHistoryImporter *importer READ importer CONSTANT FINAL)
    // The details card; a synced account's institution is its bank's.
    Q_PROPERTY(fenlark::accounts::AccountDetailsCard details READ details NOTIFY changed FINAL)
    // The institution chooser's list; it follows the issuer.
    Q_PROPERTY(fenlark::shell::InstitutionChooserModel *institutionChooser READ institutionChooser CONSTANT FINAL)
    Q_PROPERTY(bool isCreditType READ isCreditType NOTIFY changed FINAL)
    Q_PROPERTY(QVariant creditLimitAmount READ creditLimitAmount NOTIFY changed FINAL)
    Q_PROPERTY(QString trackingText READ trackingText CONSTANT FINAL)
    // [{value, title, detail, icon}]
    Q_PROPERTY(QVariantList visibilityOptions READ visibilityOptions CONSTANT FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)

public:
    enum class Expanded { None, Type, Date, Institution, AssetKind };
    Q_ENUM(Expanded)
    enum class AssetKind { Home, Vehicle, Other };
    Q_ENUM(AssetKind)

    using Today = std::function<QDate()>;

    EditAccountForm(EditAccountCalls calls, records::BudgetAccount account, Today today = {}, QObject *parent = nullptr);
    ~EditAccountForm() override;

    // A "yyyy-MM-dd" day; none for anything else.
    static std::optional<QDate> parseBalanceDate(const std::optional<std::string> &text);
    // The types a stored account may become (an asset stays an asset), in the order listed.
    static constexpr std::array kTypeChoices{records::AccountType::Checking,   records::AccountType::Savings,
                                             records::AccountType::CreditCard, records::AccountType::Investment,
                                             records::AccountType::Loan,       records::AccountType::Other};
    // The first four ASCII digits of a text, in their order.
    static QString filterLast4(const QString &text);

    const records::BudgetAccount &account() const { return m_account; }
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    QString typeValue() const { return records::label(m_type); }
    shell::AccountKind::Value accountType() const { return shell::AccountKind::of(m_type); }
    QString typeIcon() const;
    QVariantList typeOptions() const;
    bool isAssetAccount() const;
    bool isSynced() const { return m_account.isProviderSynced(); }
    bool editsAsLoan() const { return m_type == records::AccountType::Loan; }
    bool editsAsInvestment() const { return m_type == records::AccountType::Investment; }
    bool isLockedLoan() const { return m_account.type == records::AccountType::Loan && isSynced(); }
    bool typeLocked() const { return isAssetAccount() || isLockedLoan(); }
    Expanded expanded() const { return m_expanded; }

    QString balanceLabel() const;
    QVariant balanceAmount() const;
    std::optional<double> balance() const { return m_balance; }
    bool balanceLocked() const { return editsAsLoan() && isSynced(); }
    QString currentValueText() const;

    QString dateLabel() const;
    bool hasBalanceDate() const { return m_hasBalanceDate; }
    QString balanceDate() const;
    QString balanceDateText() const;
    QString maximumDate() const;
    QString pickerLabel() const;
    bool showsClearDate() const { return m_hasBalanceDate && !editsAsLoan(); }

    AssetKind assetKind() const { return m_assetKind; }
    QString assetKindTitle() const;
    QString assetKindIcon() const;
    QVariantList assetKindOptions() const;

    QString loanNote() const;
    bool showsImporter() const { return editsAsLoan() || editsAsInvestment(); }
    BalanceHistoryImporter *importer() const { return m_importer; }

    AccountDetailsCard details() const;
    const QString &issuer() const { return m_issuer; }
    Q_INVOKABLE void setIssuer(const QString &issuer);
    shell::InstitutionChooserModel *institutionChooser() const { return m_chooser; }
    const QString &last4() const { return m_last4; }
    // Every edit is filtered: only the first four digits stay.
    Q_INVOKABLE void setLast4(const QString &typed);
    bool isCreditType() const { return m_type == records::AccountType::CreditCard; }
    QVariant creditLimitAmount() const;
    QString trackingText() const;
    const QString &visibility() const { return m_visibility; }
    Q_INVOKABLE void setVisibility(const QString &visibility);
    static QVariantList visibilityOptions();

    const QString &errorMessage() const { return m_errorMessage; }
    bool isSaving() const { return m_isSaving; }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    // The statement balance or its date differs from the stored loan's.
    bool loanStatementChanged() const;
    bool canSave() const;
    // What a save sends now; none without an amount.
    std::optional<backend::AccountUpdate> update() const;

    Q_INVOKABLE void toggleExpanded(fenlark::accounts::EditAccountForm::Expanded field);
    Q_INVOKABLE void chooseType(fenlark::shell::AccountKind::Value type);
    Q_INVOKABLE void chooseAssetKind(fenlark::accounts::EditAccountForm::AssetKind kind);
    // The amount fields' readings: a number, or undefined for none.
    Q_INVOKABLE void setBalanceAmount(const QVariant &amount);
    Q_INVOKABLE void setCreditLimitAmount(const QVariant &amount);
    // A "yyyy-MM-dd" day from the picker; a day after today is refused.
    Q_INVOKABLE void pickBalanceDate(const QString &day);
    Q_INVOKABLE void clearBalanceDate();
    // The institution chooser picked a name: it closes.
    Q_INVOKABLE void collapseExpanded();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    // Cancelled or saved: the opener takes the form away.
    void dismissed();

private:
    void syncImporter();

    EditAccountCalls m_calls;
    const records::BudgetAccount m_account;
    QDate m_today;
    QString m_name;
    // Starts as stored, so that an unknown type goes back as it came.
    records::Spelled<records::AccountType> m_type;
    QString m_issuer;
    QString m_last4;
    std::optional<double> m_balance;
    bool m_hasBalanceDate = false;
    QDate m_balanceDate;
    Expanded m_expanded = Expanded::None;
    std::optional<double> m_creditLimit;
    QString m_visibility;
    AssetKind m_assetKind = AssetKind::Other;
    QString m_errorMessage;
    bool m_isSaving = false;
    bool m_canEdit = true;
    BalanceHistoryImporter *m_importer = nullptr;
    shell::InstitutionChooserModel *m_chooser = nullptr;
    rx::Cancellable m_save;
    std::uint64_t m_saveGeneration = 0;
};

} // namespace fenlark::accounts
