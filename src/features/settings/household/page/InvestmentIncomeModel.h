#pragma once

// Qt first: moc reads the standard headers only after Qt has set up the library's macros.
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "features/settings/household/store/InvestmentIncomeWrites.h"
#include "platform/reactive/Cancellable.h"

#include <cstdint>
#include <optional>

namespace fenlark::backend {
class BackendCalls;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::settings {

// The household option "Count dividends and interest as income": the backend's value followed
// live while shown, a flip shown at once and held while it saves, the old value back with a
// toast when the save fails. Off until the first value, while the page is locked and for a
// member who may not edit. Main thread only.
class InvestmentIncomeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The household category makes its option.")
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed FINAL)

public:
    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        shell::SettingsToaster *toaster = nullptr;
        household::HouseholdWrites writes = {};
    };

    explicit InvestmentIncomeModel(Dependencies dependencies, QObject *parent = nullptr);
    ~InvestmentIncomeModel() override;

    bool isOn() const { return m_value.value_or(false); }
    bool isEnabled() const { return m_value && !m_isSaving && !m_isLocked && m_canEdit; }
    bool isSaving() const { return m_isSaving; }
    void setLocked(bool locked);
    void setCanEdit(bool canEdit);

    // While shown, the value follows the backend; a failed feed keeps what it had.
    void setShown(bool shown);
    Q_INVOKABLE void toggle(bool value);

Q_SIGNALS:
    void changed();

private:
    QPointer<backend::BackendCalls> m_backend;
    InvestmentIncomeWrites m_writes;
    QPointer<shell::SettingsToaster> m_toaster;
    rx::Cancellable m_feed;
    rx::Cancellable m_save;
    std::optional<bool> m_value;
    bool m_isSaving = false;
    bool m_isLocked = false;
    bool m_canEdit = true;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::settings
