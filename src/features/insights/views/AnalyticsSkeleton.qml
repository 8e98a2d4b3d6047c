pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The overview's shape while the month's figures are not there: a hero card of pulsing blocks
// and the "What to watch" and "Spending by category" sections, side by side in two columns.
// One element for assistive technologies.
Column {
    id: skeleton

    required property string spentLabel
    required property string accessibleLabel
    required property bool twoColumns

    objectName: "analytics-skeleton"
    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: skeleton.accessibleLabel

    component Block: PageSkeletonBlock {
        blockRadius: AnalyticsMetrics.skeletonRadius
        placeholder: true
        Accessible.ignored: true
    }

    component Section: PageSection {
        id: placeholderSection

        required property int rowCount

        topPadding: Kit.sectionTopPadding
        Accessible.ignored: true

        Repeater {
            model: placeholderSection.rowCount

            AnalyticsSkeletonRow {
                width: placeholderSection.width
                count: placeholderSection.rowCount
            }
        }
    }

    PageHeroCard {
        objectName: "skeletonHero"
        width: skeleton.width
        Accessible.ignored: true

        Column {
            id: heroColumn

            width: parent.width
            spacing: AnalyticsMetrics.heroSpacing

            Item {
                width: heroColumn.width
                implicitHeight: Math.max(spentColumn.implicitHeight, budgetColumn.y + budgetColumn.implicitHeight)

                Column {
                    id: spentColumn

                    spacing: AnalyticsMetrics.heroStatSpacing

                    AnalyticsHeroLabel {
                        text: skeleton.spentLabel
                    }

                    Block {
                        width: AnalyticsMetrics.skeletonFigureWidth
                        blockHeight: AnalyticsMetrics.skeletonFigureHeight
                        blockRadius: AnalyticsMetrics.skeletonFigureRadius
                    }
                }

                Column {
                    id: budgetColumn

                    anchors.right: parent.right
                    y: AnalyticsMetrics.heroRightTopPadding
                    spacing: AnalyticsMetrics.heroStatSpacing

                    Block {
                        anchors.right: parent.right
                        width: AnalyticsMetrics.skeletonSmallWidth
                        blockHeight: AnalyticsMetrics.skeletonSmallHeight
                    }

                    Block {
                        width: AnalyticsMetrics.skeletonValueWidth
                        blockHeight: AnalyticsMetrics.skeletonValueHeight
                    }
                }
            }

            Block {
                width: Math.min(heroColumn.width, AnalyticsMetrics.skeletonSentenceWidth)
                blockHeight: AnalyticsMetrics.skeletonSentenceHeight
            }

            Block {
                width: heroColumn.width
                blockHeight: AnalyticsMetrics.stackBarHeight
                blockRadius: AnalyticsMetrics.skeletonDotRadius
            }

            GridLayout {
                width: heroColumn.width
                columns: 4
                columnSpacing: AnalyticsMetrics.legendColumnSpacing
                rowSpacing: AnalyticsMetrics.legendRowSpacing

                Repeater {
                    model: AnalyticsMetrics.skeletonLegendRows * 4

                    Item {
                        id: cell

                        required property int index
                        readonly property bool isPair: cell.index % 2 === 0

                        Layout.fillWidth: cell.isPair
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: cell.isPair ? AnalyticsMetrics.legendDotSize : AnalyticsMetrics.skeletonLegendWidth
                        implicitHeight: AnalyticsMetrics.skeletonTextHeight

                        Block {
                            id: dot

                            visible: cell.isPair
                            anchors.verticalCenter: parent.verticalCenter
                            width: AnalyticsMetrics.legendDotSize
                            blockHeight: AnalyticsMetrics.legendDotSize
                            blockRadius: AnalyticsMetrics.skeletonDotRadius
                        }

                        Block {
                            anchors.left: cell.isPair ? dot.right : parent.left
                            anchors.leftMargin: cell.isPair ? AnalyticsMetrics.legendItemSpacing : 0
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            blockHeight: AnalyticsMetrics.skeletonTextHeight
                        }
                    }
                }
            }

            Item {
                width: heroColumn.width
                implicitHeight: AnalyticsMetrics.comparisonTopPadding + comparisons.implicitHeight

                Rectangle {
                    width: parent.width
                    height: PageMetrics.rowDividerHeight
                    color: Theme.page.divider
                }

                RowLayout {
                    id: comparisons

                    y: AnalyticsMetrics.comparisonTopPadding
                    width: parent.width
                    spacing: AnalyticsMetrics.comparisonSpacing

                    Repeater {
                        model: [qsTr("vs your usual"), qsTr("On-budget streak")]

                        Column {
                            id: placeholderBlock

                            required property string modelData

                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            spacing: AnalyticsMetrics.heroStatSpacing

                            AnalyticsHeroLabel {
                                text: placeholderBlock.modelData
                            }

                            Block {
                                width: AnalyticsMetrics.skeletonValueWidth
                                blockHeight: AnalyticsMetrics.skeletonValueHeight
                            }

                            Block {
                                width: AnalyticsMetrics.skeletonNoteWidth
                                blockHeight: AnalyticsMetrics.skeletonTextHeight
                                blockOpacity: AnalyticsMetrics.skeletonFaintOpacity
                            }
                        }
                    }
                }
            }
        }
    }

    GridLayout {
        objectName: "skeletonSections"
        width: skeleton.width
        columns: skeleton.twoColumns ? 2 : 1
        columnSpacing: AnalyticsMetrics.columnSpacing
        rowSpacing: 0

        Section {
            objectName: "skeletonWatch"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: qsTr("What to watch")
            rowCount: AnalyticsMetrics.skeletonWatchRows
        }

        Section {
            objectName: "skeletonCategories"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            title: qsTr("Spending by category")
            rowCount: AnalyticsMetrics.skeletonCategoryRows
        }
    }
}
