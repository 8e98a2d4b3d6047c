#pragma once

#include "features/debt/exports/DebtItem.h"
#include "features/debt/panels/page/DebtTermsForm.h"
#include "features/debt/records/DebtDetail.h"
#include "platform/reactive/CancellableBag.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::debt {

// One recorded payment as the history reads it.
struct DebtPaymentRow
{
    QString key;
    QString dateText;
    QString amountText;
    QString breakdown;

    bool operator==(const DebtPaymentRow &) const = default;
};

// The edit panel of one debt: its balance (read-only, and not sent, when it is linked), APR,
// minimum, due day, original balance, notes and, without an account, its kind; its recorded
// payments with two totals; record a payment and mark it inactive. A cleared note is sent as
// cleared. A failed save keeps every value. Main thread only.
class DebtEditForm : public fenlark::debt::DebtTermsForm
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the debt panels")
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(bool isBalanceReadOnly READ isBalanceReadOnly CONSTANT FINAL)
    Q_PROPERTY(QString storedBalanceText READ storedBalanceText CONSTANT FINAL)
    Q_PROPERTY(QString balanceSource READ balanceSource NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceSourceIcon READ balanceSourceIcon NOTIFY changed FINAL)
    Q_PROPERTY(bool showsBalanceHint READ showsBalanceHint NOTIFY changed FINAL)
    Q_PROPERTY(bool showsType READ showsType CONSTANT FINAL)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed FINAL)
    Q_PROPERTY(QString paymentCountText READ paymentCountText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalPaidText READ totalPaidText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalInterestText READ totalInterestText NOTIFY changed FINAL)
    Q_PROPERTY(QString deactivateTitle READ deactivateTitle CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *payments READ payments CONSTANT FINAL)

public:
    struct Dependencies
    {
        DebtStore *store = nullptr;
        DebtItem debt;
        std::function<void()> close;
        // Opens the record-payment panel of the debt in this one's place.
        std::function<void(const DebtItem &)> recordPayment;
    };

    explicit DebtEditForm(Dependencies dependencies, QObject *parent = nullptr);
    ~DebtEditForm() override;

    QString name() const;
    bool isBalanceReadOnly() const;
    QString storedBalanceText() const;
    // The balance the save checks: the stored one when read-only (it is then not sent), else the
    // field's when 0 or more.
    std::optional<double> effectiveCurrentBalance() const;
    QString balanceSource() const;
    QString balanceSourceIcon() const;
    bool showsBalanceHint() const { return !isBalanceReadOnly() && !effectiveCurrentBalance(); }
    bool showsType() const { return !m_debt.accountId; }
    bool hasDetail() const { return m_detail.has_value(); }
    QString paymentCountText() const;
    QString totalPaidText() const;
    QString totalInterestText() const;
    bool canSave() const override;
    QString deactivateTitle() const;
    listmodel::KeyedListModel *payments() { return &m_payments; }
    const listmodel::KeyedList<DebtPaymentRow> &paymentModel() const { return m_payments; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void deactivate();
    Q_INVOKABLE void openRecordPayment();

private:
    bool offersType() const override { return showsType(); }
    void loadDetail();
    void rebuildLists() override;

    DebtItem m_debt;
    std::function<void(const DebtItem &)> m_recordPayment;
    std::optional<DebtDetail> m_detail;
    listmodel::KeyedList<DebtPaymentRow> m_payments;
    rx::CancellableBag m_loading;
};

} // namespace fenlark::debt
