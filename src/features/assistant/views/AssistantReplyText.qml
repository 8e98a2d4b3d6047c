pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// One reply of the assistant: paragraphs and lists in a read-only text whose runs the
// document helper writes as plain text, chips as links that open only the reply's own paths,
// and the type-on reveal the first time it is shown.
TextEdit {
    id: text

    required property var content
    property bool reveals: false

    signal revealed()
    signal openChip(string path)

    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.RichText
    font: Theme.textFont(Theme.Body)
    color: Theme.textPrimary
    Accessible.role: Accessible.StaticText
    onLinkActivated: link => {
        const path = writer.chipPath(link)
        if (path.length > 0)
            text.openChip(path)
    }

    AssistantReplyDocument {
        id: writer

        target: text.textDocument
        content: text.content
        reveals: text.reveals
        textColor: Theme.textPrimary
        mutedColor: Theme.textSecondary
        accentColor: Theme.accent
        font: text.font
        onRevealed: text.revealed()
    }

    FrameAnimation {
        running: writer.isRevealing
        onTriggered: writer.advance()
    }

    // After the document is written, which happens once the text has set itself up.
    Timer {
        interval: 0
        running: true
        onTriggered: writer.start(Theme.reduceMotion)
    }
}
