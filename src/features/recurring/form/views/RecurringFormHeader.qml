pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The form's header: the title centred, the assistant's ask-about button at the left and the
// actions menu ("Stop tracking") at the right, its label a spinner while stopping. Both take no
// input while the form saves or stops; a read-only member has no menu.
Item {
    id: root

    required property EditRecurringSeriesForm form
    // The assistant's ask-about button, when the window has one, made with `form` set.
    property Component askAboutButton: null

    objectName: "recurring-form-header"
    implicitHeight: RecurringFormMetrics.headerButtonSize + 2 * RecurringFormMetrics.headerPaddingV

    Text {
        objectName: "recurring-form-title"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 4 * RecurringFormMetrics.headerButtonSize)
        text: root.form.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textPrimary
        font: Theme.displayFont(Theme.Title3, Font.Bold)
        Accessible.role: Accessible.Heading
    }

    ComponentSlot {
        objectName: "recurring-form-ask-about"
        x: RecurringFormMetrics.headerPaddingH
        anchors.verticalCenter: parent.verticalCenter
        width: RecurringFormMetrics.headerButtonSize
        height: RecurringFormMetrics.headerButtonSize
        enabled: !root.form.isSaving && !root.form.isDeleting
        component: root.askAboutButton
        onItemChanged: {
            if (item)
                item.form = root.form;
        }
    }

    Item {
        anchors.right: parent.right
        anchors.rightMargin: RecurringFormMetrics.headerPaddingH
        anchors.verticalCenter: parent.verticalCenter
        width: RecurringFormMetrics.headerButtonSize
        height: RecurringFormMetrics.headerButtonSize

        KitSpinner {
            objectName: "recurring-form-menu-spinner"
            anchors.centerIn: parent
            visible: root.form.isDeleting
        }

        WebMenu {
            objectName: "recurring-form-menu"
            anchors.centerIn: parent
            width: menuLabel.implicitWidth
            height: menuLabel.implicitHeight
            visible: !root.form.isDeleting && root.form.canEdit
            enabled: root.form.isEditable
            Accessible.name: qsTr("Recurring actions")

            content: Component {
                Column {
                    width: RecurringFormMetrics.menuWidth

                    MenuItemRow {
                        objectName: "recurring-form-stop"
                        width: parent.width
                        text: qsTr("Stop tracking")
                        icon: "trash"
                        isDestructive: true
                        onAction: root.form.askToStopTracking()
                    }
                }
            }

            PremiumSheetActionMenuLabel {
                id: menuLabel
            }
        }
    }

    PanelHairline {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
