pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// The assistant's introduction pages in one column: each an icon, a heading and its lines,
// each line after an accent bullet. The layouts give the widths; each line places its bullet
// and wrapped text itself, so its height is its text's.
ColumnLayout {
    id: root

    property var pages: []

    spacing: 0

    Repeater {
        model: root.pages

        Item {
            id: introPage

            required property var modelData

            Layout.fillWidth: true
            implicitHeight: Math.max(icon.implicitHeight, texts.y + texts.implicitHeight) + SettingsMetrics.introPagePadding

            SettingsRowIcon {
                id: icon

                y: SettingsMetrics.introPagePadding
                icon: introPage.modelData.icon
                tone: SettingsTone.Muted
            }

            ColumnLayout {
                id: texts

                x: icon.implicitWidth + SettingsMetrics.introPageSpacing
                y: SettingsMetrics.introPagePadding + SettingsMetrics.introTitleTop
                width: introPage.width - x
                spacing: SettingsMetrics.introLineSpacing

                Text {
                    Layout.fillWidth: true
                    text: introPage.modelData.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.desktop.textPrimary
                    font: Theme.manrope(15, Font.DemiBold)
                    Accessible.role: Accessible.Heading
                }

                Repeater {
                    model: introPage.modelData.lines

                    Item {
                        id: line

                        required property string modelData

                        Layout.fillWidth: true
                        implicitHeight: lineText.implicitHeight

                        Text {
                            id: bullet

                            text: "•"
                            color: Theme.accent
                            font: Theme.manrope(13, Font.Normal)
                            Accessible.ignored: true
                        }

                        Text {
                            id: lineText

                            x: bullet.implicitWidth + SettingsMetrics.introBulletSpacing
                            width: line.width - x
                            text: line.modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            lineHeightMode: Text.FixedHeight
                            lineHeight: SettingsMetrics.introLineHeight
                            color: Theme.desktop.textMuted
                            font: Theme.manrope(13, Font.Normal)
                        }
                    }
                }
            }
        }
    }
}
