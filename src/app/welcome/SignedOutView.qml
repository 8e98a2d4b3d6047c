pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Fenlark.App
import Fenlark.Ui

// The whole window while nobody is signed in: the brand, a headline and the sample carousel,
// with the two actions pinned to the bottom. The actions only ask for a hosted flow
// (authModeRequested); the root view keeps the mode, passes it back as presentedAuthMode and
// has the hosted sign-in driver run the flow. The page never resets the mode.
Item {
    id: view

    // The authentication client is ready to start a hosted flow.
    required property bool clerkLoaded
    // The root view's requested flow, an AuthSheetMode (None while nothing is requested).
    required property int presentedAuthMode
    property bool sceneActive: Window.active
    property bool reduceMotion: Theme.reduceMotion
    property bool voiceOverEnabled: false
    property bool accessibilityTextSize: false
    // Said before anyone tries: the service cannot be reached, a sign-in will not be remembered.
    property string offlineNotice: ""
    property string keyringNotice: ""

    signal authModeRequested(mode: int)

    QtObject {
        id: _private

        readonly property SignedOutViewModel model: SignedOutViewModel {
            clerkLoaded: view.clerkLoaded
            sceneActive: view.sceneActive
            presentedAuthMode: view.presentedAuthMode
            reduceMotion: view.reduceMotion
            accessibilityTextSize: view.accessibilityTextSize
        }
    }

    objectName: "signed-out-view"

    // The window colour under a wash from the top-leading to the bottom-trailing corner.
    Rectangle {
        anchors.fill: parent
        color: Theme.brand.canvas
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: view.width
                y2: view.height
                GradientStop { position: 0; color: Qt.alpha(Theme.accent, WelcomeMetrics.washAccentOpacity) }
                GradientStop { position: 0.5; color: Qt.alpha(Theme.accent, 0) }
                GradientStop { position: 1; color: Qt.alpha(Theme.accentSecondary, WelcomeMetrics.washSecondAccentOpacity) }
            }

            PathLine { x: view.width; y: 0 }
            PathLine { x: view.width; y: view.height }
            PathLine { x: 0; y: view.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Flickable {
        id: scroller

        objectName: "welcome-scroll"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: actionArea.top
        contentWidth: width
        contentHeight: Math.max(content.implicitHeight, height)
        flickableDirection: Flickable.VerticalFlick
        // Bounces only when there is something to scroll.
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: T.ScrollBar {
            id: scrollBar

            policy: T.ScrollBar.AsNeeded
            width: WelcomeMetrics.scrollBarWidth + 2 * padding
            padding: 2

            contentItem: Rectangle {
                implicitWidth: WelcomeMetrics.scrollBarWidth
                radius: width / 2
                color: Qt.alpha(Theme.textSecondary, WelcomeMetrics.scrollBarOpacity)
                visible: scrollBar.size < 1
            }
        }

        Column {
            id: content

            width: scroller.width
            spacing: WelcomeMetrics.pageSpacing
            bottomPadding: WelcomeMetrics.pageBottomPadding

            // The header: brand row and text block.
            Column {
                objectName: "welcome-header"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(_private.model.headerMaxWidth, content.width)
                leftPadding: WelcomeMetrics.headerPaddingH
                rightPadding: WelcomeMetrics.headerPaddingH
                spacing: WelcomeMetrics.headerSpacing

                // The brand row, at the leading edge below its top padding.
                Item {
                    objectName: "welcome-brand"
                    width: brandRow.width
                    height: WelcomeMetrics.brandTopPadding + brandRow.height

                    Row {
                        id: brandRow

                        y: WelcomeMetrics.brandTopPadding
                        spacing: WelcomeMetrics.brandSpacing

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: WelcomeMetrics.logoSize
                            height: WelcomeMetrics.logoSize
                            source: "LogoMain.svg"
                            sourceSize: Qt.size(2 * WelcomeMetrics.logoSize, 2 * WelcomeMetrics.logoSize) // qmllint disable type
                            fillMode: Image.PreserveAspectFit
                            Accessible.ignored: true
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Fenlark")
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
                        }
                    }
                }

                Column {
                    width: parent.width - parent.leftPadding - parent.rightPadding
                    spacing: WelcomeMetrics.textBlockSpacing

                    Text {
                        objectName: "welcome-title"
                        width: parent.width
                        text: qsTr("Feel more in control of your money.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font: Theme.tracked(Theme.displayFont(Theme.Title, Font.Bold), WelcomeMetrics.titleTracking)
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Text {
                        width: parent.width
                        text: qsTr("See your accounts, plan your spending, and know what’s coming next.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Body)
                    }
                }
            }

            WelcomePreviewCarousel {
                objectName: "welcome-carousel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(WelcomeMetrics.carouselMaxWidth, content.width)
                isActive: _private.model.carouselActive
                isAnimating: _private.model.carouselAnimating
                voiceOverEnabled: view.voiceOverEnabled
                reduceMotion: view.reduceMotion
                accessibilityTextSize: view.accessibilityTextSize
            }
        }
    }

    // Pinned to the bottom; the scrolling part ends above it.
    Rectangle {
        id: actionArea

        objectName: "welcome-action-area"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: actions.implicitHeight + 2 * WelcomeMetrics.actionPaddingV
        color: Qt.alpha(Theme.brand.canvas, WelcomeMetrics.actionBackgroundOpacity)

        Item {
            id: actions

            anchors.horizontalCenter: parent.horizontalCenter
            y: WelcomeMetrics.actionPaddingV
            width: Math.min(WelcomeMetrics.actionMaxWidth, actionArea.width - 2 * WelcomeMetrics.actionPaddingH)
            implicitHeight: _private.model.showsActions ? buttons.implicitHeight : preparing.implicitHeight

            Item {
                id: preparing

                objectName: "welcome-preparing"
                visible: !_private.model.showsActions
                width: parent.width
                implicitHeight: Math.max(WelcomeMetrics.preparingMinHeight, preparingStack.implicitHeight)

                Column {
                    id: preparingStack

                    anchors.centerIn: parent
                    spacing: WelcomeMetrics.preparingSpacing

                    KitSpinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: preparing.visible
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Preparing secure sign in")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Caption)
                    }
                }
            }

            Column {
                id: buttons

                visible: _private.model.showsActions
                width: parent.width
                spacing: WelcomeMetrics.actionSpacing

                WelcomeNoticeRow {
                    objectName: "welcome-offline-notice"
                    width: parent.width
                    visible: view.offlineNotice.length > 0
                    symbol: "wifi-off"
                    text: view.offlineNotice
                    tint: Theme.warning
                }

                WelcomeNoticeRow {
                    objectName: "welcome-keyring-notice"
                    width: parent.width
                    visible: view.keyringNotice.length > 0
                    symbol: "key-round"
                    text: view.keyringNotice
                    tint: Theme.textSecondary
                }

                T.AbstractButton {
                    id: createButton

                    objectName: "welcome-create-account"
                    width: parent.width
                    text: qsTr("Create an account")
                    topPadding: WelcomeMetrics.createPaddingV
                    bottomPadding: WelcomeMetrics.createPaddingV
                    // The label stays centred in the full width.
                    leftPadding: Math.max(0, (width - implicitContentWidth) / 2)
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    opacity: pressed ? WelcomeMetrics.pressedOpacity : 1
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: view.authModeRequested(AuthSheetMode.SignUp)

                    background: Rectangle {
                        radius: WelcomeMetrics.createRadius
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: WelcomeMetrics.createGradientLeading }
                            GradientStop { position: 1; color: WelcomeMetrics.createGradientTrailing }
                        }
                    }

                    FontMetrics {
                        id: createMetrics

                        font: Theme.textFont(Theme.Headline)
                    }

                    contentItem: Row {
                        spacing: WelcomeMetrics.createLabelSpacing

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: createButton.text
                            textFormat: Text.PlainText
                            color: WelcomeMetrics.createLabel
                            font: createMetrics.font
                        }

                        KitSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow-right"
                            size: createMetrics.ascent * WelcomeMetrics.symbolScale
                            tint: WelcomeMetrics.createLabel
                        }
                    }
                }

                T.AbstractButton {
                    id: signInButton

                    objectName: "welcome-sign-in"
                    width: parent.width
                    text: qsTr("Already have an account? ") + qsTr("Sign in")
                    leftPadding: Math.max(0, (width - implicitContentWidth) / 2)
                    topPadding: Math.max(0, (height - implicitContentHeight) / 2)
                    implicitHeight: Math.max(WelcomeMetrics.signInMinHeight, implicitContentHeight)
                    opacity: pressed ? WelcomeMetrics.pressedOpacity : 1
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: view.authModeRequested(AuthSheetMode.SignIn)

                    contentItem: Row {
                        Text {
                            text: qsTr("Already have an account? ")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Subheadline)
                        }

                        Text {
                            text: qsTr("Sign in")
                            textFormat: Text.PlainText
                            color: Theme.accentText
                            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                        }
                    }
                }

                Text {
                    objectName: "welcome-note"
                    width: parent.width
                    text: qsTr("You sign in here, in this window, with your e-mail address and password.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }
        }
    }
}
