pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox
import Fenlark.LedgerKit

// The rule's category: the chosen one's glyph and name, or what to choose in the accent colour,
// and a chevron. Pressing it opens the grouped picker below it; a second press closes it.
T.AbstractButton {
    id: root

    required property InboxRulesModel model

    hoverEnabled: true
    implicitHeight: InboxRulesMetrics.chooserHeight
    objectName: "inbox-rule-category"
    Accessible.role: Accessible.Button
    Accessible.name: root.model.categoryAccessibleName
    onClicked: _private.togglePicker()

    ScreenAnchor {
        id: anchor

        view: root
    }

    Component {
        id: pickerContent

        TransactionCategoryPicker {
            model: _private.picker
        }
    }

    QtObject {
        id: _private

        property CategoryPickerModel picker: null

        function togglePicker(): void {
            // The presenter closes the open dropdown of the same anchor by itself.
            if (DropdownPresenter.openAnchor !== anchor)
                _private.picker = root.model.makePicker();
            DropdownPresenter.present(pickerContent, anchor, false, DropdownAlignment.Leading, 0, 0, InboxRulesMetrics.pickerGap,
                                      0, InboxRulesMetrics.pickerRadius, true);
        }
    }

    background: Rectangle {
        radius: InboxRulesMetrics.fieldRadius
        color: root.hovered ? Theme.page.raised : Theme.page.panel
        border.width: InboxRulesMetrics.fieldBorder
        border.color: Theme.page.divider
    }

    Item {
        anchors.fill: parent

        Row {
            x: InboxRulesMetrics.fieldPaddingH
            width: parent.width - 2 * InboxRulesMetrics.fieldPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: InboxRulesMetrics.chooserSpacing

            CategoryIconBadge {
                fills: true
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                visible: root.model.hasCategory
                icon: root.model.categoryIcon
                color: PageKitRules.hexColor(root.model.categoryColor, Theme.page.toneColor(PageTone.Muted))
                size: InboxRulesMetrics.chooserGlyphSize
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - chevron.width - parent.spacing
                       - (glyph.visible ? glyph.width + parent.spacing : 0)
                text: root.model.hasCategory ? root.model.categoryName : root.model.categoryPlaceholder
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.manrope(InboxRulesMetrics.chooserTextSize, Font.DemiBold)
                color: root.model.hasCategory ? Theme.page.ink : Theme.page.link
                Accessible.ignored: true
            }

            LucideIcon {
                id: chevron

                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: InboxRulesMetrics.chooserChevronSize
                color: Theme.page.tertiaryText
                Accessible.ignored: true
            }
        }
    }
}
