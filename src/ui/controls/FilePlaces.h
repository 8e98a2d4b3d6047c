#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// Where the app's file dialogs start, for the dialogs to bind to: an open dialog in the home
// folder, a save in the documents folder when it exists, else at home.
class FilePlaces : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl homeFolder READ homeFolder CONSTANT FINAL)
    Q_PROPERTY(QUrl saveFolder READ saveFolder CONSTANT FINAL)

public:
    using QObject::QObject;

    static QUrl homeFolder();
    static QUrl saveFolder();
};

} // namespace fenlark::ui
