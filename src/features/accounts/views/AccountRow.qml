pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// One entry of an account column, as the page's model lists it: a section's header ("Investments
// · 3", with the holdings link), or an account: thumbnail, kicker, name with the private marker,
// masked number with the trust badge, sparkline, balance with its note, and the row menu. A click
// selects the account; the highlight reaches 12 points beyond the row on each side while hovered
// or selected.
Item {
    id: row

    required property string accountId
    required property string name
    required property string kicker
    required property string subtitle
    required property string balanceText
    required property bool isPrivate
    required property int noteKind
    required property string noteText
    required property int noteTone
    required property bool isSelected
    required property bool showsDivider
    required property bool hasBadge
    required property string badgeLabel
    required property string badgeIcon
    required property int badgeTone
    required property bool badgeSpin
    required property bool badgeActionable
    required property string badgeTooltip
    required property string badgeAccessibleName
    required property bool showsSparkline
    required property bool sparkLoading
    required property var sparkPoints
    required property bool sparkGood
    required property real sparkXMax
    required property real sparkYMin
    required property real sparkYMax
    required property string typeIcon
    required property int tint
    required property string menuLabel
    required property var menuItems
    required property bool hasBrandTint
    required property color brandTint
    required property int thumbnail
    required property string monogram
    required property var logo
    required property int kind
    required property string heading
    required property bool hasHoldings

    readonly property bool isHeader: kind === AccountsPageModel.Header
    readonly property color tintColor: hasBrandTint ? brandTint : AccountsPalette.tint(tint)

    signal selected()
    signal trustActivated()
    signal viewHoldings()
    signal updateValue()
    signal edit()
    signal remove()
    signal holdingsChosen()

    implicitHeight: row.isHeader ? headerSlot.height
                                 : Math.max(PageMetrics.rowMinHeight, _private.contentHeight + 2 * PageMetrics.rowPaddingV)

    // A row is a section's header or an account: only the one it is is made, a page holds dozens.
    Item {
        id: headerSlot

        width: row.width
        height: childrenRect.height

        OptionalChild {
            active: row.isHeader

            PageSection {
                width: row.width
                title: row.heading
                topPadding: Kit.sectionTopPadding
                actionLabel: row.hasHoldings ? qsTr("Holdings") : ""
                onActionTriggered: row.holdingsChosen()
            }
        }
    }

    // The row's own child, under the content and the menu: what finds a row by its name looks
    // here.
    T.AbstractButton {
        objectName: "account-row"
        visible: !row.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: AccountsMetrics.moreButtonSize + AccountsMetrics.rowOuterSpacing
        height: row.height
        Accessible.role: Accessible.Button
        Accessible.name: row.name
        Accessible.selected: row.isSelected
        onClicked: row.selected()
    }

    OptionalChild {
        active: !row.isHeader

        Item {
            anchors.fill: parent

            Binding {
                target: _private
                property: "contentHeight"
                value: content.implicitHeight
            }

            Rectangle {
                x: -PageMetrics.rowPaddingH
                width: row.width + 2 * PageMetrics.rowPaddingH
                height: row.height
                radius: PageMetrics.rowRadius
                color: AccountsPalette.selectionFill
                opacity: hover.hovered || row.isSelected ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: AccountsMetrics.rowHoverDuration * Kit.motionScale; easing.type: Easing.OutQuad }
                }
            }

            HoverHandler {
                id: hover
            }

            Row {
                id: content

                anchors.left: parent.left
                anchors.right: more.left
                anchors.rightMargin: AccountsMetrics.rowOuterSpacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: PageMetrics.rowSpacing

                Rectangle {
                    id: thumbnail

                    anchors.verticalCenter: parent.verticalCenter
                    width: AccountsMetrics.thumbnailWidth
                    height: AccountsMetrics.thumbnailHeight
                    radius: AccountsMetrics.thumbnailRadius
                    Accessible.ignored: true
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Qt.rgba(row.tintColor.r, row.tintColor.g, row.tintColor.b, 0.95) }
                        GradientStop { position: 1; color: Qt.rgba(row.tintColor.r, row.tintColor.g, row.tintColor.b, 0.55) }
                    }
                    border.width: Kit.hairlineWidth
                    border.color: Qt.rgba(1, 1, 1, 0.15)

                    // Only the thumbnail's own mark is made.
                    OptionalChild {
                        active: row.thumbnail === AccountsPageModel.Monogram

                        Text {
                            objectName: "account-thumbnail-monogram"
                            anchors.centerIn: parent
                            text: row.monogram
                            textFormat: Text.PlainText
                            font: Theme.manrope(AccountsMetrics.thumbnailMonogramSize, Font.ExtraBold)
                            color: Qt.rgba(1, 1, 1, 0.95)
                        }
                    }

                    OptionalChild {
                        active: row.thumbnail === AccountsPageModel.Logo

                        Rectangle {
                            anchors.centerIn: parent
                            width: AccountsMetrics.thumbnailLogoSize
                            height: AccountsMetrics.thumbnailLogoSize
                            radius: width / 2
                            color: "white"

                            InstitutionLogoDisc {
                                objectName: "account-thumbnail-logo"
                                anchors.fill: parent
                                image: row.logo
                                size: AccountsMetrics.thumbnailLogoSize
                            }
                        }
                    }

                    OptionalChild {
                        active: row.thumbnail === AccountsPageModel.Symbol

                        LucideIcon {
                            objectName: "account-thumbnail-symbol"
                            anchors.centerIn: parent
                            name: row.typeIcon
                            size: AccountsMetrics.thumbnailIconSize
                            color: Qt.rgba(1, 1, 1, 0.85)
                        }
                    }
                }

                Column {
                    id: texts

                    anchors.verticalCenter: parent.verticalCenter
                    width: content.width - thumbnail.width - balance.width
                           - (row.showsSparkline ? AccountsMetrics.sparklineWidth + content.spacing : 0) - 2 * content.spacing
                    spacing: PageMetrics.rowTextSpacing

                    Text {
                        width: texts.width
                        text: row.kicker
                        textFormat: Text.PlainText
                        font: Theme.tracked(Theme.manrope(AccountsMetrics.rowKickerSize, Font.Black), AccountsMetrics.rowKickerTracking)
                        color: AccountsPalette.blend(AccountsPalette.inkBase, row.tintColor, AccountsPalette.dark ? 0.58 : 0.78)
                        elide: Text.ElideRight
                    }

                    Row {
                        spacing: PageMetrics.rowTitleAccessorySpacing

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, texts.width - (privateMarker.visible ? privateMarker.width + parent.spacing : 0))
                            text: row.name
                            textFormat: Text.PlainText
                            font: Theme.manrope(PageMetrics.rowTitleSize, Font.DemiBold)
                            color: AccountsPalette.ink
                            elide: Text.ElideRight
                        }

                        Row {
                            id: privateMarker

                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.isPrivate
                            spacing: AccountsMetrics.privateSpacing

                            OptionalChild {
                                active: row.isPrivate

                                LucideIcon {
                                    anchors.verticalCenter: parent?.verticalCenter
                                    name: "lock"
                                    size: AccountsMetrics.privateIconSize
                                    color: AccountsPalette.inkMuted
                                }
                            }

                            OptionalChild {
                                active: row.isPrivate

                                Text {
                                    anchors.verticalCenter: parent?.verticalCenter
                                    text: qsTr("Private")
                                    font: Theme.manrope(AccountsMetrics.privateMarkerSize, Font.Bold)
                                    color: AccountsPalette.inkMuted
                                }
                            }
                        }
                    }

                    Row {
                        spacing: AccountsMetrics.subtitleSpacing

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.subtitle
                            textFormat: Text.PlainText
                            font: Theme.manrope(PageMetrics.rowSubtitleSize, Font.Normal)
                            color: AccountsPalette.inkMuted
                        }

                        OptionalChild {
                            active: row.hasBadge

                            AccountTrustBadge {
                                anchors.verticalCenter: parent?.verticalCenter
                                label: row.badgeLabel
                                iconName: row.badgeIcon
                                tone: row.badgeTone
                                spin: row.badgeSpin
                                actionable: row.badgeActionable
                                tooltip: row.badgeTooltip
                                accessibleName: row.badgeAccessibleName
                                onClicked: row.trustActivated()
                            }
                        }
                    }
                }

                OptionalChild {
                    active: row.showsSparkline

                    AccountSparkline {
                        anchors.verticalCenter: parent?.verticalCenter
                        width: AccountsMetrics.sparklineWidth
                        loading: row.sparkLoading
                        points: row.sparkPoints
                        isGood: row.sparkGood
                        xMax: row.sparkXMax
                        yMin: row.sparkYMin
                        yMax: row.sparkYMax
                    }
                }

                Column {
                    id: balance

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: AccountsMetrics.balanceSpacing

                    Text {
                        anchors.right: parent.right
                        text: row.balanceText
                        textFormat: Text.PlainText
                        font: Theme.displayFontSized(Theme.Title2, AccountsMetrics.balanceSize / AccountsMetrics.displayDrawnScale,
                                                     Font.DemiBold, true)
                        color: AccountsPalette.ink
                    }

                    Row {
                        anchors.right: parent.right
                        visible: row.noteKind !== AccountsPageModel.None
                        spacing: AccountsMetrics.calloutDotSpacing

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.noteKind === AccountsPageModel.Utilisation
                            width: AccountsMetrics.utilisationDot
                            height: width
                            radius: width / 2
                            color: AccountsPalette.tone(row.noteTone)
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.noteText
                            textFormat: Text.PlainText
                            font: Theme.manrope(AccountsMetrics.balanceNoteSize,
                                                row.noteKind === AccountsPageModel.Credit ? Font.DemiBold : Font.Medium)
                            color: row.noteKind === AccountsPageModel.Credit ? AccountsPalette.gain : AccountsPalette.inkMuted
                        }
                    }
                }
            }

            WebMenu {
                id: more

                objectName: "account-row-more"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: AccountsMetrics.moreButtonSize
                height: AccountsMetrics.moreButtonSize
                Accessible.name: row.menuLabel

                content: Component {
                    Column {
                        Repeater {
                            model: row.menuItems

                            MenuItemRow {
                                id: item

                                required property var modelData

                                text: item.modelData.title
                                icon: item.modelData.icon
                                isDestructive: item.modelData.isDestructive
                                onAction: row.runMenu(item.modelData.value)
                            }
                        }
                    }
                }

                Rectangle {
                    width: AccountsMetrics.moreButtonSize
                    height: AccountsMetrics.moreButtonSize
                    radius: AccountsMetrics.moreRadius
                    color: moreHover.hovered ? AccountsPalette.hoverFill : "transparent"

                    HoverHandler {
                        id: moreHover
                    }

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "more-horizontal"
                        size: AccountsMetrics.moreIconSize
                        color: moreHover.hovered ? AccountsPalette.ink : AccountsPalette.inkMuted
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: PageMetrics.rowDividerHeight
                visible: row.showsDivider
                color: AccountsPalette.divider
            }
        }
    }

    QtObject {
        id: _private

        // The account's content, as its item reports it.
        property real contentHeight: 0
    }

    function runMenu(value: int): void {
        if (value === AccountsPageModel.MenuViewHoldings)
            viewHoldings();
        else if (value === AccountsPageModel.MenuUpdateValue)
            updateValue();
        else if (value === AccountsPageModel.MenuEdit)
            edit();
        else if (value === AccountsPageModel.MenuDelete)
            remove();
    }
}
