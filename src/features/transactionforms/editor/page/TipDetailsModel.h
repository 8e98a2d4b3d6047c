#pragma once

#include "backend/records/RecordFields.h"
#include "features/transactionforms/store/TransactionFormWrites.h"
#include "platform/reactive/CancellableBag.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::transactionforms {

// The tip the backend keeps for a restaurant charge, read strictly.
struct TransactionTip
{
    double amount = 0;
    records::Text status; // "estimated" when the backend derived it itself
    double total = 0;

    template<class R = TransactionTip>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("amount", &R::amount), required("status", &R::status),
                                   required("total", &R::total));
    }
};

// A tip amount as typed: the whole text a plain decimal number (an exponent allowed), finite and
// above 0; nothing else, so "inf", "nan", hex floats and texts with spaces never reach the call.
std::optional<double> parseTipAmount(const QString &text);

// The tip section of an expense in the editor: its one-line summary, and an entry area to
// confirm, change or remove the tip. Its work ends with it. Main thread only.
class TipDetailsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString hint READ hint NOTIFY changed FINAL)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTip READ hasTip NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

public:
    TipDetailsModel(backend::BackendSession *backend, std::string transactionId, household::HouseholdWrites writes = {},
                    QObject *parent = nullptr);
    ~TipDetailsModel() override;

    QString summary() const;
    QString hint() const;
    bool expanded() const { return m_expanded; }
    QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    bool hasTip() const { return m_tip.has_value(); }
    bool busy() const { return m_busy; }
    bool canConfirm() const { return !m_busy && parseTipAmount(m_amountText).has_value(); }
    QString error() const { return m_error; }

    Q_INVOKABLE void load();
    // Opens or closes the entry area, its field refilled from the loaded tip either way.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void changed();

private:
    void save(std::optional<double> amount);

    backend::BackendSession *m_backend = nullptr;
    TransactionFormWrites m_writes;
    std::string m_transactionId;
    std::optional<TransactionTip> m_tip;
    bool m_expanded = false;
    QString m_amountText;
    bool m_busy = false;
    QString m_error;
    rx::CancellableBag m_work;
};

} // namespace fenlark::transactionforms
