pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// Grey bars in the shape of the page's cards that pulse while the page loads: the summary and
// side cards beside each other on a wide page, then two list cards.
Column {
    id: skeleton

    property bool isLarge: true

    spacing: InvestmentsMetrics.skeletonSpacing
    Accessible.name: qsTr("Loading investments")

    PagePulse {
        target: skeleton
        low: InvestmentsMetrics.skeletonOpacity
        duration: 1
    }

    component Bar: Rectangle {
        property bool full: false

        radius: InvestmentsMetrics.skeletonBarRadius
        color: Theme.page.placeholder
    }

    component Card: Rectangle {
        default property alias bars: body.data

        implicitHeight: body.implicitHeight + 2 * InvestmentsMetrics.skeletonCardPadding
        radius: Kit.cardRadius
        color: Theme.desktop.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.desktop.border

        Column {
            id: body

            x: InvestmentsMetrics.skeletonCardPadding
            y: InvestmentsMetrics.skeletonCardPadding
            width: parent.width - 2 * InvestmentsMetrics.skeletonCardPadding
            spacing: InvestmentsMetrics.skeletonCardSpacing
        }
    }

    Flow {
        width: skeleton.width
        spacing: InvestmentsMetrics.skeletonSpacing

        Card {
            id: summary

            width: skeleton.isLarge ? skeleton.width - side.width - InvestmentsMetrics.skeletonSpacing : skeleton.width

            Bar { width: 128; height: 12 }
            Bar { width: 192; height: 32 }
            Bar { width: 160; height: 12 }
            Bar { width: summary.width - 2 * InvestmentsMetrics.skeletonCardPadding; height: 200; radius: InvestmentsMetrics.skeletonChartRadius }
        }

        Card {
            id: side

            width: skeleton.isLarge ? InvestmentsMetrics.skeletonSideWidth : skeleton.width

            Bar { width: 96; height: 16 }
            Repeater {
                model: 5

                Bar {
                    required property int index

                    width: side.width - 2 * InvestmentsMetrics.skeletonCardPadding
                    height: index === 0 ? 12 : 16
                }
            }
        }
    }

    Repeater {
        model: 2

        Card {
            id: list

            required property int index

            width: skeleton.width

            Item {
                width: list.width - 2 * InvestmentsMetrics.skeletonCardPadding
                height: 20

                Bar { width: 160; height: 20 }
                Bar { anchors.right: parent.right; width: 96; height: 20 }
            }

            Repeater {
                model: 3

                Bar {
                    width: list.width - 2 * InvestmentsMetrics.skeletonCardPadding
                    height: 32
                }
            }
        }
    }
}
