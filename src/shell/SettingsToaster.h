#pragma once

#include "platform/realtime/ClientOptions.h"
#include "shell/ToastActivity.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

namespace fenlark::shell {

// A page's one transient toast: a short title, an optional sentence and whether it reports a
// failure. A new toast replaces the one on screen at once and each hides itself after
// kShownFor; a timer whose toast has been replaced or closed hides nothing. Main thread only.
class SettingsToaster : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasToast READ hasToast NOTIFY currentChanged FINAL)
    // The current toast's id as text; empty for none.
    Q_PROPERTY(QString toastKey READ toastKey NOTIFY currentChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY currentChanged FINAL)
    Q_PROPERTY(QString description READ description NOTIFY currentChanged FINAL)
    Q_PROPERTY(bool hasDescription READ hasDescription NOTIFY currentChanged FINAL)
    Q_PROPERTY(bool destructive READ destructive NOTIFY currentChanged FINAL)
    // The card's icon: a warning for failures, a bell otherwise.
    Q_PROPERTY(QString iconName READ iconName NOTIFY currentChanged FINAL)

public:
    struct Toast
    {
        QUuid id;
        QString title;
        std::optional<QString> description;
        bool destructive = false;

        bool operator==(const Toast &) const = default;
    };

    static constexpr std::chrono::milliseconds kShownFor{5000};

    // Without timers, Qt's.
    explicit SettingsToaster(QObject *parent = nullptr);
    explicit SettingsToaster(std::shared_ptr<realtime::TimerSource> timers, QObject *parent = nullptr);
    ~SettingsToaster() override;

    const std::optional<Toast> &current() const { return m_current; }
    bool hasToast() const { return m_current.has_value(); }
    QUuid toastId() const { return m_current ? m_current->id : QUuid(); }
    QString toastKey() const { return m_current ? m_current->id.toString(QUuid::WithoutBraces) : QString(); }
    QString title() const { return m_current ? m_current->title : QString(); }
    QString description() const { return m_current ? m_current->description.value_or(QString()) : QString(); }
    bool hasDescription() const { return m_current && m_current->description; }
    bool destructive() const { return m_current && m_current->destructive; }
    QString iconName() const;

    void show(const QString &title, const std::optional<QString> &description, bool destructive);
    // From QML: an empty description is none.
    Q_INVOKABLE void show(const QString &title, const QString &description = {}, bool destructive = false);
    // Hides the toast when `id` is none or the current toast's.
    void dismiss(const std::optional<QUuid> &id = std::nullopt);
    // The close button's.
    Q_INVOKABLE void close() { dismiss(); }

Q_SIGNALS:
    void currentChanged();

private:
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::unique_ptr<realtime::TimerSource::Handle> m_dismissal;
    std::optional<Toast> m_current;
};

// Keeps one toast view's token in the shared toast record while the view shows a toast, and takes
// it out when the view goes. Bind `showing`; it is declarative, so the first value counts too.
class ToastPresence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::shell::ToastActivity *activity READ activity WRITE setActivity NOTIFY changed FINAL)
    Q_PROPERTY(bool showing READ showing WRITE setShowing NOTIFY changed FINAL)

public:
    explicit ToastPresence(QObject *parent = nullptr);
    ~ToastPresence() override;

    ToastActivity *activity() const;
    void setActivity(ToastActivity *activity);
    bool showing() const { return m_showing; }
    void setShowing(bool showing);
    QUuid token() const { return m_token; }

Q_SIGNALS:
    void changed();

private:
    void publish();

    QPointer<ToastActivity> m_activity;
    QUuid m_token = QUuid::createUuid();
    bool m_showing = false;
};

} // namespace fenlark::shell
