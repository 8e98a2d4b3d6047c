pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.Tips

// TestCase itself is invisible, so the views under test live on a visible stage.
Item {
    id: stage

    width: 480
    height: 200

    TestCase {
        id: testCase

        name: "PremiumTip"
        when: windowShown

        Component {
            id: pagerTip

            MonthlySpendingPagerTipView {
                width: 420
            }
        }

        Component {
            id: plainTip

            PremiumTipView {
                width: 420
                tipId: "PlainTipForTests"
                title: "Only a title"
            }
        }

        function test_pagerTipTextsAndDismissal(): void {
            const tip = createTemporaryObject(pagerTip, stage);
            verify(tip.visible);
            compare(tip.title, "Explore past months");
            compare(tip.message, "The chart scrolls sideways \u2014 drag across it, or tap a bar to jump to that month's activity.");
            const dismiss = findChild(tip, "premium-tip-dismiss");
            compare(dismiss.Accessible.name, "Dismiss tip");
            mouseClick(dismiss);
            verify(!tip.visible);
            // A new view of the same tip stays hidden: the dismissal is remembered.
            verify(!createTemporaryObject(pagerTip, stage).visible);
        }

        Component {
            id: hiddenHost

            Item {
                visible: false

                PremiumTipView {
                    width: 420
                    tipId: "HostedTipForTests"
                    title: "In a host"
                }
            }
        }

        // A host that waits to show the tip until it knows the tip shows cannot read `visible`,
        // which is false under a hidden host; the tip's height tells.
        function test_aHiddenHostCanTellTheTipShows(): void {
            const host = createTemporaryObject(hiddenHost, stage);
            const tip = host.children[0];
            verify(!tip.visible);
            verify(tip.implicitHeight > 0);
            Tips.dismiss("HostedTipForTests");
            compare(tip.implicitHeight, 0);
        }

        function test_tipWithoutImageOrMessage(): void {
            const tip = createTemporaryObject(plainTip, stage);
            verify(tip.visible);
            compare(tip.image, "");
            compare(tip.message, "");
        }
    }
}
