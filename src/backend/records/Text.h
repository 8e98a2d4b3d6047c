#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace fenlark::records {

// The text of a record field. Most texts the backend sends are short: document ids (32
// characters), dates, months, names, colours. They are kept inside the value, so decoding a
// page of records allocates only for the few long texts (descriptions, notes) rather than once
// for every id. Always null-terminated; reads as a std::string_view and converts to
// std::string where an API wants one.
class Text
{
public:
    // Room for a document id with a few characters to spare; the whole value is 48 bytes.
    static constexpr std::size_t inlineCapacity = 39;

    Text() noexcept { m_inline[0] = '\0'; }
    Text(const char *text) { construct(std::string_view(text)); }
    Text(std::string_view text) { construct(text); }
    Text(const std::string &text) { construct(std::string_view(text)); }
    Text(const Text &other) { construct(other.view()); }
    Text(Text &&other) noexcept { steal(other); }
    ~Text() { release(); }

    Text &operator=(const Text &other)
    {
        if (this != &other)
            assign(other.view());
        return *this;
    }
    Text &operator=(Text &&other) noexcept
    {
        if (this != &other) {
            release();
            steal(other);
        }
        return *this;
    }
    Text &operator=(std::string_view text) { return assign(text); }
    Text &operator=(const std::string &text) { return assign(std::string_view(text)); }
    Text &operator=(const char *text) { return assign(std::string_view(text)); }

    Text &assign(std::string_view text)
    {
        write(prepare(text.size()), text);
        return *this;
    }

    const char *data() const noexcept { return isHeap() ? m_heap.data : m_inline; }
    const char *c_str() const noexcept { return data(); }
    std::size_t size() const noexcept { return m_size; }
    std::size_t length() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    void clear() noexcept { assign({}); }

    std::string_view view() const noexcept { return {data(), m_size}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    // The read-only part of std::string's interface that callers use.
    static constexpr std::size_t npos = std::string_view::npos;
    std::size_t find(std::string_view text, std::size_t from = 0) const noexcept { return view().find(text, from); }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return view().find(c, from); }
    std::size_t rfind(char c, std::size_t from = npos) const noexcept { return view().rfind(c, from); }
    std::string substr(std::size_t from, std::size_t count = npos) const { return std::string(view().substr(from, count)); }
    int compare(std::string_view text) const noexcept { return view().compare(text); }
    int compare(std::size_t from, std::size_t count, std::string_view text) const
    {
        return view().compare(from, count, text);
    }
    bool starts_with(std::string_view text) const noexcept { return view().starts_with(text); }
    bool ends_with(std::string_view text) const noexcept { return view().ends_with(text); }

    const char *begin() const noexcept { return data(); }
    const char *end() const noexcept { return data() + m_size; }
    char operator[](std::size_t i) const noexcept { return data()[i]; }

    friend bool operator==(const Text &a, const Text &b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const Text &a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const Text &a, const std::string &b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const Text &a, const char *b) noexcept { return a.view() == std::string_view(b); }
    friend std::strong_ordering operator<=>(const Text &a, const Text &b) noexcept { return a.view() <=> b.view(); }
    friend std::strong_ordering operator<=>(const Text &a, std::string_view b) noexcept { return a.view() <=> b; }
    friend std::strong_ordering operator<=>(const Text &a, const std::string &b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const Text &a, const char *b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const std::string &a, const Text &b) { return a + std::string(b.view()); }
    friend std::string operator+(const Text &a, const std::string &b) { return std::string(a.view()) + b; }
    friend std::string operator+(const char *a, const Text &b) { return a + std::string(b.view()); }
    friend std::string operator+(const Text &a, const char *b) { return std::string(a.view()) + b; }

private:
    struct Heap
    {
        char *data;
        std::size_t capacity;
    };

    bool isHeap() const noexcept { return m_heapHeld; }

    // A constructor's copy: the value holds no buffer yet, so none is looked at or freed (which
    // also lets the compiler see the heap member is never read before it is written).
    void construct(std::string_view text) { write(allocate(text.size()), text); }

    void write(char *target, std::string_view text) noexcept
    {
        if (!text.empty())
            std::memmove(target, text.data(), text.size());
        target[text.size()] = '\0';
        m_size = static_cast<std::uint32_t>(text.size());
    }

    // Room for `size` characters and the terminator in a value that holds no heap buffer.
    char *allocate(std::size_t size)
    {
        if (size <= inlineCapacity)
            return m_inline;
        char *buffer = new char[size + 1];
        m_heap = {buffer, size};
        m_heapHeld = true;
        return buffer;
    }

    // Room for `size` characters and the terminator; keeps a heap buffer that is big enough.
    char *prepare(std::size_t size)
    {
        if (m_heapHeld) {
            if (size <= m_heap.capacity)
                return m_heap.data;
            release();
        }
        return allocate(size);
    }

    void release() noexcept
    {
        if (m_heapHeld) {
            delete[] m_heap.data;
            m_heapHeld = false;
        }
        m_size = 0;
        m_inline[0] = '\0';
    }

    void steal(Text &other) noexcept
    {
        m_size = other.m_size;
        m_heapHeld = other.m_heapHeld;
        if (m_heapHeld)
            m_heap = other.m_heap;
        else
            std::memcpy(m_inline, other.m_inline, m_size + 1);
        other.m_heapHeld = false;
        other.m_size = 0;
        other.m_inline[0] = '\0';
    }

    union {
        char m_inline[inlineCapacity + 1];
        Heap m_heap;
    };
    std::uint32_t m_size = 0;
    bool m_heapHeld = false;
};

std::ostream &operator<<(std::ostream &stream, const Text &text);

} // namespace fenlark::records

template<>
struct std::hash<fenlark::records::Text>
{
    std::size_t operator()(const fenlark::records::Text &text) const noexcept
    {
        return std::hash<std::string_view>{}(text.view());
    }
};
