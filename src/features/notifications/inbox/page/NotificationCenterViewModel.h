#pragma once

#include "navigation/SectionNavigator.h"
#include "features/notifications/inbox/page/NotificationInboxListModel.h"
#include "features/notifications/inbox/rules/NotificationInboxRowRules.h"
#include "features/notifications/records/NotificationInboxItem.h"

#include <QObject>
#include <QDateTime>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::shell {
class NotificationCounter;
}

namespace fenlark::notifications {

class NotificationStore;

// The notification inbox of the bell's dropdown: what the view shows (loading, empty or the
// list in day sections, newest first in each), the header's counts and the error band, and its
// actions on the store. The reference time is taken when the list is built and at each `tick`
// (once a minute). One per shown view.
class NotificationCenterViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_MOC_INCLUDE("shell/NotificationCounter.h")
    Q_PROPERTY(fenlark::shell::NotificationCounter *store READ store WRITE setStore NOTIFY storeChanged FINAL)
    Q_PROPERTY(fenlark::navigation::SectionNavigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged FINAL)
    Q_PROPERTY(Content content READ content NOTIFY stateChanged FINAL)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool showsUnreadLine READ showsUnreadLine NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString unreadText READ unreadText NOTIFY stateChanged FINAL)
    // Whether the counts allow the bulk actions; a running bulk action disables them too.
    Q_PROPERTY(bool hasUnread READ hasUnread NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasRead READ hasRead NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isUpdatingAll READ isUpdatingAll NOTIFY isUpdatingAllChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged FINAL)
    // The list's rows (NotificationInboxListModel).
    Q_PROPERTY(QAbstractListModel *rows READ rowsObject CONSTANT FINAL)

public:
    enum class Content { Loading, Empty, List };
    Q_ENUM(Content)
    // The colour of a row's icon, as its `tone` role gives it.
    enum class RowTone { Accent = int(inboxrow::Tone::Accent), Warning, Critical };
    Q_ENUM(RowTone)

    using Clock = std::function<QDateTime()>;

    explicit NotificationCenterViewModel(QObject *parent = nullptr);
    ~NotificationCenterViewModel() override;

    shell::NotificationCounter *store() const;
    // Takes the notification store (the shell knows it by its counter).
    void setStore(shell::NotificationCounter *store);
    navigation::SectionNavigator *navigator() const { return m_navigator; }
    void setNavigator(navigation::SectionNavigator *navigator);
    void setClock(Clock clock);
    // 1 Monday … 7 Sunday; by default the locale's.
    void setFirstDayOfWeek(int day);

    Content content() const;
    int unreadCount() const;
    bool showsUnreadLine() const { return unreadCount() >= 1; }
    QString unreadText() const;
    bool hasUnread() const { return unreadCount() > 0; }
    bool hasRead() const;
    bool isUpdatingAll() const { return m_isUpdatingAll; }
    bool hasError() const;
    QString errorMessage() const;
    const QDateTime &now() const { return m_now; }

    NotificationInboxListModel &rows() const { return *m_rows; }
    QAbstractListModel *rowsObject() const { return m_rows; }

    // The minute's redraw: new reference time, sections and relative times.
    Q_INVOKABLE void tick();
    // Marks the item read, then routes its path and asks to close; an item without a path does nothing.
    Q_INVOKABLE void open(const QString &notificationId);
    Q_INVOKABLE void markRead(const QString &notificationId);
    Q_INVOKABLE void clear(const QString &notificationId);
    Q_INVOKABLE void markAllRead();
    Q_INVOKABLE void clearRead();

    // Made in a view, it reads its engine's clock.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void storeChanged();
    void navigatorChanged();
    void stateChanged();
    void isUpdatingAllChanged();
    // The item's path has been routed: the dropdown should close.
    void dismissRequested();

private:
    void rebuild();
    const NotificationInboxItem *find(const std::string &id) const;
    // One row action at a time per item; rows stay disabled during a bulk action.
    void perform(const QString &notificationId, const std::function<void(const NotificationInboxItem &, std::function<void()>)> &action);
    void runBulk(void (NotificationStore::*action)(std::function<void()>));

    NotificationInboxListModel *m_rows;
    QPointer<NotificationStore> m_store;
    QPointer<navigation::SectionNavigator> m_navigator;
    QMetaObject::Connection m_inboxConnection;
    QMetaObject::Connection m_loadedConnection;
    QMetaObject::Connection m_errorConnection;
    Clock m_clock;
    int m_firstDayOfWeek;
    QDateTime m_now;
    bool m_isUpdatingAll = false;
};

} // namespace fenlark::notifications
