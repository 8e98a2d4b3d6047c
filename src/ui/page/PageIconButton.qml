pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// A square icon button of a page's rows. Plain, the icon is in the secondary text colour, in ink
// over the panel fill while hovered or active (an active button looks hovered all the time).
// Primary, it is the control's primary fill (a little lighter under the pointer) and shows a
// spinner instead of the icon while busy. Busy or disabled it dims and does not act. The tooltip
// is `tooltip`, else `label`; `label` is what accessibility reads.
T.AbstractButton {
    id: root

    required property string iconName
    required property string label
    property string tooltip
    property bool isPrimary: false
    property bool isActive: false
    property bool isBusy: false
    property bool isDisabled: false

    readonly property bool isHovered: hovered
    readonly property bool isLit: isHovered || isActive

    enabled: !isDisabled && !isBusy
    opacity: enabled ? 1 : Kit.disabledOpacity
    hoverEnabled: true
    padding: 0
    implicitWidth: PageMetrics.iconButtonSize
    implicitHeight: PageMetrics.iconButtonSize
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.text: PageKitRules.iconButtonTooltip(root.tooltip, root.label)

    background: Rectangle {
        objectName: "page-icon-button-fill"
        radius: PageMetrics.controlRadius
        color: root.isPrimary ? Theme.control.primary : root.isLit ? Theme.page.panel : "transparent"
        opacity: root.isPrimary && root.isHovered ? PageMetrics.primaryHoverOpacity : 1
    }

    // Made only while shown: rows hold many of these buttons and few are ever busy.
    contentItem: Item {
        OptionalChild {
            active: root.isBusy

            KitSpinner {
                objectName: "page-icon-button-spinner"
                anchors.centerIn: parent
                tint: root.isPrimary ? Theme.control.primaryForeground : Theme.textSecondary
            }
        }

        OptionalChild {
            active: !root.isBusy

            LucideIcon {
                objectName: "page-icon-button-icon"
                anchors.centerIn: parent
                name: root.iconName
                size: PageMetrics.iconButtonIconSize
                color: root.isPrimary ? Theme.control.primaryForeground : root.isLit ? Theme.page.ink : Theme.textSecondary
                Accessible.ignored: true
            }
        }
    }
}
