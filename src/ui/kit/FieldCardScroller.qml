pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Brings the card of a newly focused form field into view: 0.05 s after the focus change, the
// flickable scrolls for 0.25 s (ease-in-out) until the card whose objectName is the card
// identifier sits at the top. An empty identifier (no focus) scrolls nowhere.
QtObject {
    id: scroller

    required property Flickable flickable
    property string _pendingCard: ""

    function scrollToCard(cardId: string): void {
        if (cardId.length === 0)
            return;
        scroller._pendingCard = cardId;
        delay.restart();
    }

    function cardTop(cardId: string): real {
        const card = DesktopControls.namedItem(scroller.flickable.contentItem, cardId);
        if (!card)
            return -1;
        return card.mapToItem(scroller.flickable.contentItem, 0, 0).y;
    }

    property Timer delay: Timer {
        interval: Kit.fieldScrollDelay
        onTriggered: {
            const top = scroller.cardTop(scroller._pendingCard);
            if (top < 0)
                return;
            const limit = Math.max(0, scroller.flickable.contentHeight - scroller.flickable.height);
            scroll.to = Math.min(top, limit);
            scroll.restart();
        }
    }

    property NumberAnimation scroll: NumberAnimation {
        target: scroller.flickable
        property: "contentY"
        duration: Kit.fieldScrollDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeInOut
    }
}
