pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// An amount that counts to its new value: the text of every amount on the way, in
// `moneyStyle` (a PageMoneyStyle value). 0.42 s ease-out; at once under reduced motion.
// The font and colour are the caller's.
Text {
    id: root

    required property real value
    property int moneyStyle: PageMoneyStyle.Whole
    // The amount drawn this frame.
    property real shownValue: root.value

    text: PageKitRules.moneyText(root.moneyStyle, root.shownValue)
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: PageKitRules.moneyText(root.moneyStyle, root.value)

    Behavior on shownValue {
        enabled: !Theme.reduceMotion

        NumberAnimation {
            duration: PageMetrics.tweenDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Kit.easeOut
        }
    }
}
