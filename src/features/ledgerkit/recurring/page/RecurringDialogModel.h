#pragma once

#include "features/ledgerkit/recurring/page/RecurringDialogButtons.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace fenlark::recurring {

// What the sheet shows.
struct RecurringDialogValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, accessibilityId);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, message);
    FENLARK_VALUE(qreal, dialogWidth);
    // Keeps room beside the title for the close button, shown or not.
    FENLARK_VALUE(bool, showsClose);
    // The close button itself: asked for and given an action.
    FENLARK_VALUE(bool, hasCloseButton);
    bool operator==(const RecurringDialogValues &) const = default;
};

// One modal confirmation of the recurring page (and of the review inbox): what the caller put in
// it, and the caller's actions, which the dialog runs but never decides. It never closes itself:
// the caller hides it. A click runs its action on the next turn of the event loop, so an action
// that hides the dialog never takes the sheet down under its own click. Main thread only.
class RecurringDialogModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<RecurringDialogModel, RecurringDialogValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::recurring::RecurringDialogValues)
    // Apart from the values: the sheet is made anew when these change, not when its texts do.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged FINAL)
    // The sheet's identity: a new key while open is a new sheet.
    Q_PROPERTY(QString key READ key NOTIFY openChanged FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringDialogButtons *buttons READ buttons CONSTANT FINAL)

public:
    struct Content
    {
        QString key;
        QString accessibilityId;
        QString title;
        QString message;
        qreal width = 0;
        bool showsClose = false;
        std::function<void()> onClose;
        std::vector<RecurringDialogButtons::Spec> buttons;
    };

    explicit RecurringDialogModel(QObject *parent = nullptr);
    ~RecurringDialogModel() override;

    // Opens the dialog, or updates it in place when it is open with the same key.
    void show(Content content);
    void hide();

    bool isOpen() const { return m_open; }
    QString key() const { return m_open ? m_content.key : QString(); }
    RecurringDialogButtons *buttons() const { return m_buttons; }

    // A click on the button of the row; nothing while it is disabled.
    Q_INVOKABLE void press(int row);
    // A click on the close button.
    Q_INVOKABLE void close();
    // Escape: the cancel-style button while it is enabled, and the close button when shown.
    Q_INVOKABLE void escape();

Q_SIGNALS:
    void openChanged();

private:
    void runLater(std::function<void()> action);

    bool m_open = false;
    Content m_content;
    RecurringDialogButtons *m_buttons;
};

} // namespace fenlark::recurring
