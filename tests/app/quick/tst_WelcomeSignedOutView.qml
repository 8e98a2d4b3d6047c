pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

// TestCase itself is invisible, so the view under test lives on a visible stage.
Item {
    id: stage

    width: 1280
    height: 820

    TestCase {
        id: testCase

        name: "WelcomeSignedOutView"
        when: windowShown

        Component {
            id: viewComponent

            SignedOutView {
                anchors.fill: parent
                clerkLoaded: true
                presentedAuthMode: AuthSheetMode.None
                sceneActive: true
                reduceMotion: false
            }
        }

        Component {
            id: sizedViewComponent

            SignedOutView {
                width: 960
                height: 420
                clerkLoaded: true
                presentedAuthMode: AuthSheetMode.None
            }
        }

        Component {
            id: spyComponent

            SignalSpy {
                signalName: "authModeRequested"
            }
        }

        function makeView(properties: var): SignedOutView {
            const view = createTemporaryObject(viewComponent, stage, properties);
            verify(view);
            return view;
        }

        function test_preparingUntilTheClientHasLoaded(): void {
            const view = makeView({ clerkLoaded: false });
            const preparing = findChild(view, "welcome-preparing");
            const create = findChild(view, "welcome-create-account");
            verify(preparing.visible);
            verify(preparing.height >= 110);
            verify(!create.visible);
            verify(!findChild(view, "welcome-sign-in").visible);

            view.clerkLoaded = true;
            verify(!preparing.visible);
            verify(create.visible);
            // The note says what this build's sign-in does: its own e-mail sheet, no browser.
            const note = findChild(view, "welcome-note");
            verify(note.visible);
            verify(note.text.indexOf("e-mail") >= 0, note.text);
            verify(!/browser|Apple/.test(note.text), note.text);
        }

        function test_buttonsOnlyRequestAMode(): void {
            const view = makeView({});
            const spy = createTemporaryObject(spyComponent, testCase, { target: view });
            mouseClick(findChild(view, "welcome-create-account"));
            mouseClick(findChild(view, "welcome-sign-in"));
            compare(spy.count, 2);
            compare(spy.signalArguments[0][0], AuthSheetMode.SignUp);
            compare(spy.signalArguments[1][0], AuthSheetMode.SignIn);
            // The page keeps no mode of its own: what it shows is what the root view passes.
            compare(view.presentedAuthMode, AuthSheetMode.None);
        }

        function test_carouselRunsOnlyInAnActiveWindowWithNoFlowRequested_data() {
            return [
                { tag: "active", sceneActive: true, mode: AuthSheetMode.None, reduceMotion: false, active: true, animating: true },
                { tag: "reduce motion", sceneActive: true, mode: AuthSheetMode.None, reduceMotion: true, active: true, animating: false },
                { tag: "background", sceneActive: false, mode: AuthSheetMode.None, reduceMotion: false, active: false, animating: false },
                { tag: "sign-up requested", sceneActive: true, mode: AuthSheetMode.SignUp, reduceMotion: false, active: false, animating: false },
            ];
        }

        function test_carouselRunsOnlyInAnActiveWindowWithNoFlowRequested(data: var): void {
            const view = makeView({ sceneActive: data.sceneActive, presentedAuthMode: data.mode, reduceMotion: data.reduceMotion });
            const carousel = findChild(view, "welcome-carousel");
            compare(carousel.isActive, data.active);
            compare(carousel.isAnimating, data.animating);
        }

        function test_widthsAreCapped_data() {
            return [
                { tag: "regular text", accessible: false, header: 480 },
                { tag: "accessibility text size", accessible: true, header: 560 },
            ];
        }

        function test_widthsAreCapped(data: var): void {
            const view = makeView({ accessibilityTextSize: data.accessible });
            compare(findChild(view, "welcome-header").width, data.header);
            compare(findChild(view, "welcome-carousel").width, 560);
            compare(findChild(view, "welcome-create-account").width, 424);
            compare(findChild(view, "welcome-create-account").Accessible.name, "Create an account");
            compare(findChild(view, "welcome-sign-in").Accessible.name, "Already have an account? Sign in");
            verify(findChild(view, "welcome-sign-in").height >= 44);
        }

        function test_actionsStayPinnedWhileTheRestScrolls(): void {
            const view = createTemporaryObject(sizedViewComponent, stage);
            const scroller = findChild(view, "welcome-scroll");
            const actions = findChild(view, "welcome-action-area");
            waitForRendering(view);
            compare(actions.y + actions.height, view.height);
            compare(scroller.y + scroller.height, actions.y);
            verify(scroller.contentHeight > scroller.height);
            compare(scroller.boundsBehavior, Flickable.DragAndOvershootBounds);

            view.height = 2000; // everything fits: nothing to scroll and no bounce
            waitForRendering(view);
            compare(scroller.contentHeight, scroller.height);
            compare(scroller.boundsBehavior, Flickable.StopAtBounds);
        }
    }
}
