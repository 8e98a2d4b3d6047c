pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// Lays a page's toast over it, in the bottom-trailing corner, and keeps the shared toast record
// told whether this view shows one. Each toast gets a card of its own, so a replaced toast's
// card leaves while the new one enters.
Item {
    id: root

    required property SettingsToaster toaster
    required property ToastActivity activity

    QtObject {
        id: _private

        readonly property real padding: 12
        property SettingsToastCard card: null

        function present(): void {
            if (card && card.toastKey === root.toaster.toastKey)
                return;
            if (card)
                card.leave();
            card = null;
            if (!root.toaster.hasToast)
                return;
            card = cardComponent.createObject(root, {
                toastKey: root.toaster.toastKey,
                title: root.toaster.title,
                description: root.toaster.description,
                hasDescription: root.toaster.hasDescription,
                destructive: root.toaster.destructive,
                iconName: root.toaster.iconName
            });
        }
    }

    ToastPresence {
        activity: root.activity
        showing: root.toaster.hasToast
    }

    Component {
        id: cardComponent

        SettingsToastCard {
            objectName: "settings-toast"
            x: root.width - width - _private.padding
            y: root.height - height - _private.padding
            onCloseRequested: root.toaster.close()
        }
    }

    Connections {
        target: root.toaster

        function onCurrentChanged(): void {
            _private.present();
        }
    }

    Component.onCompleted: _private.present()
}
