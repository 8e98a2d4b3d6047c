#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::inbox {

// One lane's section: whether it shows, its header and the slot its own view goes in.
struct LaneSectionValues
{
    Q_GADGET
    QML_VALUE_TYPE(inboxLaneSection)
    Q_PROPERTY(bool shows MEMBER shows)
    Q_PROPERTY(QString headerTitle MEMBER headerTitle)
    Q_PROPERTY(QString laneTitle MEMBER laneTitle)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString slotName MEMBER slotName)

public:
    bool shows = false;
    QString headerTitle;
    QString laneTitle;
    QString description;
    QString slotName;
    bool operator==(const LaneSectionValues &) const = default;
};

// Each lane's section, for a page that places each lane's own view in its section.
struct LaneSectionsValues
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(fenlark::inbox::LaneSectionValues pending MEMBER pending)
    Q_PROPERTY(fenlark::inbox::LaneSectionValues transfers MEMBER transfers)
    Q_PROPERTY(fenlark::inbox::LaneSectionValues recurring MEMBER recurring)
    Q_PROPERTY(fenlark::inbox::LaneSectionValues accruals MEMBER accruals)

public:
    LaneSectionValues pending;
    LaneSectionValues transfers;
    LaneSectionValues recurring;
    LaneSectionValues accruals;
    bool operator==(const LaneSectionsValues &) const = default;
};

} // namespace fenlark::inbox
