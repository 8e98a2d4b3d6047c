#pragma once

#include "ui/page/SectionValue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace fenlark::ui {

// A section of a page or form model: a CONSTANT sub-object whose values are one Q_GADGET, read in
// QML as `section.values.title`. It says `changed` only when a value differs, so a change wakes
// only the bindings of the section it touched.
class SectionObject : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

// The values of a section and their setter. A section derives from SectionObject first and from
// this second, so that moc and QML see it as a SectionObject (a template is no type to them); the
// QML type registration reads the base as written, so it is named in full:
//     class Hero : public fenlark::ui::SectionObject, public ui::SectionValues<Hero, HeroValues>
template <typename Self, typename ValuesType>
class SectionValues
{
public:
    using Values = ValuesType;

    const Values &values() const { return m_values; }
    // False (and no signal) when `values` are the ones it has.
    bool set(Values values)
    {
        if (values == m_values)
            return false;
        m_values = std::move(values);
        Q_EMIT static_cast<Self *>(this)->changed();
        return true;
    }

private:
    Values m_values{};
};

} // namespace fenlark::ui

// The QML declarations of a section over ValuesType, after its Q_OBJECT (written out, so that
// lupdate places the section's tr() texts): the values typed for qmllint. ValuesType is the
// gadget's fully qualified name: moc and QML read it as written.
#define FENLARK_SECTION_VALUES(ValuesType)                                                         \
    QML_ELEMENT                                                                                    \
    QML_UNCREATABLE("Made by its page or form model")                                              \
    Q_PROPERTY(ValuesType values READ values NOTIFY changed FINAL)

// A section that has nothing but its values (the build names this macro to automoc, which looks
// for it as it does for Q_OBJECT):
//     FENLARK_SECTION(HeroSection, fenlark::x::HeroValues)
#define FENLARK_SECTION(Name, ValuesType)                                                          \
    class Name                                                                                     \
        : public fenlark::ui::SectionObject                                                        \
        , public fenlark::ui::SectionValues<Name, ValuesType>                                      \
    {                                                                                              \
        Q_OBJECT                                                                                   \
        FENLARK_SECTION_VALUES(ValuesType)                                                         \
                                                                                                   \
    public:                                                                                        \
        using SectionObject::SectionObject;                                                        \
    };
