#pragma once

#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactionforms {

struct NoteTagsSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isExpanded);
    FENLARK_VALUE(QString, note);
    FENLARK_VALUE(QVariantList, tagChips);
    bool operator==(const NoteTagsSectionValues &) const = default;
};

// The note-and-tags group of both transaction forms: expanded or not, the note, and one chip
// per chosen tag ({id, name, color}). Main thread only.
FENLARK_SECTION(NoteTagsSection, fenlark::transactionforms::NoteTagsSectionValues)

} // namespace fenlark::transactionforms
