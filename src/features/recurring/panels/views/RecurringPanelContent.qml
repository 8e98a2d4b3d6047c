pragma ComponentBehavior: Bound

import QtQuick

// What a recurring side panel's content shares: `panel` made over the host's model once the host
// has made it, and a close asked for when the host finds the series missing.
Item {
    id: content

    // The host's model, null until it is made; and whether the store does not list the series.
    required property QtObject panelModel
    required property bool isMissing
    // The panel, made with `modelData` set to the model.
    required property Component panel

    signal closeRequested()

    // A turn later: not while the panel is being built.
    Timer {
        running: content.isMissing
        interval: 0
        onTriggered: content.closeRequested()
    }

    Repeater {
        model: content.panelModel !== null ? [content.panelModel] : []
        delegate: content.panel
    }
}
