pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category
import Fenlark.Categories

// The icon picker's column beside the category panel: its header, whose close leaves the icon
// as it is, over the scrolling icon grid. Every choice closes the column; the model saves it.
Item {
    id: root

    required property CategoryDetailModel model

    objectName: "category-icon-picker-column"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    PremiumFormHeader {
        id: header

        width: root.width
        title: qsTr("Choose Icon")
        onClose: root.model.showPicker(CategoryDetailModel.None)
    }

    Flickable {
        id: scroller

        objectName: "category-icon-picker-scroller"
        anchors.top: header.bottom
        anchors.bottom: root.bottom
        width: root.width
        contentWidth: width
        contentHeight: picker.implicitHeight + 2 * CategoryDetailMetrics.pickerInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        CategoryIconPicker {
            id: picker

            x: CategoryDetailMetrics.pickerInset
            y: CategoryDetailMetrics.pickerInset
            width: scroller.width - 2 * CategoryDetailMetrics.pickerInset
            selectedIcon: root.model.icon
            onChoose: icon => root.model.setCategoryIcon(icon)
        }
    }
}
