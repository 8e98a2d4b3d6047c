#pragma once

#include <QtCore/qobjectdefs.h>

// One field of a section's values (a Q_GADGET), stated once: the member and the property QML
// reads it by. Type is written in full (moc and QML read it as written); the member starts
// value-initialised (empty, zero, false, an enum's first value), or at `init`:
//     FENLARK_VALUE(QString, title);
//     FENLARK_VALUE_OR(bool, canToggle, true);
#define FENLARK_VALUE_OR(Type, name, init)                                                         \
    Q_PROPERTY(Type name MEMBER name)                                                              \
                                                                                                   \
public:                                                                                            \
    Type name = init

#define FENLARK_VALUE(Type, name) FENLARK_VALUE_OR(Type, name, {})
