#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::assistant {
class Assistant;
}

namespace fenlark::settings {

// The assistant's settings sub-page: whether it is on and this month's use, turning it off after
// a confirmation, and deleting what it keeps. It follows the assistant's live status and never
// changes it itself. The turn-off and the deletion each run once at a time.
class AssistantPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/assistant/exports/Assistant.h")
    Q_PROPERTY(fenlark::assistant::Assistant *assistant READ assistant WRITE setAssistant NOTIFY changed FINAL)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed FINAL)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY changed FINAL)
    Q_PROPERTY(QString statusDescription READ statusDescription NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::settings::AssistantPageModel::Control control READ control NOTIFY changed FINAL)
    Q_PROPERTY(bool canApplyChanges READ canApplyChanges NOTIFY changed FINAL)
    Q_PROPERTY(bool isTurningOff READ isTurningOff NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::settings::AssistantPageModel::DeleteState deleteState READ deleteState NOTIFY changed FINAL)
    Q_PROPERTY(QString deleteDescription READ deleteDescription NOTIFY changed FINAL)
    Q_PROPERTY(QString deleteButtonTitle READ deleteButtonTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool deleteDisabled READ deleteDisabled NOTIFY changed FINAL)
    Q_PROPERTY(bool isTurningOn READ isTurningOn NOTIFY changed FINAL)
    // Empty unless the last turn-on failed.
    Q_PROPERTY(QString turnOnError READ turnOnError NOTIFY changed FINAL)
    // {icon, title, lines}: what it does and the three pages the introduction shows.
    Q_PROPERTY(QVariantList aboutPages READ aboutPages NOTIFY changed FINAL)
    // The introduction's three pages before its turn-on.
    Q_PROPERTY(QVariantList introPages READ introPages NOTIFY changed FINAL)

public:
    // What the status row offers: the switch while on, "Turn on" while it asks for consent, a
    // spinner before the status comes, nothing otherwise.
    enum class Control { Switch, TurnOn, Loading, None };
    Q_ENUM(Control)
    enum class DeleteState { Idle, Deleting, Done, Failed };
    Q_ENUM(DeleteState)

    explicit AssistantPageModel(QObject *parent = nullptr);
    ~AssistantPageModel() override;

    assistant::Assistant *assistant() const;
    void setAssistant(assistant::Assistant *assistant);

    bool isOn() const;
    bool isAvailable() const;
    QString statusDescription() const;
    Control control() const;
    bool canApplyChanges() const;
    bool isTurningOff() const { return m_isTurningOff; }
    DeleteState deleteState() const { return m_deleteState; }
    QString deleteDescription() const;
    QString deleteButtonTitle() const;
    bool deleteDisabled() const;

    bool isTurningOn() const { return m_isTurningOn; }
    QString turnOnError() const { return m_turnOnError; }
    QVariantList aboutPages() const;
    QVariantList introPages() const;

    Q_INVOKABLE void turnOn();
    Q_INVOKABLE void turnOff();
    Q_INVOKABLE void deleteData();

Q_SIGNALS:
    void changed();
    // The live status went from off to on.
    void turnedOn();

private:
    QPointer<assistant::Assistant> m_assistant;
    QMetaObject::Connection m_status;
    QMetaObject::Connection m_responding;
    void statusArrived();

    bool m_wasOn = false;
    bool m_isTurningOff = false;
    bool m_isTurningOn = false;
    QString m_turnOnError;
    DeleteState m_deleteState = DeleteState::Idle;
};

} // namespace fenlark::settings
