#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <optional>

namespace fenlark::investments {

class InvestmentsStore;

// One bank-link session of the holdings consent: a fresh id for every session, so that a new
// one replaces the sheet even for the same bank.
struct InvestmentLinkSession
{
    QUuid id;
    QString token;
    QString itemId;

    bool operator==(const InvestmentLinkSession &) const = default;
};

// The holdings consent of one bank link at a time: the link token, the bank's page with it, then
// the sync; the thanks after, or the error of a failed token. Its calls are the store's. One
// token request runs at a time. Main thread only.
class InvestmentConsentFlow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString statusMessage READ statusMessageText NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLinkSession READ hasLinkSession NOTIFY changed FINAL)
    Q_PROPERTY(QString linkToken READ linkToken NOTIFY changed FINAL)

public:
    explicit InvestmentConsentFlow(QObject *parent = nullptr);
    ~InvestmentConsentFlow() override;

    // Asks the store for the consent's link token of `itemId`; nothing while one is asked for.
    void begin(const QString &itemId, InvestmentsStore *store);
    // After the bank's page reported success: the sync, then the thanks (both thank; a failed sync
    // only says when holdings appear).
    void complete(const InvestmentLinkSession &session, InvestmentsStore *store);
    // True while the token of `itemId` is asked for (not while the page is open).
    bool isLinking(const std::optional<QString> &itemId) const;
    // The page ended: closes the sheet; after success also completes with `store`.
    Q_INVOKABLE void linkFinished(bool succeeded);
    Q_INVOKABLE void dismissError();

    const std::optional<QString> &startingItemId() const { return m_startingItemId; }
    const std::optional<InvestmentLinkSession> &linkSession() const { return m_linkSession; }
    const std::optional<QString> &statusMessage() const { return m_statusMessage; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString statusMessageText() const { return m_statusMessage.value_or(QString()); }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    bool hasLinkSession() const { return m_linkSession.has_value(); }
    QString linkToken() const { return m_linkSession ? m_linkSession->token : QString(); }

    static QString thanksText();
    static QString laterThanksText();

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> m_startingItemId;
    std::optional<InvestmentLinkSession> m_linkSession;
    std::optional<QString> m_statusMessage;
    std::optional<QString> m_errorMessage;
    QPointer<InvestmentsStore> m_sessionStore; // the store that started the open session
};

} // namespace fenlark::investments
