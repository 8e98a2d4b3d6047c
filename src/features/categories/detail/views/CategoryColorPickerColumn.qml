pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category
import Fenlark.Categories

// The colour picker's column beside the category panel: its header, whose close leaves the colour
// as it is, over the scrolling swatches. Every choice closes the column; the model saves it.
Item {
    id: root

    required property CategoryDetailModel model

    objectName: "category-color-picker-column"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    PremiumFormHeader {
        id: header

        width: root.width
        title: qsTr("Choose Color")
        onClose: root.model.showPicker(CategoryDetailModel.None)
    }

    Flickable {
        id: scroller

        objectName: "category-color-picker-scroller"
        anchors.top: header.bottom
        anchors.bottom: root.bottom
        width: root.width
        contentWidth: width
        contentHeight: picker.implicitHeight + 2 * CategoryDetailMetrics.pickerInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        CategoryColorPicker {
            id: picker

            x: CategoryDetailMetrics.pickerInset
            y: CategoryDetailMetrics.pickerInset
            width: scroller.width - 2 * CategoryDetailMetrics.pickerInset
            selectedColor: root.model.colorSelection
            onChoose: color => root.model.setCategoryColor(color)
        }
    }
}
