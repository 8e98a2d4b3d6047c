pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The rounded ends of a bar of segments: laid over the bar, it paints what the bar sits on
// (`fill`) outside a capsule of the bar's size, so square segments read as one capsule.
Canvas {
    id: ends

    property color fill: Theme.desktop.cardFill

    onFillChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.fillStyle = ends.fill;
        ctx.fillRule = Qt.OddEvenFill;
        ctx.beginPath();
        ctx.rect(0, 0, width, height);
        ctx.roundedRect(0, 0, width, height, height / 2, height / 2);
        ctx.fill();
    }
}
