#pragma once

#include "features/ledgerkit/banklink/records/PlaidLinkExitDetails.h"
#include "features/ledgerkit/banklink/records/PlaidLinkSuccess.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace fenlark::bankconnections {

// The C++ side of the bank-link web view: the page it loads, the object the page's channel
// posts to, and the rules for where the page and its pop-ups may go. The first message that ends
// the flow wins; everything after it is ignored. Only the main page gets the channel; pop-ups
// get none. Main thread only.
class PlaidLinkBridge : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the bank links feature for each link token.")
    Q_PROPERTY(QString handlerName READ handlerName CONSTANT FINAL)
    Q_PROPERTY(QString pageHtml READ pageHtml CONSTANT FINAL)
    Q_PROPERTY(QUrl pageOrigin READ pageOrigin CONSTANT FINAL)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged FINAL)

public:
    struct Settings
    {
        // The app's web origin, the base of the page.
        QUrl pageOrigin;
        // The embedded backend's responder, serving the stand-in script and sign-in; none with a
        // deployment, whose provider host is fixed.
        std::optional<QUrl> embeddedResponder;
    };

    PlaidLinkBridge(std::string linkToken, Settings settings, QObject *parent = nullptr);

    // The name the page looks for the bridge under on its channel.
    static QString handlerName();
    QString pageHtml() const { return m_pageHtml; }
    QUrl pageOrigin() const { return m_settings.pageOrigin; }
    bool finished() const { return m_finished; }

    // What the page posts through its channel.
    Q_INVOKABLE void post(const QVariant &message);
    // The main frame loads the page itself, then stays within the page's origin.
    Q_INVOKABLE bool allowsNavigation(const QUrl &target, bool isMainFrame) const;
    // None once the flow has ended.
    Q_INVOKABLE bool allowsPopup(const QUrl &target) const;

Q_SIGNALS:
    // Exactly one of these, at most once; `finishedChanged` comes first, so pop-ups close
    // before the owner hears the outcome.
    void succeeded(const fenlark::bankconnections::PlaidLinkSuccess &success);
    void exited(const fenlark::bankconnections::PlaidLinkExitDetails &details);
    void finishedChanged();

private:
    Settings m_settings;
    QString m_pageHtml;
    bool m_finished = false;
};

} // namespace fenlark::bankconnections
