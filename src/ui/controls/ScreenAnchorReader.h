#pragma once

#include "ui/controls/ScreenAnchor.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// An invisible item placed behind a trigger (anchors.fill: parent) that makes itself the view of
// its anchor, so the anchor covers exactly the trigger.
class ScreenAnchorReader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::ui::ScreenAnchor *anchor READ anchor WRITE setAnchor NOTIFY anchorChanged FINAL)

public:
    explicit ScreenAnchorReader(QQuickItem *parent = nullptr);

    ScreenAnchor *anchor() const { return m_anchor; }
    void setAnchor(ScreenAnchor *anchor);

Q_SIGNALS:
    void anchorChanged();

protected:
    void componentComplete() override;

private:
    QPointer<ScreenAnchor> m_anchor;
};

} // namespace fenlark::ui
