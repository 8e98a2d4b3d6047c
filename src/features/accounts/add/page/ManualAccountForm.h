#pragma once

#include "features/accounts/add/rules/AddAccountRules.h"
#include "features/accounts/rules/AccountDetailsCard.h"
#include "shell/AccountKind.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace fenlark::shell {
class InstitutionChooserModel;
}

namespace fenlark::accounts {

// The new account's manual form: name, amount, type and its date; an asset's kind, purchase
// date and price; institution, last four digits or loan type; visibility. It keeps what is
// typed, words every row by the type and says whether it may be sent; the sheet sends it. At
// most one inline row is open. Nothing changes while the sheet is saving. Main thread only.
class ManualAccountForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The add-account sheet makes its form.")
    Q_MOC_INCLUDE("shell/InstitutionChooserModel.h")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed FINAL)
    Q_PROPERTY(QString typeValue READ typeValue NOTIFY changed FINAL)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::AccountKind::Value accountType READ accountType NOTIFY changed FINAL)
    Q_PROPERTY(QString typeIcon READ typeIcon NOTIFY changed FINAL)
    // [{value, label, icon, selected}] in the options' order.
    Q_PROPERTY(QVariantList typeOptions READ typeOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString typeListNote READ typeListNote NOTIFY changed FINAL)
    Q_PROPERTY(bool isAsset READ isAsset NOTIFY changed FINAL)
    Q_PROPERTY(bool isLoan READ isLoan NOTIFY changed FINAL)
    Q_PROPERTY(bool isCreditCard READ isCreditCard NOTIFY changed FINAL)
    Q_PROPERTY(Expanded expanded READ expanded NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceCaption READ balanceCaption NOTIFY changed FINAL)
    // A number, or undefined while the field is empty.
    Q_PROPERTY(QVariant amount READ amountValue NOTIFY changed FINAL)
    Q_PROPERTY(QString dateCaption READ dateCaption NOTIFY changed FINAL)
    Q_PROPERTY(QString pickerLabel READ pickerLabel NOTIFY changed FINAL)
    // "yyyy-MM-dd"; the latest day the picker offers, "" for no limit.
    Q_PROPERTY(QString balanceDate READ balanceDate NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceDateText READ balanceDateText NOTIFY changed FINAL)
    Q_PROPERTY(QString maximumDate READ maximumDate NOTIFY changed FINAL)
    // An asset: [{title, icon, selected}] for home, vehicle and other.
    Q_PROPERTY(QVariantList assetKinds READ assetKinds NOTIFY changed FINAL)
    Q_PROPERTY(bool hasOwnedSince READ hasOwnedSince NOTIFY changed FINAL)
    Q_PROPERTY(QString ownedSinceText READ ownedSinceText NOTIFY changed FINAL)
    // What the owned-since picker shows and the last day it offers.
    Q_PROPERTY(QString ownedSincePickerDate READ ownedSincePickerDate NOTIFY changed FINAL)
    Q_PROPERTY(QString ownedSinceMaximum READ ownedSinceMaximum NOTIFY changed FINAL)
    Q_PROPERTY(QVariant purchasePrice READ purchasePriceValue NOTIFY changed FINAL)
    Q_PROPERTY(QString assetFooterText READ assetFooterText NOTIFY changed FINAL)
    Q_PROPERTY(bool assetFooterIsError READ assetFooterIsError NOTIFY changed FINAL)
    // The details card; the institution's logo is a preset the issuer names exactly.
    Q_PROPERTY(fenlark::accounts::AccountDetailsCard details READ details NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::shell::InstitutionChooserModel *institutionChooser READ institutionChooser CONSTANT FINAL)
    Q_PROPERTY(QString loanTypeText READ loanTypeText NOTIFY changed FINAL)
    Q_PROPERTY(bool loanTypeChosen READ loanTypeChosen NOTIFY changed FINAL)
    // [{value, label, selected}]
    Q_PROPERTY(QVariantList loanTypes READ loanTypes NOTIFY changed FINAL)
    // [{value, title, detail, icon}]
    Q_PROPERTY(QVariantList visibilityOptions READ visibilityOptions CONSTANT FINAL)
    Q_PROPERTY(bool isDisabled READ isDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed FINAL)

public:
    enum class Expanded { None, Type, Date, OwnedSince, Institution, Subtype };
    Q_ENUM(Expanded)

    using Today = std::function<QDate()>;

    // `today` dates a new form; none reads the clock.
    explicit ManualAccountForm(Today today = {}, QObject *parent = nullptr);
    ~ManualAccountForm() override;

    const addaccount::ManualDraft &draft() const { return m_draft; }

    const QString &name() const { return m_draft.name; }
    void setName(const QString &name);
    AccountTypeOption type() const { return m_draft.type; }
    QString typeValue() const { return addaccount::rawValue(m_draft.type); }
    QString typeLabel() const { return typeOptionLabel(m_draft.type); }
    shell::AccountKind::Value accountType() const { return shell::AccountKind::of(m_draft.type); }
    QString typeIcon() const { return typeOptionIcon(m_draft.type); }
    QVariantList typeOptions() const;
    QString typeListNote() const { return addaccount::wordingOf(m_draft.type).typeListNote; }
    bool isAsset() const { return m_draft.type == AccountTypeOption::Asset; }
    bool isLoan() const { return m_draft.type == AccountTypeOption::Loan; }
    bool isCreditCard() const { return m_draft.type == AccountTypeOption::CreditCard; }
    Expanded expanded() const { return m_expanded; }

    QString balanceCaption() const { return addaccount::wordingOf(m_draft.type).balanceCaption; }
    QVariant amountValue() const;
    QString dateCaption() const { return addaccount::wordingOf(m_draft.type).dateCaption; }
    QString pickerLabel() const { return addaccount::wordingOf(m_draft.type).pickerLabel; }
    QString balanceDate() const;
    QString balanceDateText() const;
    QString maximumDate() const;

    QVariantList assetKinds() const;
    bool hasOwnedSince() const { return m_draft.ownedSince.has_value(); }
    QString ownedSinceText() const;
    QString ownedSincePickerDate() const;
    QString ownedSinceMaximum() const;
    QVariant purchasePriceValue() const;
    QString assetFooterText() const { return addaccount::assetFooter(m_draft).text; }
    bool assetFooterIsError() const { return addaccount::assetFooter(m_draft).isError; }

    AccountDetailsCard details() const;
    const QString &issuer() const { return m_draft.issuer; }
    Q_INVOKABLE void setIssuer(const QString &issuer);
    shell::InstitutionChooserModel *institutionChooser() const { return m_chooser; }
    const QString &last4() const { return m_draft.last4; }
    // Every edit keeps only the first four numerals.
    Q_INVOKABLE void setLast4(const QString &typed);
    QString loanTypeText() const;
    bool loanTypeChosen() const { return addaccount::loanTypeLabel(m_draft.subtype).has_value(); }
    QVariantList loanTypes() const;
    const QString &visibility() const { return m_draft.visibility; }
    Q_INVOKABLE void setVisibility(const QString &visibility);
    static QVariantList visibilityOptions();

    bool isDisabled() const { return m_disabled; }
    // The sheet's saving state: no edit while it holds.
    void setDisabled(bool disabled);
    bool canSubmit() const { return addaccount::canSubmit(m_draft); }

    // Opens the row, or closes it when it is the open one; any other open row closes.
    Q_INVOKABLE void toggleExpanded(fenlark::accounts::ManualAccountForm::Expanded field);
    Q_INVOKABLE void collapseExpanded();
    // A type by its raw value ("creditCard"); unknown values change nothing.
    Q_INVOKABLE void chooseType(const QString &value);
    // The amount fields' readings: a number, or undefined for none.
    Q_INVOKABLE void setAmount(const QVariant &amount);
    Q_INVOKABLE void setPurchasePrice(const QVariant &amount);
    // "yyyy-MM-dd" days from the pickers; an asset's value day after today is refused, and an
    // owned-since day after the picker's last one.
    Q_INVOKABLE void pickBalanceDate(const QString &day);
    Q_INVOKABLE void chooseAssetKind(int index);
    // The first tap fills the day before the value date and opens the picker.
    Q_INVOKABLE void toggleOwnedSince();
    Q_INVOKABLE void pickOwnedSince(const QString &day);
    Q_INVOKABLE void clearOwnedSince();
    Q_INVOKABLE void chooseLoanType(const QString &value);

Q_SIGNALS:
    void changed();
    // Opening or closing a row ends text editing first.
    void focusReleaseRequested();

private:
    QDate today() const;

    Today m_today;
    addaccount::ManualDraft m_draft;
    Expanded m_expanded = Expanded::None;
    bool m_disabled = false;
    shell::InstitutionChooserModel *m_chooser = nullptr;
};

} // namespace fenlark::accounts
