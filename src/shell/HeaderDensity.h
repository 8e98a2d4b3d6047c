#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// How roomy the page's header actions may be. The header offers the actions in the three
// densities and keeps the first that fits beside the title; views inside the actions read it to
// lay themselves out (a view that ignores it only shrinks in the tight variant).
class HeaderDensity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Density { Regular, Compact, Tight };
    Q_ENUM(Density)

    using QObject::QObject;

    // Space left for adapting actions in a header row of `rowWidth`: the title keeps its ideal
    // width, then the gaps (12 between items, a spacer of at least 12) and the trailing buttons;
    // in whole points.
    Q_INVOKABLE static qreal availableForActions(qreal rowWidth, qreal backWidth, qreal titleWidth,
                                                 qreal trailingWidth);
    // The first density whose ideal width fits; tight when neither regular nor compact does.
    Q_INVOKABLE static fenlark::shell::HeaderDensity::Density fitting(qreal available, qreal regularWidth,
                                                                         qreal compactWidth);
};

} // namespace fenlark::shell
