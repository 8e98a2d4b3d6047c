pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.App
import Fenlark.Ui

// The moving part of the welcome screen: a strip of the three sample cards that turns to the next
// one every 6 seconds while `isActive`, follows horizontal drags and jumps to a page by its dot.
// It wraps around both ways. What it decides lives in WelcomePreviewCarouselModel.
Column {
    id: carousel

    required property bool isAnimating
    required property bool isActive
    property bool voiceOverEnabled: false
    property bool reduceMotion: Theme.reduceMotion
    property bool accessibilityTextSize: false
    readonly property WelcomePreviewCarouselModel model: WelcomePreviewCarouselModel {
        isActive: carousel.isActive
        isAnimating: carousel.isAnimating
        voiceOverEnabled: carousel.voiceOverEnabled
        reduceMotion: carousel.reduceMotion
        pageWidth: strip.width
    }

    spacing: 0

    Item {
        id: strip

        // Where the strip is drawn; follows the model, animated as it asks.
        property real slideOffset: 0

        function follow(): void {
            slide.stop();
            const model = carousel.model;
            if (model.slideAnimation === WelcomePreviewCarouselModel.NoAnimation) {
                slideOffset = model.slideOffset;
                return;
            }
            const sliding = model.slideAnimation === WelcomePreviewCarouselModel.Slide;
            slide.to = model.slideOffset;
            slide.duration = sliding ? model.slideDuration : model.springBackDuration;
            slide.easing.bezierCurve = sliding ? WelcomeMetrics.easeInOut : WelcomeMetrics.easeOut;
            slide.start();
        }

        objectName: "welcome-carousel-strip"
        width: carousel.width
        height: carousel.model.stripHeight
        clip: true

        Connections {
            target: carousel.model

            function onSlideOffsetChanged(): void {
                strip.follow();
            }
        }

        NumberAnimation {
            id: slide

            target: strip
            property: "slideOffset"
            easing.type: Easing.Bezier
            onFinished: carousel.model.slideFinished()
        }

        // The three slots side by side, the selected page in the middle. Each page's card is made
        // once and moves to the slot of its place from the selection.
        Item {
            id: slots

            x: strip.slideOffset - strip.width
            width: 3 * strip.width
            height: strip.height

            WelcomeCarouselSlot {
                model: carousel.model
                page: WelcomePreviewCarouselModel.Budget
                stripX: slots.x
                stripWidth: strip.width

                WelcomeMoneyPreview {
                    width: parent.width
                    isAnimating: visible && carousel.model.budgetAnimating
                    accessibilityTextSize: carousel.accessibilityTextSize
                }
            }

            WelcomeCarouselSlot {
                model: carousel.model
                page: WelcomePreviewCarouselModel.Categories
                stripX: slots.x
                stripWidth: strip.width

                WelcomeCategoryPreview {
                    width: parent.width
                }
            }

            WelcomeCarouselSlot {
                model: carousel.model
                page: WelcomePreviewCarouselModel.Savings
                stripX: slots.x
                stripWidth: strip.width

                WelcomeSavingsPreview {
                    width: parent.width
                }
            }
        }

        DragHandler {
            id: drag

            property vector2d lastTranslation
            property real lastVelocity: 0

            target: null
            dragThreshold: carousel.model.dragMinimumDistance
            onTranslationChanged: {
                lastTranslation = translation;
                lastVelocity = centroid.velocity.x;
                if (active)
                    carousel.model.dragChanged(translation.x, translation.y);
            }
            onActiveChanged: {
                if (active)
                    return;
                const tx = lastTranslation.x;
                carousel.model.dragEnded(tx, lastTranslation.y,
                                         carousel.model.predictedEndTranslation(tx, lastVelocity));
            }
        }
    }

    Row {
        objectName: "welcome-carousel-dots"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Repeater {
            model: [WelcomePreviewCarouselModel.Budget, WelcomePreviewCarouselModel.Categories,
                WelcomePreviewCarouselModel.Savings]

            T.AbstractButton {
                id: dot

                required property int modelData
                readonly property bool selected: carousel.model.selection === modelData

                objectName: "welcome-carousel-dot" + modelData
                implicitWidth: WelcomeMetrics.dotFrameWidth
                implicitHeight: WelcomeMetrics.dotFrameHeight
                Accessible.role: Accessible.Button
                Accessible.name: carousel.model.dotLabel(modelData)
                Accessible.selected: selected
                onClicked: carousel.model.select(modelData)

                contentItem: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: dot.selected ? WelcomeMetrics.dotSelectedWidth : WelcomeMetrics.dotSize
                        height: WelcomeMetrics.dotSize
                        radius: height / 2
                        color: dot.selected ? Theme.accent
                                            : Qt.alpha(Theme.textSecondary, WelcomeMetrics.dotIdleOpacity)
                    }
                }
            }
        }
    }
}
