#pragma once

#include "app/welcome/AuthSheetMode.h"
#include "app/welcome/HostedAuthentication.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::app {

// Runs the hosted sign-in or sign-up flow that the signed-out window asks for. It holds the
// root view's requested mode: the welcome screen writes it, a change restarts the flow for the
// new value (the old one is abandoned), and the end of a flow sets it back to None. A failure
// that is not a cancellation is kept as the alert's message until dismissed.
//
// Created when the window content appears; main thread only.
class HostedSignInModifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the hosted sign-in driver.")
    Q_PROPERTY(fenlark::app::AuthSheet::AuthSheetMode mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY failureMessageChanged FINAL)
    Q_PROPERTY(QString failureMessage READ failureMessageText NOTIFY failureMessageChanged FINAL)

public:
    explicit HostedSignInModifier(HostedAuthentication &client, QObject *parent = nullptr);
    ~HostedSignInModifier() override;

    AuthSheetMode mode() const { return m_mode; }
    void setMode(AuthSheetMode mode);

    std::optional<QString> failureMessage() const { return m_failureMessage; }
    bool showsFailure() const { return m_failureMessage.has_value(); }
    QString failureMessageText() const { return m_failureMessage.value_or(QString()); }
    // The alert was dismissed, by its button or otherwise.
    Q_INVOKABLE void dismissFailure();
    // A session that ended without the person asking: the alert tells them why.
    void reportSessionEnded(const QString &message);

    static bool isCancellation(const HostedSignInError &error);
    // The alert's message for an error's description.
    static QString failureText(const QString &localizedDescription);

Q_SIGNALS:
    void modeChanged();
    void failureMessageChanged();

private:
    void run(quint64 generation);
    void startHostedFlow(AuthSheetMode mode, quint64 generation);
    void flowEnded(quint64 generation, const std::optional<HostedSignInError> &error);
    void setFailureMessage(std::optional<QString> message);

    HostedAuthentication &m_client;
    AuthSheetMode m_mode = AuthSheetMode::None;
    std::optional<QString> m_failureMessage;
    // Renewed on every change of mode: a flow's end counts only while its generation is the
    // current one, so an abandoned flow cannot reset a newer request.
    quint64 m_generation = 0;
    bool m_flowRunning = false;
};

} // namespace fenlark::app
