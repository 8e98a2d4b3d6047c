pragma ComponentBehavior: Bound

import QtQuick

// One child of the parent while `active`, gone while not: the delegate is made when `active`
// turns true and destroyed when it turns false. The child is the parent's own, as a Repeater's
// delegate is, so it anchors and lays out in the parent; a Loader would hold it in an item of
// its own.
Repeater {
    property bool active: false

    model: active ? 1 : 0
}
