/*
 * Turns what the dialogs do into plain values, so a test can compare a whole list of toasts or
 * buttons in one EXPECT_EQ. Comparison goes member by member, and the stream operators let a
 * failed check print readable text.
 */
#pragma once

#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"
#include "features/recurring/dialogs/page/RecurringToasts.h"

#include <QString>

#include <ostream>
#include <vector>

// What the recurring dialog tests read back: the toasts shown and the buttons as drawn.
namespace fenlark::recurring::testing {

// destructive is true for the failure toasts and false for those on success.
struct ShownToast
{
    QString title;
    QString description;
    bool destructive = false;

    bool operator==(const ShownToast &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const ShownToast &t)
    {
        return out << '{' << t.title.toStdString() << " | " << t.description.toStdString() << (t.destructive ? " | destructive}" : "}");
    }
};

// Records toasts in the order shown and never clears them; a test with several cases does that
// itself.
struct FakeToasts : RecurringToasts
{
    void showToast(const QString &title, const QString &description, bool destructive) override
    {
        shown.push_back({title, description, destructive});
    }

    std::vector<ShownToast> shown;
};

struct ButtonLook
{
    QString title;
    RecurringDialogButtons::Style style = RecurringDialogButtons::Style::Ghost;
    bool disabled = false;
    bool busy = false;

    bool operator==(const ButtonLook &) const = default;
    friend std::ostream &operator<<(std::ostream &out, const ButtonLook &b)
    {
        return out << '{' << b.title.toStdString() << " style " << int(b.style) << (b.disabled ? " disabled" : "")
                   << (b.busy ? " busy" : "") << '}';
    }
};

// A snapshot in row order, without the buttons' ids and actions. Take a new one after each change.
inline std::vector<ButtonLook> looks(const RecurringDialogModel &dialog)
{
    std::vector<ButtonLook> out;
    for (const auto &spec : dialog.buttons()->buttons())
        out.push_back({spec.title, spec.style, spec.isDisabled, spec.isBusy});
    return out;
}

} // namespace fenlark::recurring::testing
