pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Household

// The household gate's screens in the signed-in world: until the gate has opened the household,
// and while the account is blocked. The root view loads it by address, so that these views (and
// the controls they use) are compiled when someone signs in, not before the welcome screen's
// first frame.
HouseholdGateView {
    id: gateView

    // The gate; null while it is being taken down.
    property HouseholdAccessGate gate: null

    title: gateView.gate?.title ?? ""
    symbol: gateView.gate?.symbol ?? ""
    blocked: gateView.gate?.screen === HouseholdAccessGate.Blocked
    isWorking: gateView.gate?.isWorking ?? false
    errorMessage: gateView.gate?.errorMessage ?? ""
    invitations: gateView.gate?.invitations ?? []
    contactUrl: gateView.gate?.contactUrl ?? ""
    onRetryRequested: gateView.gate?.load()
    onAcceptRequested: (invitationId) => gateView.gate?.accept(invitationId)
    onSignOutRequested: gateView.gate?.signOut()
}
