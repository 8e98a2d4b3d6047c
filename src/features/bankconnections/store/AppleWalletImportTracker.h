#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::bankconnections {

// Where a first wallet import stands, as its progress screen draws it. Only a wallet source
// feeds it; this platform has none, so it is only ever reset here. Main thread only.
class AppleWalletImportTracker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY changed FINAL)

public:
    enum class Stage { History, Balancing, Done, Failed };
    Q_ENUM(Stage)

    struct AccountRow
    {
        QString id;
        QString name;
        int transactionCount = 0;
        bool isDone = false;

        bool operator==(const AccountRow &) const = default;
    };

    explicit AppleWalletImportTracker(QObject *parent = nullptr);

    bool isPresented() const { return m_presented; }
    void setPresented(bool presented);
    Stage stage() const { return m_stage; }
    const QString &failureText() const { return m_failure; } // Failed only
    const std::vector<AccountRow> &accounts() const { return m_accounts; }
    const std::optional<QString> &earliestDate() const { return m_earliestDate; }
    int totalTransactionCount() const;

    void setStage(Stage stage, QString failureText = {});
    void setAccounts(std::vector<AccountRow> accounts);
    void setEarliestDate(std::optional<QString> earliestDate);

    void reset();

Q_SIGNALS:
    void changed();

private:
    bool m_presented = false;
    Stage m_stage = Stage::History;
    QString m_failure;
    std::vector<AccountRow> m_accounts;
    std::optional<QString> m_earliestDate;
};

} // namespace fenlark::bankconnections
