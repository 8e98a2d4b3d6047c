pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// The pulse of a loading placeholder: between full opacity and a low one while motion is on;
// at rest, a little faded, under reduced motion. Declared inside the item it pulses.
Item {
    id: pulse

    required property Item target

    Binding {
        target: pulse.target
        property: "opacity"
        value: AccountDetailMetrics.reducedMotionOpacity
        when: Theme.reduceMotion
    }

    PagePulse {
        target: pulse.target
        low: AccountDetailMetrics.pulseLow
        duration: AccountDetailMetrics.pulseDuration
    }
}
