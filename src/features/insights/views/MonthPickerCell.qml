pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Insights

// One month of the picker's grid, drawn in the look the picker's model gives for its state and
// the pointer; a month without data is disabled and faded.
T.AbstractButton {
    id: cell

    required property MonthPickerModel picker
    required property string key
    required property string label
    required property bool isAvailable
    required property bool isSelected
    required property bool isCurrent

    // The picker goes first when the popover closes.
    readonly property int look: cell.picker ? cell.picker.cellLook(cell.isAvailable, cell.isSelected, cell.isCurrent, cell.hovered)
                                            : MonthPickerModel.Available
    readonly property color fillColor: {
        switch (cell.look) {
        case MonthPickerModel.SelectedHovered:
            return AnalyticsPalette.accentPressed;
        case MonthPickerModel.Selected:
            return Theme.page.accent;
        case MonthPickerModel.CurrentHovered:
        case MonthPickerModel.Current:
            return Theme.page.positiveWash;
        case MonthPickerModel.Unavailable:
            return Qt.alpha(Theme.page.panel, MonthNavigatorMetrics.unavailableFillOpacity);
        case MonthPickerModel.AvailableHovered:
            return Theme.page.wash;
        default:
            return "transparent";
        }
    }
    readonly property color borderColor: {
        switch (cell.look) {
        case MonthPickerModel.SelectedHovered:
        case MonthPickerModel.Selected:
            return Theme.page.accent;
        case MonthPickerModel.CurrentHovered:
        case MonthPickerModel.AvailableHovered:
            return AnalyticsPalette.accentHoverBorder;
        default:
            return Theme.page.rule;
        }
    }
    readonly property color textColor: {
        switch (cell.look) {
        case MonthPickerModel.SelectedHovered:
        case MonthPickerModel.Selected:
            return Theme.onAccent;
        case MonthPickerModel.Unavailable:
            return Qt.alpha(Theme.page.bodyText, MonthNavigatorMetrics.unavailableTextOpacity);
        default:
            return Theme.page.ink;
        }
    }

    objectName: "monthPickerCell-" + cell.key
    enabled: cell.isAvailable
    hoverEnabled: cell.isAvailable
    padding: 0
    implicitHeight: MonthNavigatorMetrics.cellHeight
    opacity: cell.isAvailable ? 1 : MonthNavigatorMetrics.unavailableCellOpacity
    Accessible.role: Accessible.Button
    Accessible.name: cell.label
    onClicked: cell.picker?.pick(cell.key)

    background: Rectangle {
        radius: MonthNavigatorMetrics.cellRadius
        color: cell.fillColor
        border.width: MonthNavigatorMetrics.borderWidth
        border.color: cell.borderColor
    }

    contentItem: Text {
        text: cell.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.tracked(Theme.manrope(MonthNavigatorMetrics.cellTextSize, Font.DemiBold),
                            MonthNavigatorMetrics.cellTracking, true)
        color: cell.textColor
    }

    HoverHandler {
        enabled: cell.isAvailable
        cursorShape: Qt.PointingHandCursor
    }
}
