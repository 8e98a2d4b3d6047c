#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts {

// The contents of the account detail screen's side panel and sections that other features bring. Accounts
// draws the panel and knows nothing of what is in it; the feature that owns the content fills
// it in when it registers, so accounts never links that feature, and both meet only here. A
// content view is made with the window's `shell`, the household's `stores`, this object as
// `panels` and the screen's `accountId`, and asks for its panel to close through `requestClose`.
// A section is made the same way, with the screen itself as `host` to lay its own panels over.
// Main thread only.
class AccountDetailPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The accounts feature provides its panels.")
    // The view shown in the month close panel; empty while no feature brought one.
    Q_PROPERTY(QUrl monthClose READ monthClose NOTIFY monthCloseChanged FINAL)
    // The holdings section of a synced investment account; empty while no feature brought one.
    Q_PROPERTY(QUrl holdingsSection READ holdingsSection NOTIFY holdingsSectionChanged FINAL)

public:
    explicit AccountDetailPanels(QObject *parent = nullptr);
    ~AccountDetailPanels() override;

    QUrl monthClose() const { return m_monthClose; }
    void setMonthClose(const QUrl &view);
    QUrl holdingsSection() const { return m_holdingsSection; }
    void setHoldingsSection(const QUrl &view);

    Q_INVOKABLE void requestClose() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void monthCloseChanged();
    void holdingsSectionChanged();
    // A panel's content asks the screen to close its panel.
    void closeRequested();

private:
    QUrl m_monthClose;
    QUrl m_holdingsSection;
};

} // namespace fenlark::accounts
