pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.LedgerKit

// The tag picker with a search that lists two tags and offers to create a third, two tags chosen:
// render --qml tests/features/transactions/samples/TagPickerSample.qml --size 640x720 --theme light --out tags.png
Item {
    id: sample

    property string term: "tr"

    TagPickerModel {
        id: picker

        tagList: [
            { id: "t1", name: "Groceries", color: "#16A34A" },
            { id: "t2", name: "Travel", color: "#0477D9" },
            { id: "t3", name: "Kids", color: "#F59E0B" },
            { id: "t4", name: "Trips 2024", color: "#8B5CF6" },
            { id: "t5", name: "Side hustle", color: "#12345" }
        ]
        selectedTagIds: ["t2", "t3"]
        searchTerm: sample.term
    }

    TransactionTagPickerSheet {
        anchors.fill: parent
        picker: picker
    }
}
