/*
 * Wraps a shared_ptr to a const Text, so copying a handle copies no characters. Empty text is held
 * as a null pointer, and the readers put an empty Text or view in its place, so callers need no
 * null check. Ordering and hashing go by the characters, and so does equality once its quick
 * pointer check fails. Building a handle from characters allocates a new copy; handles share one
 * when they are copied from each other or built from the same shared_ptr.
 */
#pragma once

#include "backend/records/Text.h"

#include <compare>
#include <memory>
#include <string>
#include <string_view>

namespace fenlark::records {

// A text that many records hold at once (a type, a month, an account or series id): each
// holds a handle to one immutable copy, which the codec shares between every row that decodes
// the same text. Reads like a Text; an empty one holds nothing. Sixteen bytes, against
// forty-eight for a Text.
class SharedText
{
public:
    SharedText() noexcept = default;
    // Copies the characters, so `text` need not outlive the handle. Empty text allocates nothing.
    SharedText(std::string_view text)
        : m_text(text.empty() ? nullptr : std::make_shared<const Text>(text))
    {
    }
    // `text` must not be null, since its length is found by reading up to the terminator.
    SharedText(const char *text)
        : SharedText(std::string_view(text))
    {
    }
    SharedText(const std::string &text)
        : SharedText(std::string_view(text))
    {
    }
    SharedText(const Text &text)
        : SharedText(text.view())
    {
    }
    // Adopts an existing copy without allocating. A pointer to an empty Text is dropped for null,
    // so empty handles look alike to sharesWith() and identity() however they were made.
    explicit SharedText(std::shared_ptr<const Text> text) noexcept
        : m_text(text && !text->empty() ? std::move(text) : nullptr)
    {
    }

    // The reference lasts only while some handle still holds the copy.
    const Text &text() const noexcept { return m_text ? *m_text : none(); }
    // For an empty handle this points at a terminator, whereas view().data() is null, so code that
    // needs a C string has to use data() or c_str().
    const char *data() const noexcept { return text().data(); }
    const char *c_str() const noexcept { return text().c_str(); }
    std::size_t size() const noexcept { return m_text ? m_text->size() : 0; }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    // Lets go of this handle's copy only; other holders keep theirs.
    void clear() noexcept { m_text.reset(); }

    std::string_view view() const noexcept { return m_text ? m_text->view() : std::string_view(); }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    static constexpr std::size_t npos = std::string_view::npos;
    std::size_t find(std::string_view text, std::size_t from = 0) const noexcept { return view().find(text, from); }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return view().find(c, from); }
    // Throws std::out_of_range when `from` is greater than size(); from == size() gives an empty
    // string.
    std::string substr(std::size_t from, std::size_t count = npos) const { return std::string(view().substr(from, count)); }
    int compare(std::string_view text) const noexcept { return view().compare(text); }
    bool starts_with(std::string_view text) const noexcept { return view().starts_with(text); }
    bool ends_with(std::string_view text) const noexcept { return view().ends_with(text); }
    const char *begin() const noexcept { return data(); }
    const char *end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }

    // Whether both hold the very same copy (or are both empty): equal without comparing.
    bool sharesWith(const SharedText &other) const noexcept { return m_text == other.m_text; }
    // The copy itself, by which callers can remember what they made of a text.
    const Text *identity() const noexcept { return m_text.get(); }

    friend bool operator==(const SharedText &a, const SharedText &b) noexcept
    {
        // Handles built separately from "2024-05" hold different pointers, so the characters
        // decide; the pointer check only saves that work.
        return a.m_text == b.m_text || a.view() == b.view();
    }
    friend bool operator==(const SharedText &a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const SharedText &a, const std::string &b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const SharedText &a, const char *b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const SharedText &a, const Text &b) noexcept { return a.view() == b.view(); }
    friend std::strong_ordering operator<=>(const SharedText &a, const SharedText &b) noexcept { return a.view() <=> b.view(); }
    friend std::strong_ordering operator<=>(const SharedText &a, std::string_view b) noexcept { return a.view() <=> b; }
    friend std::strong_ordering operator<=>(const SharedText &a, const std::string &b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const SharedText &a, const char *b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const SharedText &a, const Text &b) noexcept { return a.view() <=> b.view(); }

    friend std::string operator+(const std::string &a, const SharedText &b) { return a + b.str(); }
    friend std::string operator+(const SharedText &a, const std::string &b) { return a.str() + b; }
    friend std::string operator+(const char *a, const SharedText &b) { return a + b.str(); }
    friend std::string operator+(const SharedText &a, const char *b) { return a.str() + b; }

private:
    static const Text &none() noexcept
    {
        // One static Text stands in for all empty handles, so text() can return a reference
        // without allocating.
        static const Text empty;
        return empty;
    }

    std::shared_ptr<const Text> m_text;
};

std::ostream &operator<<(std::ostream &stream, const SharedText &text);

} // namespace fenlark::records

template<>
struct std::hash<fenlark::records::SharedText>
{
    std::size_t operator()(const fenlark::records::SharedText &text) const noexcept
    {
        // Hashes the characters, not the pointer: equal texts in separate copies compare equal, so
        // they must also hash equal.
        return std::hash<std::string_view>{}(text.view());
    }
};
