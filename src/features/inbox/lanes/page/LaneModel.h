#pragma once

#include "platform/realtime/ClientError.h"
#include "platform/reactive/Publisher.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox::lanes {

// What the inbox's lanes share: the row whose call is running, whether the member may write,
// and how a row's call runs and tells its outcome. Main thread only.
class LaneModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString busyId READ busyId NOTIFY busyIdChanged FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The toasts of one row's call.
    struct Toasts
    {
        QString successTitle;
        QString successText;
        QString failureTitle;
    };

    ~LaneModel() override;

    QString busyId() const { return QString::fromStdString(m_busyId.value_or(std::string())); }
    bool canEdit() const { return m_canEdit; }
    // The page follows the household's access.
    void setCanEdit(bool canEdit);

Q_SIGNALS:
    void canEditChanged();
    void busyIdChanged();

protected:
    // `toaster` is where the toasts go; it also keeps a running call to its end once the lane has
    // gone. `now` dates the day labels; none: the system clock.
    LaneModel(shell::SettingsToaster *toaster, Clock now, QObject *parent);

    // Rebuilds the lane's rows from its feeds.
    virtual void refresh() = 0;
    void setBusyId(std::optional<std::string> id);
    bool isBusy(const std::string &key) const { return m_busyId == key; }
    // Today's day key, for the rows' day labels.
    std::string today() const;
    // Runs `call` for the row of `key` as the busy row and toasts its outcome. While the lane
    // lasts, `succeeded` runs on success (before the toast), then the busy row clears.
    void send(const std::string &key, rx::Publisher<std::string, realtime::ClientError> call, Toasts toasts,
              std::function<void()> succeeded);

private:
    QPointer<shell::SettingsToaster> m_toaster;
    Clock m_now;
    std::optional<std::string> m_busyId;
    bool m_canEdit = true;
};

} // namespace fenlark::inbox::lanes
