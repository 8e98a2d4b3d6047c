#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/CardStatement.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::accounts {

class CardStatementStore;

// The latest statement of one credit card: a summary from the account record that opens into
// the backend's statement figures, subscribed only while open. Two looks share it: the card of
// the account detail screen and the section of the accounts page's side panel; they read
// provider dates differently and the card names a failed load while the section just has no
// figures. Every text is chosen here. Main thread only.
class CardStatementModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host or by CardStatements.")
    Q_PROPERTY(Variant variant READ variant CONSTANT FINAL)
    Q_PROPERTY(QString accountId READ accountId NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY summaryChanged FINAL)
    Q_PROPERTY(bool needsRefresh READ needsRefresh NOTIFY summaryChanged FINAL)
    // Empty: no status line.
    Q_PROPERTY(QString statusText READ statusText NOTIFY summaryChanged FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY summaryChanged FINAL)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged FINAL)
    // The card's hint; the section has none.
    Q_PROPERTY(QString accessibleHint READ accessibleHint NOTIFY openChanged FINAL)
    Q_PROPERTY(Details details READ details NOTIFY detailsChanged FINAL)
    // The line shown for Loading, Failed and Unavailable.
    Q_PROPERTY(QString detailsMessage READ detailsMessage NOTIFY detailsChanged FINAL)
    // Empty: no notice above the figures.
    Q_PROPERTY(QString notice READ notice NOTIFY detailsChanged FINAL)
    // {label, value, emphasised} per figure, in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY detailsChanged FINAL)
    Q_PROPERTY(QString explanation READ explanation NOTIFY detailsChanged FINAL)

public:
    enum class Variant { DetailCard, PanelSection };
    Q_ENUM(Variant)
    enum class Details { Loading, Failed, Unavailable, Shown };
    Q_ENUM(Details)

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Without a backend nothing is subscribed; without a clock, the system's.
    CardStatementModel(Variant variant, backend::BackendCalls *calls, Clock now = {}, QObject *parent = nullptr);
    ~CardStatementModel() override;

    // The account shown; another account closes the card and forgets the figures.
    void setAccount(const records::BudgetAccount &account);
    const records::BudgetAccount &account() const { return m_account; }

    Variant variant() const { return m_variant; }
    QString accountId() const { return QString::fromStdString(m_account.id); }
    QString amountText() const;
    bool needsRefresh() const;
    QString statusText() const;
    QString accessibleName() const;
    bool isOpen() const { return m_expandedFor && *m_expandedFor == m_account.id; }
    QString accessibleHint() const;
    Details details() const;
    QString detailsMessage() const;
    QString notice() const;
    QVariantList rows() const;
    QString explanation() const;
    const std::optional<records::CardStatement> &statement() const { return m_statement; }

    Q_INVOKABLE void toggle();
    // The view went away: the subscription ends, what was shown stays for its return.
    Q_INVOKABLE void stop();

    // What the store delivers.
    void receive(const std::optional<records::CardStatement> &statement);
    void fail();

Q_SIGNALS:
    void summaryChanged();
    void openChanged();
    void detailsChanged();

private:
    void load();

    Variant m_variant;
    Clock m_now;
    CardStatementStore *m_store;
    records::BudgetAccount m_account;
    std::optional<std::string> m_expandedFor;
    std::optional<records::CardStatement> m_statement;
    std::optional<QString> m_failure;
    bool m_answered = false; // a value or a failure arrived since the last reset
};

} // namespace fenlark::accounts
