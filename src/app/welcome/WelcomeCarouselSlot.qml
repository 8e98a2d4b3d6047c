pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.App

// One page's card in the carousel's strip of three slots: it stands in the slot of its place
// from the selection, fades as it moves away from the middle and tells the model its height.
Item {
    id: slot

    required property WelcomePreviewCarouselModel model
    required property int page
    // Where the strip of slots stands, and the width of one slot.
    required property real stripX
    required property real stripWidth
    // -1, 0 or +1: the slot this page is drawn in.
    readonly property int place: slot.model.placeOf(slot.page, slot.model.selection)
    // The card; it takes the slot's width less its padding.
    default property alias card: frame.data

    objectName: "welcome-carousel-slot" + (place + 1)
    x: (place + 1) * slot.stripWidth
    width: slot.stripWidth
    height: frame.height + 2 * WelcomeMetrics.slotPaddingV
    // Cards fade as they move away from the middle, so they leave and enter softly.
    opacity: slot.model.slotOpacity(x + slot.stripX, slot.stripWidth)
    // At rest only the selected page shows, so assistive technologies see it alone.
    visible: opacity > 0
    onHeightChanged: slot.model.setPageHeight(slot.page, height)

    Item {
        id: frame

        x: WelcomeMetrics.slotPaddingH
        y: WelcomeMetrics.slotPaddingV
        width: slot.width - 2 * WelcomeMetrics.slotPaddingH
        height: childrenRect.height
    }
}
