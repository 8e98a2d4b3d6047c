#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

namespace fenlark::listmodel {
class KeyedListModel;
template<typename Row>
class KeyedList;
}
namespace fenlark::records {
struct BudgetAccount;
}

namespace fenlark::transactionforms {

struct ChoiceRow;

// The from-and-to card of a transfer or payment, shared by the new transaction and the editor:
// two slots, each unfolding a searchable list under it that leaves out the account chosen on the
// other side. The host gives the accounts, the two chosen ids and what is locked; a pick is
// reported through `picked` and the host writes it. At most one list is open; each side keeps its
// own search, which survives folding until the other side opens or a pick is made. Main thread only.
class TransferAccountChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the transaction forms")
    // "Select account" while none (or an account no longer offered) is chosen.
    Q_PROPERTY(QString sourceName READ sourceName NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationName READ destinationName NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed FINAL)
    Q_PROPERTY(bool hasDestination READ hasDestination NOTIFY changed FINAL)
    // The slot symbols: a card for a credit card, a bank otherwise.
    Q_PROPERTY(bool sourceIsCard READ sourceIsCard NOTIFY changed FINAL)
    Q_PROPERTY(bool destinationIsCard READ destinationIsCard NOTIFY changed FINAL)
    // The side whose list is open, NoSide while both are folded.
    Q_PROPERTY(Side expandedSide READ expandedSide NOTIFY changed FINAL)
    // The slots' titles, "FROM ACCOUNT" and "TO ACCOUNT".
    Q_PROPERTY(QString sourceTitle READ sourceTitle CONSTANT FINAL)
    Q_PROPERTY(QString destinationTitle READ destinationTitle CONSTANT FINAL)
    Q_PROPERTY(QString sourceSearch READ sourceSearch NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationSearch READ destinationSearch NOTIFY changed FINAL)
    // The open list's rows (roles choiceId, name, subtitle, color, icon, isSelected) and its height.
    Q_MOC_INCLUDE("platform/listmodel/KeyedListModel.h")
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rowsModel CONSTANT FINAL)
    Q_PROPERTY(int listHeight READ listHeight NOTIFY changed FINAL)
    Q_PROPERTY(bool isDisabled READ isDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isSourceLocked READ isSourceLocked NOTIFY changed FINAL)
    Q_PROPERTY(bool isDestinationLocked READ isDestinationLocked NOTIFY changed FINAL)

public:
    enum class Side { NoSide, Source, Destination };
    Q_ENUM(Side)

    struct Inputs
    {
        std::vector<records::BudgetAccount> accounts; // offered, in the order shown
        std::string sourceId;
        std::string destinationId;
        bool disabled = false;
        bool lockSource = false;
        bool lockDestination = false;
    };

    explicit TransferAccountChooser(QObject *parent = nullptr);
    ~TransferAccountChooser() override;

    // The host's current values; `changed` only when something the card shows differs.
    void setInputs(Inputs inputs);

    QString sourceName() const;
    QString destinationName() const;
    bool hasSource() const;
    bool hasDestination() const;
    bool sourceIsCard() const;
    bool destinationIsCard() const;
    Side expandedSide() const { return m_expanded; }
    QString sourceTitle() const;
    QString destinationTitle() const;
    QString sourceSearch() const { return m_sourceSearch; }
    QString destinationSearch() const { return m_destinationSearch; }
    listmodel::KeyedListModel *rowsModel() const;
    const std::vector<ChoiceRow> &rows() const;
    int listHeight() const;
    bool isDisabled() const;
    bool isSourceLocked() const;
    bool isDestinationLocked() const;

    // A slot was tapped: its list opens (closing the other's, whose search is cleared) or closes.
    Q_INVOKABLE void toggle(fenlark::transactionforms::TransferAccountChooser::Side side);
    Q_INVOKABLE void setSearch(fenlark::transactionforms::TransferAccountChooser::Side side, const QString &text);
    // An account of the open list: the list folds, its search clears, and the host hears of it.
    Q_INVOKABLE void pick(const QString &accountId);

Q_SIGNALS:
    void changed();
    void picked(fenlark::transactionforms::TransferAccountChooser::Side side, const QString &accountId);

private:
    void refresh();
    QString *searchOf(Side side);

    struct State;
    std::unique_ptr<State> m_state;
    Side m_expanded = Side::NoSide;
    QString m_sourceSearch;
    QString m_destinationSearch;
};

} // namespace fenlark::transactionforms
