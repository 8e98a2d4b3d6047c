#pragma once

#include "ui/controls/MacScreenAnchor.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// An invisible item placed behind a trigger (anchors.fill: parent) that makes itself the view of
// its anchor, so the anchor covers exactly the trigger.
class MacScreenAnchorReader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::ui::MacScreenAnchor *anchor READ anchor WRITE setAnchor NOTIFY anchorChanged FINAL)

public:
    explicit MacScreenAnchorReader(QQuickItem *parent = nullptr);

    MacScreenAnchor *anchor() const { return m_anchor; }
    void setAnchor(MacScreenAnchor *anchor);

Q_SIGNALS:
    void anchorChanged();

protected:
    void componentComplete() override;

private:
    QPointer<MacScreenAnchor> m_anchor;
};

} // namespace fenlark::ui
