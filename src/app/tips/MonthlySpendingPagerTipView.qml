pragma ComponentBehavior: Bound

import QtQuick

// Tells the person that the monthly spending chart scrolls sideways, until dismissed.
PremiumTipView {
    tipId: "MonthlySpendingPagerTip"
    title: qsTr("Explore past months")
    message: qsTr("The chart scrolls sideways — drag across it, or tap a bar to jump to that month's activity.")
    image: "calendar"
}
