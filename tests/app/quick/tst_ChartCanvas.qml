pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Charts

// Marks declared in QML reach the canvas and redraw when their values change.
Item {
    id: stage

    width: 300
    height: 200

    TestCase {
        name: "ChartCanvas"
        when: windowShown

        Component {
            id: canvasComponent

            ChartCanvas {
                property alias line: theLine
                property alias rule: theRule

                width: 200
                height: 100
                xMax: 10
                yMax: 10

                AreaMark {
                    points: [Qt.point(0, 5), Qt.point(10, 5)]
                    topColor: "#0000ff"
                    bottomColor: "#0000ff"
                }
                LineMark {
                    id: theLine

                    points: [Qt.point(0, 5), Qt.point(10, 5)]
                    color: "#ff0000"
                    lineWidth: 6
                    join: StrokedMark.Join.Round
                    clipped: true
                    clipWidth: 100
                }
                RuleMark {
                    id: theRule

                    orientation: Qt.Vertical
                    value: 8
                    color: "#00ff00"
                    lineWidth: 4
                    dashes: [5, 5]
                    visible: false
                }
            }
        }

        function test_marksDrawAndRedraw() {
            const canvas = createTemporaryObject(canvasComponent, stage);
            compare(canvas.pixelFor(Qt.point(10, 10)), Qt.point(200, 0));
            waitForRendering(canvas);
            let image = grabImage(canvas);
            compare(image.pixel(50, 50), Qt.color("#ff0000"));
            compare(image.pixel(150, 50), Qt.color("#0000ff"));
            compare(image.pixel(150, 80), Qt.color("#0000ff"));

            canvas.line.clipWidth = 200;
            canvas.rule.visible = true;
            waitForRendering(canvas);
            image = grabImage(canvas);
            compare(image.pixel(150, 50), Qt.color("#ff0000"));
            compare(image.pixel(160, 82), Qt.color("#00ff00"));
        }
    }
}
