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

        function test_tipWithoutImageOrMessage(): void {
            const tip = createTemporaryObject(plainTip, stage);
            verify(tip.visible);
            compare(tip.image, "");
            compare(tip.message, "");
        }
    }
}
