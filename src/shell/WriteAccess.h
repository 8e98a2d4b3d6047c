#pragma once

#include <QObject>

namespace fenlark::shell {

// What the window shell reads of the signed-in member's rights: whether the household may only be
// looked at, for the banner that says so. A feature provides it through the registry
// (`provide<WriteAccess>()`); the backend still refuses every write it should.
class WriteAccess : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isReadOnly() const = 0;

Q_SIGNALS:
    void isReadOnlyChanged();
};

} // namespace fenlark::shell
