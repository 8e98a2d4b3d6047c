#pragma once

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

// The values and their setter. A section derives from it and declares only its property:
//     class HeroSection : public ui::Section<HeroValues>
//     {
//         Q_OBJECT
//         QML_ELEMENT
//         QML_UNCREATABLE("...")
//         Q_PROPERTY(fenlark::x::HeroValues values READ values NOTIFY changed FINAL)
//     public:
//         using Section::Section;
//     };
template <typename Values>
class Section : public SectionObject
{
public:
    using SectionObject::SectionObject;

    const Values &values() const { return m_values; }
    // False (and no signal) when `values` are the ones it has.
    bool set(Values values)
    {
        if (values == m_values)
            return false;
        m_values = std::move(values);
        Q_EMIT changed();
        return true;
    }

private:
    Values m_values{};
};

} // namespace fenlark::ui
