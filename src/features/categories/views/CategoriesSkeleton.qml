pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The loading placeholder: a hero block, a title bar and eight rows, pulsing.
Column {
    id: skeleton

    objectName: "categories-skeleton"
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading categories")

    PagePulse {
        target: skeleton
        low: CategoriesMetrics.skeletonPulseLow
        duration: CategoriesMetrics.skeletonPulseSeconds
    }

    component Bar: Rectangle {
        radius: Math.min(height / 2, CategoriesMetrics.skeletonBarRadius)
        color: CategoriesPalette.neutralFill
    }

    HeroCard {
        width: skeleton.width

        Column {
            width: skeleton.width - 2 * Kit.heroPadding
            spacing: CategoriesMetrics.skeletonHeroSpacing

            Bar { width: 110; height: 11 }
            Bar { width: 180; height: 36 }
            Bar { width: parent.width; height: 10 }
            Bar { width: 220; height: 13 }
        }
    }

    Item {
        width: skeleton.width
        height: CategoriesMetrics.skeletonTitleTopPadding + title.height

        Bar {
            id: title

            anchors.bottom: parent.bottom
            width: 120
            height: 19
        }
    }

    Repeater {
        model: CategoriesMetrics.skeletonRowCount

        Item {
            width: skeleton.width
            height: CategoriesMetrics.skeletonRowTopPadding + 2 * CategoriesMetrics.skeletonRowPaddingV + CategoriesMetrics.skeletonTileSize
                    + 2 * CategoriesMetrics.skeletonTilePadding

            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: CategoriesMetrics.skeletonRowPaddingV
                width: parent.width
                spacing: Kit.rowSpacing

                Item {
                    width: CategoriesMetrics.skeletonTileSize + 2 * CategoriesMetrics.skeletonTilePadding
                    height: width

                    Rectangle {
                        anchors.centerIn: parent
                        width: CategoriesMetrics.skeletonTileSize
                        height: width
                        radius: width / 2
                        color: CategoriesPalette.neutralFill
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - CategoriesMetrics.skeletonTileSize - 2 * CategoriesMetrics.skeletonTilePadding - Kit.rowSpacing
                    spacing: CategoriesMetrics.skeletonLineSpacing

                    Bar { width: 160; height: 13 }
                    Bar { width: parent.width; height: 5 }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Kit.hairlineWidth
                color: CategoriesPalette.hairline
            }
        }
    }
}
