pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// A category group's name and its sums, spent in the negative ink when the group is over.
Item {
    id: header

    required property string name
    required property string spentText
    required property string budgetText
    required property bool isOver

    readonly property font figure: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.sectionTotalsSize / CategoriesMetrics.displayDrawnScale,
                                                          Font.Bold, true)

    implicitHeight: Math.max(CategoriesMetrics.groupHeaderMinHeight, label.implicitHeight + CategoriesMetrics.groupHeaderTopPadding)
                    + CategoriesMetrics.groupHeaderBottomPadding
    Accessible.role: Accessible.Heading
    Accessible.name: name + ", " + spentText + " / " + budgetText

    Text {
        id: label

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: CategoriesMetrics.groupHeaderBottomPadding
        width: parent.width - sums.implicitWidth - CategoriesMetrics.groupHeaderSpacing
        text: header.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: Theme.tracked(Theme.manrope(CategoriesMetrics.groupNameSize, Font.ExtraBold), CategoriesMetrics.groupNameTracking)
        color: CategoriesPalette.textSecondary
    }

    Row {
        id: sums

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: CategoriesMetrics.groupHeaderBottomPadding

        Text {
            text: header.spentText
            textFormat: Text.PlainText
            font: header.figure
            color: header.isOver ? CategoriesPalette.negativeInk : Theme.textPrimary
        }

        Text {
            text: " / " + header.budgetText
            textFormat: Text.PlainText
            font: header.figure
            color: CategoriesPalette.textTertiary
        }
    }
}
