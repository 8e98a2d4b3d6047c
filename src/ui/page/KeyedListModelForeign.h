#pragma once

#include "platform/listmodel/KeyedListModel.h"

#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// The one list model, named in Fenlark.Ui for the views that take a list as a property.
struct KeyedListModelForeign
{
    Q_GADGET
    QML_FOREIGN(fenlark::listmodel::KeyedListModel)
    QML_NAMED_ELEMENT(KeyedListModel)
    QML_UNCREATABLE("Pages and stores make their lists.")
};

} // namespace fenlark::ui
