#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::auth {
struct AuthFailure;
}

namespace fenlark::app {

// What the sign-in sheet says about its entries: every required one left empty, or where the
// service's answer belongs — under the entry it concerns, or under the whole form when it
// concerns none (only a network failure speaks of the connection). The sheet draws the texts
// and moves the focus where it is asked to. Main thread only.
class HostedSignInForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hosted sign-in makes its form.")
    Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY problemChanged FINAL)
    Q_PROPERTY(QString lastNameError READ lastNameError NOTIFY problemChanged FINAL)
    Q_PROPERTY(QString emailError READ emailError NOTIFY problemChanged FINAL)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY problemChanged FINAL)
    Q_PROPERTY(QString formError READ formError NOTIFY problemChanged FINAL)

public:
    enum class Field { None, FirstName, LastName, Email, Password };
    Q_ENUM(Field)
    // The most characters a name entry holds: as many as the service keeps.
    enum class Limit { NameLength = 100 };
    Q_ENUM(Limit)

    struct Entries
    {
        QString firstName;
        QString lastName;
        QString email;
        QString password;
    };

    struct Problem
    {
        Field field = Field::None; // None: the form as a whole
        QString sentence;
        bool operator==(const Problem &) const = default;
    };

    using QObject::QObject;

    // Every entry the person must fill in and has not, in the form's order, with what to say
    // under each.
    static std::vector<Problem> missingEntries(bool signUp, const Entries &entries);
    // Where the service's answer to a submission belongs, and its sentence.
    static Problem placeFailure(const auth::AuthFailure &failure);
    // Where the typing starts: the first empty entry, else the first one.
    static Field firstEmptyField(bool signUp, const Entries &entries);

    QString firstNameError() const { return sentenceFor(Field::FirstName); }
    QString lastNameError() const { return sentenceFor(Field::LastName); }
    QString emailError() const { return sentenceFor(Field::Email); }
    QString passwordError() const { return sentenceFor(Field::Password); }
    QString formError() const { return sentenceFor(Field::None); }
    // The first thing the form says, if any.
    std::optional<Problem> problem() const;

    // The form as it opens: nothing to say yet, the focus where typing begins.
    void reset(bool signUp);
    // Sent: the old answer goes while the new one is awaited.
    void clearProblem();
    // Before sending: false, with every missing entry shown and the first focused, when one is
    // missing.
    bool check(bool signUp, const Entries &entries);
    // The person typed in an entry: what was said under it goes.
    Q_INVOKABLE void entryEdited(fenlark::app::HostedSignInForm::Field field);
    void showFailure(const auth::AuthFailure &failure);

Q_SIGNALS:
    void problemChanged();
    // The sheet moves the keyboard focus to this entry.
    void focusRequested(fenlark::app::HostedSignInForm::Field field);

private:
    QString sentenceFor(Field field) const;
    void setProblems(std::vector<Problem> problems);

    std::vector<Problem> m_problems;
};

} // namespace fenlark::app
