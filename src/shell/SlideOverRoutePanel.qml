pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// A presenter's route as a panel filling this item: the view the window registered for the
// route's kind, made on this presenter with the window's services for it, or the stand-in where
// the window has no such view (or no shell is given). Made once per route, so that another route
// gets a panel of its own.
Item {
    id: host

    required property SlideOverPresenter presenter
    property AuthenticatedShell shell: null
    // The made panel may ask to close what holds it (the transaction editor's assistant button).
    property bool passesOuterClose: false

    readonly property var panelView: {
        const given = host.shell ? host.shell.panelUrls[host.presenter.routeKind] ?? null : null;
        return typeof given === "string" ? Qt.createComponent(given) : given;
    }

    // The stand-in's close button.
    signal closeRequested()
    signal outerCloseRequested()

    Component.onCompleted: {
        if (host.panelView === null)
            return;
        const made = host.panelView.createObject(host, Object.assign({
            shell: host.shell,
            presenter: host.presenter,
            width: Qt.binding(() => host.width),
            height: Qt.binding(() => host.height)
        }, host.shell.panelServices(host.presenter.routeKind)));
        if (host.passesOuterClose && made && "closesOuter" in made) {
            made.closesOuter = true;
            made.outerCloseRequested.connect(host.outerCloseRequested);
        }
    }

    PlaceholderPanel {
        anchors.fill: parent
        visible: host.panelView === null
        title: host.presenter.routeTitle
        onCloseRequested: host.closeRequested()
    }
}
