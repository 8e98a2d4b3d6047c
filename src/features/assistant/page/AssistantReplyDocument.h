#pragma once

#include "features/assistant/page/AssistantReplyContent.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QTextDocument>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

#include <QQuickTextDocument>
class QTextCharFormat;

namespace fenlark::assistant {

// Writes a reply into a read-only TextEdit's document as plain runs with their own formats
// (never markup: household text in a reply stays text), chips as styled links of the reply's
// own scheme, and plays the reveal: each frame restyles only the characters whose opacity
// changed, timed on a monotonic clock so a clock set back cannot stall it.
class AssistantReplyDocument : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QVariant content READ content WRITE setContent NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool reveals READ reveals WRITE setReveals NOTIFY revealsChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor mutedColor READ mutedColor WRITE setMutedColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY styleChanged FINAL)
    Q_PROPERTY(bool isRevealing READ isRevealing NOTIFY revealingChanged FINAL)

public:
    explicit AssistantReplyDocument(QObject *parent = nullptr);
    ~AssistantReplyDocument() override;

    QQuickTextDocument *target() const { return m_target; }
    void setTarget(QQuickTextDocument *target);
    QVariant content() const { return QVariant::fromValue(m_content); }
    void setContent(const QVariant &content);
    bool reveals() const { return m_reveals; }
    void setReveals(bool reveals);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor mutedColor() const { return m_mutedColor; }
    void setMutedColor(const QColor &color);
    QColor accentColor() const { return m_accentColor; }
    void setAccentColor(const QColor &color);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    bool isRevealing() const { return m_front.has_value(); }

    // Writes the reply into `document` (for tests and benchmarks without a window).
    void writeInto(QTextDocument &document);
    // Starts the reveal once; with reduced motion it ends at once.
    Q_INVOKABLE void start(bool reduceMotion);
    // One frame of the reveal; what changed is restyled. False once it is over.
    Q_INVOKABLE bool advance();
    // The same at a given elapsed time, for tests and benchmarks.
    bool advanceTo(double elapsedSeconds);
    // The path of the chip a link names; empty for any other link.
    Q_INVOKABLE QString chipPath(const QString &link) const;
    // The elapsed time of the reveal; none: a monotonic clock.
    void setClock(std::function<double()> elapsedSeconds) { m_clock = std::move(elapsedSeconds); }

Q_SIGNALS:
    void targetChanged();
    void contentChanged();
    void revealsChanged();
    void styleChanged();
    void revealingChanged();
    // The reveal ended (or was never to run).
    void revealed();

private:
    struct Glyph
    {
        int position = 0; // in the document
        int length = 1;
        int chip = -1; // its place in m_chips, or none
        bool dot = false;
        bool inLink = false;
        std::int64_t global = 0;
    };
    struct Marker
    {
        int position = 0;
        int length = 0;
        std::int64_t start = 0; // the item's first character
    };
    struct ChipPlace
    {
        const reply::ChipSpan *span = nullptr;
        std::int64_t runStart = 0;
        int runDocStart = 0;
        const reply::Run *run = nullptr;
        bool linked = false;
    };

    void scheduleWrite();
    void write();
    QTextDocument *document() const;
    void styleRange(QTextDocument &document, std::int64_t from, std::int64_t to, std::optional<std::int64_t> shown);
    void styleMarkers(QTextDocument &document, std::int64_t from, std::int64_t to, std::optional<std::int64_t> shown);
    void linkChips(QTextDocument &document, std::optional<std::int64_t> shown);
    void finish();
    QTextCharFormat formatFor(const Glyph &glyph, double alpha) const;

    QPointer<QQuickTextDocument> m_target;
    QPointer<QTextDocument> m_written;
    AssistantReplyContent m_content;
    bool m_reveals = false;
    bool m_started = false;
    QColor m_textColor = Qt::black;
    QColor m_mutedColor = Qt::darkGray;
    QColor m_accentColor = Qt::blue;
    QFont m_font;
    std::vector<Glyph> m_glyphs; // one per character of the reply, by its global position
    std::vector<Marker> m_markers;
    std::vector<ChipPlace> m_chips;
    std::optional<std::int64_t> m_front;
    std::int64_t m_styledTo = 0;
    QElapsedTimer m_elapsed;
    std::function<double()> m_clock;
    bool m_writePending = false;
};

} // namespace fenlark::assistant
