pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox
import Fenlark.LedgerKit

// A queue row's category control. Unsplit it names the row's category with its glyph on the
// control fill, or reads "Choose category" inside a dashed outline, and opens the grouped picker
// under its trailing edge (a second press closes it). Split it sums the split and opens or closes
// the row's editor, its chevron turned while the editor is open.
T.AbstractButton {
    id: root

    required property InboxQueueSectionModel section
    required property string itemId
    required property bool isSplit
    required property bool splitOpen
    required property string pillText
    required property bool hasCategory
    required property string categoryIcon
    required property string categoryColor
    required property string accessibleName
    required property real pillWidth

    readonly property bool isFilled: root.isSplit || root.hasCategory
    readonly property color ink: root.isFilled || root.hovered ? InboxPalette.ink : InboxPalette.textSecondary

    hoverEnabled: true
    padding: 0
    implicitWidth: root.pillWidth
    implicitHeight: InboxQueueMetrics.pillHeight
    objectName: root.isSplit ? "inbox-queue-split-pill" : "inbox-queue-category-pill"
    Accessible.role: Accessible.Button
    Accessible.name: root.isSplit ? root.pillText : root.accessibleName
    onClicked: {
        if (root.isSplit)
            root.section.toggleSplit(root.itemId);
        else
            _private.togglePicker();
    }

    ScreenAnchor {
        id: anchor

        view: root
    }

    Component {
        id: pickerContent

        TransactionCategoryPicker {
            model: _private.picker
        }
    }

    QtObject {
        id: _private

        property CategoryPickerModel picker: null

        function togglePicker(): void {
            // The presenter closes the open dropdown of the same anchor by itself.
            if (DropdownPresenter.openAnchor !== anchor)
                _private.picker = root.section.makePicker(root.itemId);
            DropdownPresenter.present(pickerContent, anchor, false, DropdownAlignment.Trailing, 0, 0,
                                      InboxQueueMetrics.pickerGap, InboxQueueMetrics.pickerPadding,
                                      InboxQueueMetrics.pickerRadius, true);
        }
    }

    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            visible: root.isFilled
            radius: InboxQueueMetrics.pillRadius
            color: root.hovered ? InboxPalette.chip : InboxPalette.surface
            border.width: Kit.hairlineWidth
            border.color: InboxPalette.track
        }

        Shape {
            id: dashes

            readonly property real inset: Kit.hairlineWidth / 2
            readonly property real r: InboxQueueMetrics.pillRadius - inset

            objectName: "inbox-queue-pill-dashes"
            anchors.fill: parent
            visible: !root.isFilled
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: root.hovered ? InboxPalette.accent
                                          : Qt.alpha(InboxPalette.textSecondary, InboxQueueMetrics.pillDashedOpacity)
                strokeWidth: Kit.hairlineWidth
                strokeStyle: ShapePath.DashLine
                // Qt measures a dash pattern in line widths.
                dashPattern: [InboxQueueMetrics.pillDash / Kit.hairlineWidth, InboxQueueMetrics.pillDash / Kit.hairlineWidth]
                capStyle: ShapePath.FlatCap
                fillColor: "transparent"
                startX: dashes.inset + dashes.r
                startY: dashes.inset

                PathLine { x: root.width - dashes.inset - dashes.r; y: dashes.inset }
                PathArc { x: root.width - dashes.inset; y: dashes.inset + dashes.r; radiusX: dashes.r; radiusY: dashes.r }
                PathLine { x: root.width - dashes.inset; y: root.height - dashes.inset - dashes.r }
                PathArc { x: root.width - dashes.inset - dashes.r; y: root.height - dashes.inset; radiusX: dashes.r; radiusY: dashes.r }
                PathLine { x: dashes.inset + dashes.r; y: root.height - dashes.inset }
                PathArc { x: dashes.inset; y: root.height - dashes.inset - dashes.r; radiusX: dashes.r; radiusY: dashes.r }
                PathLine { x: dashes.inset; y: dashes.inset + dashes.r }
                PathArc { x: dashes.inset + dashes.r; y: dashes.inset; radiusX: dashes.r; radiusY: dashes.r }
            }
        }
    }

    Item {
        anchors.fill: parent

        Item {
            id: mark

            x: InboxQueueMetrics.inboxQueuePillPaddingH
            anchors.verticalCenter: parent.verticalCenter
            width: InboxQueueMetrics.pillGlyphSize
            height: InboxQueueMetrics.pillGlyphSize

            CategoryIconBadge {
                fills: true
                anchors.centerIn: parent
                visible: !root.isSplit && root.hasCategory
                icon: root.categoryIcon
                color: PageKitRules.hexColor(root.categoryColor, Theme.page.toneColor(PageTone.Muted))
                size: InboxQueueMetrics.pillGlyphSize
            }

            LucideIcon {
                anchors.centerIn: parent
                visible: root.isSplit || !root.hasCategory
                name: root.isSplit ? "split" : "plus"
                size: InboxQueueMetrics.pillIconSize
                color: root.isSplit ? InboxPalette.textSecondary : root.ink
                Accessible.ignored: true
            }
        }

        Text {
            anchors.left: mark.right
            anchors.leftMargin: InboxQueueMetrics.pillSpacing
            anchors.right: chevron.left
            anchors.rightMargin: InboxQueueMetrics.pillSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: root.pillText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: root.ink
            font: Theme.manrope(InboxQueueMetrics.pillTextSize, Font.Normal)
            Accessible.ignored: true
        }

        LucideIcon {
            id: chevron

            objectName: "inbox-queue-pill-chevron"
            anchors.right: parent.right
            anchors.rightMargin: InboxQueueMetrics.inboxQueuePillPaddingH
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: InboxQueueMetrics.pillIconSize
            color: InboxPalette.textSecondary
            rotation: root.isSplit && root.splitOpen ? 180 : 0
            Accessible.ignored: true
        }
    }
}
