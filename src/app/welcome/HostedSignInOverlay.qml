pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.App

// What the hosted sign-in driver shows over the window: the stand-in's sign-in or sign-up sheet
// while a flow runs, and the failure alert. The root view places it over all its content.
Item {
    id: overlay

    required property HostedSignInModifier driver
    required property StandInHostedAuthentication hostedSignIn

    HostedSignInSheet {
        anchors.fill: parent
        presented: overlay.hostedSignIn.presented
        busy: overlay.hostedSignIn.busy
        signUp: overlay.hostedSignIn.signUp
        form: overlay.hostedSignIn.form
        onSubmitted: (email, password, firstName, lastName) => overlay.hostedSignIn.submit(email, password, firstName, lastName)
        onClosed: overlay.hostedSignIn.close()
    }

    SignInFailureAlert {
        anchors.fill: parent
        shown: overlay.driver.showsFailure
        message: overlay.driver.failureMessage
        onDismissed: overlay.driver.dismissFailure()
    }
}
