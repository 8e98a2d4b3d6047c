#pragma once

#include <optional>
#include <utility>

namespace fenlark::ui {

// What a confirmation sheet was opened for, kept apart from whether the sheet is shown (it closes
// after its confirm, or by Escape without one) until the confirm takes it.
template<class T>
class ConfirmTarget
{
public:
    void open(T item)
    {
        m_shown = item;
        m_kept = std::move(item);
    }
    // False when the sheet was not shown.
    bool close() { return std::exchange(m_shown, std::nullopt).has_value(); }
    // The item to act on, once; none when the sheet was never opened or was already confirmed.
    std::optional<T> take() { return std::exchange(m_kept, std::nullopt); }

    const std::optional<T> &shown() const { return m_shown; }
    bool isShown() const { return m_shown.has_value(); }

private:
    std::optional<T> m_shown;
    std::optional<T> m_kept;
};

} // namespace fenlark::ui
