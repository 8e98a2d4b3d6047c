pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings of the settings page, so that its views carry no numbers of their own.
QtObject {
    readonly property real pagePaddingH: 24
    readonly property real pagePaddingTop: 16
    readonly property real pagePaddingBottom: 72
    readonly property real pageMaxWidth: 1200
    readonly property real contentMaxWidth: 760
    readonly property real navContentSpacing: 48
    readonly property real narrowSpacing: 20
    readonly property real navStickyTop: 8
    readonly property real bannerBottomSpacing: 20
    readonly property real headerBottomSpacing: 8
    readonly property real backLinkBottomSpacing: 8
    readonly property real placeholderTopSpacing: 40
    readonly property real placeholderTextSize: 15
    readonly property int panelWidth: 520
    // the tags category
    readonly property real addTagMinWidth: 112
    readonly property real tagDotSize: 10
    readonly property real tagDotFrameWidth: 20
    readonly property real tagDotFrameHeight: 36
    // the household category
    readonly property real switcherMaxWidth: 448
    readonly property real switcherMinHeight: 40
    readonly property real switcherPaddingH: 12
    readonly property real switcherPaddingV: 8
    readonly property real switcherRadius: 8
    readonly property real switcherMarkSize: 24
    readonly property real switcherNameSize: 14
    readonly property real roleLabelSize: 13
    readonly property real roleLabelHeight: 36
    readonly property real inviteRoleWidth: 150
    // The new content rises this far while it fades in.
    readonly property real contentEnterRise: 6
    readonly property int contentEnterDuration: 180
    // The deletion banner.
    readonly property real bannerSpacing: 12
    readonly property real bannerTextSpacing: 3
    readonly property real bannerBottomPadding: 16
    readonly property real bannerTitleSize: 15
    readonly property real bannerMessageSize: 13
    // The back link over a sub-page.
    readonly property real backLinkSpacing: 6
    readonly property real backLinkTextSize: 13
    readonly property real backLinkIconSize: 14
    readonly property real backLinkPaddingV: 4
    // The account category's profile card.
    readonly property real profileCardTopSpacing: 16
    readonly property real profileCardSpacing: 16
    readonly property int avatarSize: 64
    readonly property real avatarCameraSize: 20
    readonly property real avatarHoverOpacity: 0.55
    readonly property real displayNameSize: 22
    readonly property real emailSize: 14
    readonly property real heroLabelTopSpacing: 8
    // A member's picture in the household's list.
    readonly property int memberAvatarSize: 36
    // The profile sheet.
    readonly property real profileSheetWidth: 420
    readonly property real profileSheetPadding: 24
    readonly property real profileSheetSpacing: 14
    // The password sheet: a field and what is wrong with it.
    readonly property real passwordErrorSpacing: 4
    // The version text of the access category.
    readonly property real versionTextSize: 13.5
    // The notification sections' loading row and the quiet hours' pickers.
    readonly property real loadingRowSpacing: 8
    readonly property real loadingRowPadding: 12
    readonly property real hourPickerWidth: 128
    // The assistant's memory section and its introduction pages.
    readonly property real memoryDescriptionBottom: 4
    readonly property real memoryLoadingHeight: 52
    readonly property real memoryActionTextSize: 13
    readonly property real memoryActionPaddingH: 10
    readonly property real memoryActionPaddingV: 4
    readonly property real introPagePadding: 6
    readonly property real introPageSpacing: 12
    readonly property real introTitleTop: 7
    readonly property real introLineSpacing: 6
    readonly property real introBulletSpacing: 8
    readonly property real introLineHeight: 19
    readonly property real introRuleTop: 16
}
