pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Shell
import Fenlark.Ui

// A dropdown opened over a shown side panel: one Escape closes only the topmost of them.
Item {
    id: root

    width: 640
    height: 480

    TestCase {
        id: testCase

        name: "EscapeOverPanel"
        when: windowShown

        Component {
            id: hostComponent

            Item {
                id: host

                property int panelCloses: 0
                property alias trigger: trigger

                width: 640
                height: 480

                EscapeStack {
                    id: stack
                }

                EscapeHandler {
                    stack: stack
                    onEscaped: host.panelCloses += 1
                }

                WebMenu {
                    id: trigger

                    x: 400
                    y: 40
                    width: 120
                    height: 32

                    content: Component {
                        MenuItemRow {
                            text: "Alpha"
                        }
                    }

                    Rectangle {
                        width: 120
                        height: 32
                        color: "grey"
                    }
                }
            }
        }

        function cleanup(): void {
            DropdownPresenter.dismiss();
        }

        function test_oneEscapeClosesOnlyTheDropdown(): void {
            const host = createTemporaryObject(hostComponent, root);
            verify(host);
            mouseClick(host.trigger);
            tryVerify(() => host.trigger.isOpen);
            keyClick(Qt.Key_Escape);
            verify(!host.trigger.isOpen);
            compare(host.panelCloses, 0);
            keyClick(Qt.Key_Escape);
            compare(host.panelCloses, 1);
        }
    }
}
