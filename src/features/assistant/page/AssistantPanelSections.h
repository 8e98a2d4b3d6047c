#pragma once

#include "features/assistant/page/AssistantPanelKinds.h"
#include "ui/page/SectionObject.h"

#include <QString>
#include <QStringList>

namespace fenlark::assistant {

struct AssistantPanelHeaderValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(bool, showsControls);
    FENLARK_VALUE(bool, showsBack);
    FENLARK_VALUE(bool, otherUnread);
    FENLARK_VALUE(QString, historyTooltip);
    FENLARK_VALUE(bool, threadActionsEnabled);
    FENLARK_VALUE(QString, errorMessage);
    FENLARK_VALUE(bool, confirmingDelete);
    bool operator==(const AssistantPanelHeaderValues &) const = default;
};

// The header: the title, the history button with its dot, the options menu, and the alert of
// the store's last failure.
FENLARK_SECTION(AssistantPanelHeader, fenlark::assistant::AssistantPanelHeaderValues)

struct AssistantPanelBodyValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(fenlark::assistant::assistantpanel::Content, content);
    FENLARK_VALUE(fenlark::assistant::assistantpanel::Subview, subview);
    FENLARK_VALUE(QString, noticeTitle);
    FENLARK_VALUE(QString, noticeMessage);
    FENLARK_VALUE(bool, canApplyChanges);
    bool operator==(const AssistantPanelBodyValues &) const = default;
};

// What the body shows for the status, and which sub-view covers the conversation.
FENLARK_SECTION(AssistantPanelBody, fenlark::assistant::AssistantPanelBodyValues)

struct AssistantTranscriptValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, showsEmptyState);
    FENLARK_VALUE(QString, emptyHeading);
    FENLARK_VALUE(QStringList, starters);
    FENLARK_VALUE(bool, startersEnabled);
    FENLARK_VALUE(bool, showsPendingBubble);
    FENLARK_VALUE(QString, pendingText);
    FENLARK_VALUE(fenlark::assistant::assistantpanel::LiveRow, liveRow);
    FENLARK_VALUE(QStringList, liveSteps);
    FENLARK_VALUE(QString, liveLine);
    FENLARK_VALUE(bool, showsSlowNote);
    FENLARK_VALUE(QString, slowNote);
    // Changes when rows come or go; scrolling follows it.
    FENLARK_VALUE(QString, key);
    // The reply to bring to the top, or empty for the bottom.
    FENLARK_VALUE(QString, scrollTarget);
    FENLARK_VALUE(bool, followsBottom);
    bool operator==(const AssistantTranscriptValues &) const = default;
};

// The transcript around its rows: the empty state, the pending bubble, the live row, the slow
// note and where it scrolls.
FENLARK_SECTION(AssistantTranscript, fenlark::assistant::AssistantTranscriptValues)

struct AssistantComposerValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, draft);
    FENLARK_VALUE(QString, notice);
    FENLARK_VALUE(bool, canSend);
    FENLARK_VALUE(bool, fieldEnabled);
    FENLARK_VALUE(bool, showsFocusChip);
    FENLARK_VALUE(QString, focusLabel);
    // The spoken label of the chip's remove button.
    FENLARK_VALUE(QString, focusRemoveLabel);
    FENLARK_VALUE(QString, placeholder);
    FENLARK_VALUE(QString, disclaimer);
    bool operator==(const AssistantComposerValues &) const = default;
};

// The field, its one notice, the focus chip and the disclaimer.
FENLARK_SECTION(AssistantComposer, fenlark::assistant::AssistantComposerValues)

} // namespace fenlark::assistant
