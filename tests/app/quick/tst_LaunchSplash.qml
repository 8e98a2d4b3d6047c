pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

// TestCase itself is invisible, so the views under test live on a visible stage.
Item {
    id: stage

    width: 960
    height: 640

    TestCase {
        id: testCase

        name: "LaunchSplash"
        when: windowShown

        Component {
            id: splashComponent

            LaunchSplashView {
                width: 960
                height: 640
            }
        }

        function test_badgeByChannel_data() {
            return [
                { tag: "production", channel: "production", badge: false },
                { tag: "beta", channel: "beta", badge: true },
                { tag: "dev", channel: "dev", badge: true },
            ];
        }

        function test_badgeByChannel(data) {
            const splash = createTemporaryObject(splashComponent, stage, { channel: data.channel });
            compare(findChild(splash, "launch-splash-badge").visible, data.badge);
        }
    }
}
