pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A sheet of the brand faces, tabular figures and icons for checking the render path by eye:
// render --qml tools/render/samples/Sample.qml --size 720x480 --theme dark --out sample.png
Rectangle {
    id: sample

    property string title: "Fenlark"

    function iconSource(name: string, tint: color): string {
        // The provider takes the colour as hex digits without '#'.
        return "image://icons/lucide." + name + "/" + tint.toString().substring(1);
    }

    color: Theme.brand.shellBase

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 14

        Text {
            text: sample.title
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font.family: "Space Grotesk"
            font.weight: Font.Bold
            font.pixelSize: 36
        }

        Text {
            text: "Manrope carries running text, labels and controls."
            color: Theme.textPrimary
            font.family: "Manrope"
            font.pixelSize: 16
        }

        Row {
            spacing: 14

            Repeater {
                model: [200, 300, 400, 500, 600, 700, 800]

                Text {
                    required property int modelData

                    text: "Manrope " + modelData
                    color: Theme.textSecondary
                    font.family: "Manrope"
                    font.weight: modelData
                    font.pixelSize: 13
                }
            }
        }

        Row {
            spacing: 14

            Repeater {
                model: [300, 400, 500, 600, 700]

                Text {
                    required property int modelData

                    text: "Space Grotesk " + modelData
                    color: Theme.textSecondary
                    font.family: "Space Grotesk"
                    font.weight: modelData
                    font.pixelSize: 13
                }
            }
        }

        Row {
            spacing: 40

            Repeater {
                model: ["Manrope", "Manrope Tabular", "Space Grotesk", "Space Grotesk Tabular"]

                Column {
                    id: figures

                    required property string modelData

                    spacing: 2

                    Text {
                        text: figures.modelData
                        color: Theme.textSecondary
                        font.family: "Manrope"
                        font.pixelSize: 11
                    }

                    Repeater {
                        model: ["$1,111.11", "$8,808.80", "$10,471.19"]

                        Text {
                            required property string modelData

                            width: 110
                            horizontalAlignment: Text.AlignRight
                            text: modelData
                            color: Theme.textPrimary
                            font.family: figures.modelData
                            font.weight: Font.DemiBold
                            font.pixelSize: 16
                        }
                    }
                }
            }
        }

        Row {
            spacing: 18

            Repeater {
                model: ["wallet", "wallet.s19", "wallet.s22", "landmark", "piggy-bank", "chart-pie",
                    "credit-card", "receipt", "arrow-up-right", "sparkles"]

                Image {
                    required property string modelData
                    required property int index

                    source: sample.iconSource(modelData, index < 3 ? Theme.accent : Theme.textPrimary)
                    // The linter of Qt 6.4 has no QSize type; the property itself is fine.
                    sourceSize: Qt.size(28, 28) // qmllint disable type
                }
            }
        }

        Text {
            text: "Colours follow Theme; icons above: normal, light and heavy stroke, then the text colour."
            color: Theme.textSecondary
            font.family: "Manrope"
            font.pixelSize: 12
        }
    }
}
