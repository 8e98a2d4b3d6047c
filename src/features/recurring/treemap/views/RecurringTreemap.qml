pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The treemap of recurring outflows: the tile area measured to whole points, one tile per
// series that fits, the "Too small to see:" line of the others and the caller's footer below.
// A click on a tile or an entry, and the arrow keys from the selected one, report a series by
// `select`; the selection itself is the caller's.
Column {
    id: root

    required property RecurringTreemapModel model
    default property alias footer: footerSlot.data

    signal select(string seriesId)

    function step(delta: int): bool {
        const next = root.model.idAfterStep(delta);
        if (next === "")
            return false;
        root.select(next);
        return true;
    }

    spacing: RecurringTreemapMetrics.treemapSpacing

    Item {
        id: area

        objectName: "recurring-treemap-area"
        width: root.width
        height: root.model.areaHeight
        activeFocusOnTab: true
        Accessible.role: Accessible.Grouping
        Accessible.name: root.model.accessibleName
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Up)
                event.accepted = root.step(-1);
            else if (event.key === Qt.Key_Right || event.key === Qt.Key_Down)
                event.accepted = root.step(1);
        }

        Binding {
            target: root.model
            property: "width"
            value: area.width
        }

        Repeater {
            model: root.model.tiles

            delegate: RecurringTreemapTile {
                treemap: root.model
                focusPolicy: Qt.NoFocus
                onClicked: {
                    area.forceActiveFocus();
                    root.select(tileId);
                }
            }
        }
    }

    Item {
        id: tooSmallLine

        objectName: "recurring-treemap-too-small-line"
        visible: root.model.hasTooSmall
        width: root.width
        height: flow.height

        Rectangle {
            y: Math.max(0, lead.baselineOffset - RecurringTreemapMetrics.tooSmallMarkerLift - height)
            width: RecurringTreemapMetrics.tooSmallMarkerWidth
            height: RecurringTreemapMetrics.tooSmallMarkerHeight
            radius: height / 2
            color: Qt.alpha(Theme.page.tertiaryText, RecurringTreemapMetrics.tooSmallMarkerOpacity)
            Accessible.ignored: true
        }

        FlowLayout {
            id: flow

            x: RecurringTreemapMetrics.tooSmallMarkerWidth + RecurringTreemapMetrics.tooSmallSpacing
            width: Math.max(0, root.width - x)
            spacing: RecurringTreemapMetrics.tooSmallFlowSpacing
            lineSpacing: RecurringTreemapMetrics.tooSmallLineSpacing

            Text {
                id: lead

                text: root.model.tooSmallLabel
                textFormat: Text.PlainText
                color: Theme.page.tertiaryText
                font: Theme.manrope(RecurringTreemapMetrics.tooSmallTextSize, Font.Normal)
            }

            Repeater {
                id: tooSmallEntries

                model: tooSmallStages.rows

                delegate: RecurringTreemapTooSmallButton {
                    onActivated: (seriesId) => root.select(seriesId)
                }
            }

            // A household may have a hundred entries here, under the tiles: they come a few a
            // frame once the page shows.
            StagedRows {
                id: tooSmallStages

                source: root.model.tooSmall
                repeater: tooSmallEntries
            }
        }
    }

    Column {
        id: footerSlot

        width: root.width
    }
}
