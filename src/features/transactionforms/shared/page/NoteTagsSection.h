#pragma once

#include "features/transactionforms/shared/page/SectionValues.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactionforms {

// The note-and-tags group of both transaction forms: expanded or not, the note, and one chip
// per chosen tag ({id, name, color}). Main thread only.
class NoteTagsSection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of a transaction form")
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList tagChips READ tagChips NOTIFY changed FINAL)

public:
    struct Values
    {
        bool isExpanded = false;
        QString note;
        QVariantList tagChips;
        bool operator==(const Values &) const = default;
    };

    using QObject::QObject;
    void set(Values values) { assignValues(m_values, std::move(values), this, &NoteTagsSection::changed); }
    const Values &values() const { return m_values; }

    bool isExpanded() const { return m_values.isExpanded; }
    QString note() const { return m_values.note; }
    QVariantList tagChips() const { return m_values.tagChips; }

Q_SIGNALS:
    void changed();

private:
    Values m_values;
};

} // namespace fenlark::transactionforms
