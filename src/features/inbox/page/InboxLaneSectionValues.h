#pragma once

#include "ui/page/SectionValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::inbox {

// One lane's section: whether it shows, its header and the slot its own view goes in.
struct LaneSectionValues
{
    Q_GADGET
    QML_VALUE_TYPE(inboxLaneSection)
    FENLARK_VALUE(bool, shows);
    FENLARK_VALUE(QString, headerTitle);
    FENLARK_VALUE(QString, laneTitle);
    FENLARK_VALUE(QString, description);
    FENLARK_VALUE(QString, slotName);
    bool operator==(const LaneSectionValues &) const = default;
};

// Each lane's section, for a page that places each lane's own view in its section.
struct LaneSectionsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(fenlark::inbox::LaneSectionValues, pending);
    FENLARK_VALUE(fenlark::inbox::LaneSectionValues, transfers);
    FENLARK_VALUE(fenlark::inbox::LaneSectionValues, recurring);
    FENLARK_VALUE(fenlark::inbox::LaneSectionValues, accruals);
    bool operator==(const LaneSectionsValues &) const = default;
};

} // namespace fenlark::inbox
