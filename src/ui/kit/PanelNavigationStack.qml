pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls

// The navigation stack a panel's content lives in; screens pushed on it show a back button
// (see PremiumDetailNav.isPushed).
Controls.StackView {
    id: stack

    background: null
}
