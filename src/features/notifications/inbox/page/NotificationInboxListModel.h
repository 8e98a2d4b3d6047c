#pragma once

#include "features/notifications/inbox/rules/NotificationInboxPeriod.h"
#include "features/notifications/records/NotificationInboxItem.h"

#include <QAbstractListModel>
#include <QDateTime>

#include <set>
#include <string>
#include <vector>

namespace fenlark::notifications {

// The inbox as the list draws it: one row per section title and per item, with what the row
// shows. Items that come or go insert or remove their rows; a change of order resets.
class NotificationInboxListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IsSectionRole = Qt::UserRole + 1,
        SectionTitleRole,
        NotificationIdRole,
        TitleRole,
        BodyRole,
        TimeTextRole,
        IsUnreadRole,
        IconRole,
        ToneRole,
        DestinationLabelRole,
        HasDestinationRole,
        IsUpdatingRole,
    };
    Q_ENUM(Role)

    struct Entry
    {
        bool isSection = false;
        NotificationInboxPeriod period = NotificationInboxPeriod::Today;
        NotificationInboxItem item;
        QString key() const;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows for `entries`, with relative times against `now`.
    void apply(std::vector<Entry> entries, const QDateTime &now);
    bool isUpdating(const std::string &id) const { return m_updating.contains(id); }
    void setUpdating(const std::string &id, bool updating);

private:
    std::vector<Entry> m_entries;
    QDateTime m_now;
    std::set<std::string> m_updating;
};

} // namespace fenlark::notifications
