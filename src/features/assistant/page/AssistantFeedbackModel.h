#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::assistant {

class AssistantStore;

// Thumbs up or down on one reply, with an optional reason after a thumbs down. The choice shows
// at once and until the server's rating moves away from what it was when the user chose.
class AssistantFeedbackModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(bool upSelected READ upSelected NOTIFY changed FINAL)
    Q_PROPERTY(bool downSelected READ downSelected NOTIFY changed FINAL)
    Q_PROPERTY(bool asking READ asking NOTIFY changed FINAL)
    Q_PROPERTY(bool thanks READ thanks NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed FINAL)
    Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY changed FINAL)

public:
    AssistantFeedbackModel(AssistantStore &store, QString messageId, QObject *parent = nullptr);

    void setServerRating(std::optional<QString> rating);
    std::optional<QString> shownRating() const;
    bool upSelected() const { return shownRating() == QStringLiteral("up"); }
    bool downSelected() const { return shownRating() == QStringLiteral("down"); }
    bool asking() const { return m_asking; }
    bool thanks() const { return m_thanks; }
    QString reason() const { return m_reason; }
    // At most 200 characters are kept.
    void setReason(const QString &reason);
    QString sendLabel() const;

    // "up" or "down"; pressing the shown one clears the rating.
    Q_INVOKABLE void press(const QString &value);
    // Send or Skip.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void changed();

private:
    struct Local
    {
        std::optional<QString> rating;
        std::optional<QString> from;
    };

    AssistantStore &m_store;
    QString m_messageId;
    std::optional<QString> m_server;
    std::optional<Local> m_local;
    bool m_asking = false;
    bool m_thanks = false;
    QString m_reason;
};

} // namespace fenlark::assistant
