#pragma once

#include "features/inbox/summary/rules/InboxSummaryRules.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::inbox {

// The summary's filter pills or lane figures, in lane order. Roles: filter (InboxFilter),
// title, count (-1 for none), countText, tone (PageTone), isSelected.
class InboxLaneChoiceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The summary model owns its lane choices.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    enum Role { FilterRole = Qt::UserRole + 1, TitleRole, CountRole, CountTextRole, ToneRole, IsSelectedRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The new choices, with the count texts as `isLoaded` writes them. Rows of a lane already
    // shown change in place; lanes that come or go are inserted or removed.
    void setChoices(std::vector<LaneChoice> choices, bool isLoaded);
    const std::vector<LaneChoice> &choices() const { return m_choices; }

Q_SIGNALS:
    void countChanged();

private:
    QVariant value(const LaneChoice &choice, int role) const;

    std::vector<LaneChoice> m_choices;
    bool m_isLoaded = false;
};

} // namespace fenlark::inbox
