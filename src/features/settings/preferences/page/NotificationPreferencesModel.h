#pragma once

#include "ui/controls/SettingsTone.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::listmodel {
class KeyedListModel;
}
namespace fenlark::notifications {
class NotificationPreferenceSettings;
}

namespace fenlark::settings {

// The notification sections of the preferences category: where alerts reach the member (the
// bell, desktop notifications, e-mail), which kinds are sent and the quiet hours. Every switch
// writes the whole record through the notification preferences at once; nothing is buffered.
// While the account is scheduled for deletion every switch and picker is off limits.
class NotificationPreferencesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/notifications/exports/NotificationPreferenceSettings.h")
    Q_MOC_INCLUDE("platform/listmodel/KeyedListModel.h")
    Q_PROPERTY(fenlark::notifications::NotificationPreferenceSettings *settings READ settings WRITE setSettings NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked READ isLocked WRITE setLocked NOTIFY changed FINAL)
    // The delivery channels are not known yet: one loading row instead of the sections.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed FINAL)
    // The store's failure, else the quiet hours' refusal; empty for none.
    Q_PROPERTY(QString noteText READ noteText NOTIFY changed FINAL)
    Q_PROPERTY(bool inAppOn READ inAppOn NOTIFY changed FINAL)
    Q_PROPERTY(bool desktopOn READ desktopOn NOTIFY changed FINAL)
    Q_PROPERTY(bool desktopEnabled READ desktopEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString desktopDescription READ desktopDescription NOTIFY changed FINAL)
    Q_PROPERTY(QString desktopStatus READ desktopStatus NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::ui::SettingsTone::Tone desktopStatusTone READ desktopStatusTone NOTIFY changed FINAL)
    Q_PROPERTY(bool showsEmail READ showsEmail NOTIFY changed FINAL)
    Q_PROPERTY(bool emailOn READ emailOn NOTIFY changed FINAL)
    // Rows: key, title, description, label, isOn.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *alerts READ alerts CONSTANT FINAL)
    Q_PROPERTY(bool quietHoursOn READ quietHoursOn NOTIFY changed FINAL)
    Q_PROPERTY(int quietStart READ quietStart NOTIFY changed FINAL)
    Q_PROPERTY(int quietEnd READ quietEnd NOTIFY changed FINAL)
    // {value, label} for the hours 0 to 23: "12 AM" … "11 PM".
    Q_PROPERTY(QVariantList hourOptions READ hourOptions CONSTANT FINAL)

public:
    explicit NotificationPreferencesModel(QObject *parent = nullptr);
    ~NotificationPreferencesModel() override;

    notifications::NotificationPreferenceSettings *settings() const;
    void setSettings(notifications::NotificationPreferenceSettings *settings);
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);

    bool isLoading() const;
    QString noteText() const;
    bool inAppOn() const;
    bool desktopOn() const;
    bool desktopEnabled() const;
    QString desktopDescription() const;
    QString desktopStatus() const;
    ui::SettingsTone::Tone desktopStatusTone() const;
    bool showsEmail() const;
    bool emailOn() const;
    listmodel::KeyedListModel *alerts() const;
    bool quietHoursOn() const;
    int quietStart() const;
    int quietEnd() const;
    QVariantList hourOptions() const;
    QString quietHoursError() const { return m_quietHoursError; }

    static QString hourLabel(int hour);

    // Once while the category shows, so the desktop row tells the current permission.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void setInApp(bool on);
    Q_INVOKABLE void setDesktop(bool on);
    Q_INVOKABLE void setEmail(bool on);
    Q_INVOKABLE void setAlert(const QString &key, bool on);
    Q_INVOKABLE void setQuietHours(bool on);
    // Equal bounds are refused with a message and nothing is sent.
    Q_INVOKABLE void selectStart(int hour);
    Q_INVOKABLE void selectEnd(int hour);

Q_SIGNALS:
    void changed();

private:
    struct State;
    void refresh();
    bool isDenied() const;
    bool isAuthorized() const;
    void setQuietHoursError(QString text);

    QPointer<notifications::NotificationPreferenceSettings> m_settings;
    QMetaObject::Connection m_connection;
    bool m_isLocked = false;
    QString m_quietHoursError;
    std::unique_ptr<State> m_state;
};

} // namespace fenlark::settings
