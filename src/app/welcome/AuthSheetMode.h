#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::app {

namespace AuthSheet {
Q_NAMESPACE
QML_NAMED_ELEMENT(AuthSheetMode)

// The hosted flow the signed-out window asks for. `None` stands for "nothing requested", the
// root view's starting value.
enum class AuthSheetMode { None, SignIn, SignUp };
Q_ENUM_NS(AuthSheetMode)
} // namespace AuthSheet

using AuthSheet::AuthSheetMode;

} // namespace fenlark::app
