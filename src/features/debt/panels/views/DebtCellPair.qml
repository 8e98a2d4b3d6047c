pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Two cells of a form's grid side by side with a rule between them.
Row {
    id: pair

    property alias leading: leadingSlot.data
    property alias trailing: trailingSlot.data

    Item {
        id: leadingSlot

        width: (pair.width - Kit.hairlineWidth) / 2
        height: childrenRect.height
    }

    Rectangle {
        width: Kit.hairlineWidth
        height: Math.max(leadingSlot.height, trailingSlot.height)
        color: Theme.hairline
    }

    Item {
        id: trailingSlot

        width: (pair.width - Kit.hairlineWidth) / 2
        height: childrenRect.height
    }
}
