pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring
import Fenlark.LedgerKit

// A series row's category chip: the category's emoji or colour dot and name on a raised
// capsule, or the series' category name or "Set category" with the tag icon in a dashed one.
// Pressing it opens the grouped category picker below it (a second press closes it); a choice
// goes to the rows' model, which reports it with the series.
T.AbstractButton {
    id: root

    required property RecurringSeriesRowsModel rows
    required property int rowIndex
    required property string name
    required property bool hasCategory
    required property string emoji
    required property color dotColor
    required property string accessibleName

    readonly property bool isHovered: hovered
    readonly property color ink: root.hasCategory || root.hovered ? Theme.page.ink : Theme.page.tertiaryText

    // A read-only member sees the category but picks none.
    enabled: root.rows !== null && root.rows.canEdit
    hoverEnabled: true
    padding: 0
    leftPadding: RecurringTreemapMetrics.chipPaddingH
    rightPadding: RecurringTreemapMetrics.chipPaddingH
    implicitHeight: RecurringTreemapMetrics.chipHeight
    // From the label's own width, so that a narrowed chip elides its label rather than overflow.
    implicitWidth: Math.min(RecurringTreemapMetrics.chipMaxWidth, leftPadding + markBox.width + RecurringTreemapMetrics.chipSpacing
                            + label.implicitWidth + rightPadding)
    objectName: "recurring-category-chip"
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.height / 2;
            const x = Math.max(r, Math.min(root.width - r, point.x));
            return Math.hypot(point.x - x, point.y - r) <= r;
        }
    }
    onClicked: _private.togglePicker()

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
            // The presenter closes the open dropdown of the same anchor by itself; the picker
            // on screen is kept until then.
            if (DropdownPresenter.openAnchor !== anchor)
                _private.picker = root.rows.makePicker(root.rowIndex);
            DropdownPresenter.present(pickerContent, anchor, false, DropdownAlignment.Leading, 0, 0,
                                      RecurringTreemapMetrics.pickerGap, RecurringTreemapMetrics.pickerPadding,
                                      RecurringTreemapMetrics.pickerRadius, true);
        }
    }

    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            visible: root.hasCategory
            radius: height / 2
            color: root.hovered ? Theme.page.raised : Theme.page.panel
        }

        Shape {
            id: dashes

            readonly property real inset: RecurringTreemapMetrics.chipBorder / 2
            readonly property real r: root.height / 2 - inset

            anchors.fill: parent
            visible: !root.hasCategory
            // Smooth dashes on the round ends.
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: Theme.page.divider
                strokeWidth: RecurringTreemapMetrics.chipBorder
                strokeStyle: ShapePath.DashLine
                // Qt measures a dash pattern in line widths.
                dashPattern: [RecurringTreemapMetrics.chipDash / RecurringTreemapMetrics.chipBorder,
                              RecurringTreemapMetrics.chipDash / RecurringTreemapMetrics.chipBorder]
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                fillColor: "transparent"
                startX: root.height / 2
                startY: dashes.inset

                PathLine { x: root.width - root.height / 2; y: dashes.inset }
                PathArc { x: root.width - root.height / 2; y: root.height - dashes.inset; radiusX: dashes.r; radiusY: dashes.r }
                PathLine { x: root.height / 2; y: root.height - dashes.inset }
                PathArc { x: root.height / 2; y: dashes.inset; radiusX: dashes.r; radiusY: dashes.r }
            }
        }
    }

    Row {
        id: content

        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: RecurringTreemapMetrics.chipSpacing

        Item {
            id: markBox

            anchors.verticalCenter: parent.verticalCenter
            width: root.emoji !== "" ? emoji.implicitWidth : root.hasCategory ? dot.width : tag.width
            height: Math.max(emoji.visible ? emoji.implicitHeight : 0, dot.visible ? dot.height : 0, tag.visible ? tag.height : 0)

            Text {
                id: emoji

                anchors.verticalCenter: parent.verticalCenter
                visible: root.emoji !== ""
                text: root.emoji
                textFormat: Text.PlainText
                font.pixelSize: RecurringTreemapMetrics.chipIconSize
                Accessible.ignored: true
            }

            Rectangle {
                id: dot

                anchors.verticalCenter: parent.verticalCenter
                visible: root.emoji === "" && root.hasCategory
                width: RecurringTreemapMetrics.chipDotSize
                height: RecurringTreemapMetrics.chipDotSize
                radius: width / 2
                color: root.dotColor
            }

            LucideIcon {
                id: tag

                anchors.verticalCenter: parent.verticalCenter
                visible: !root.hasCategory
                name: "tag"
                size: RecurringTreemapMetrics.chipTagSize
                color: root.ink
                Accessible.ignored: true
            }
        }

        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, root.width - root.leftPadding - root.rightPadding
                                        - markBox.width - RecurringTreemapMetrics.chipSpacing))
            text: root.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: root.ink
            font: Theme.manrope(RecurringTreemapMetrics.chipNameSize, Font.DemiBold)
            Accessible.ignored: true
        }
    }
}
