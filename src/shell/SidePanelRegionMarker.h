#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// Put behind a side panel's whole area: the header's scrolled-under probe never takes a scroll
// view inside it for the page's. It draws nothing and takes no input.
class SidePanelRegionMarker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SidePanelRegionMarker(QQuickItem *parent = nullptr);
};

} // namespace fenlark::shell
