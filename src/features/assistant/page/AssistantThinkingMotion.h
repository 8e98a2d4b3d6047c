#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::assistant {

// One dot of the thinking indicator as it is drawn at the shared time.
struct AssistantThinkingDot
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double size MEMBER size CONSTANT FINAL)
    Q_PROPERTY(double scale MEMBER scale CONSTANT FINAL)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT FINAL)
    Q_PROPERTY(double x MEMBER x CONSTANT FINAL)
    Q_PROPERTY(double y MEMBER y CONSTANT FINAL)

public:
    double size = 0;
    double scale = 1;
    double opacity = 1;
    double x = 0;
    double y = 0;
};

// What the thinking indicators draw at `seconds` of the clock they share: the four dots and where
// the highlight band of the text starts.
class AssistantThinkingMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double seconds READ seconds WRITE setSeconds NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed FINAL)
    Q_PROPERTY(double shimmerStart READ shimmerStart NOTIFY changed FINAL)
    // Where the shared clock wraps, in seconds: every dot is back where it was.
    Q_PROPERTY(double cycle READ cycle CONSTANT FINAL)

public:
    using QObject::QObject;

    double seconds() const { return m_seconds; }
    void setSeconds(double seconds);
    QVariantList dots() const;
    double shimmerStart() const;
    double cycle() const;

Q_SIGNALS:
    void changed();

private:
    double m_seconds = 0;
};

} // namespace fenlark::assistant
