#pragma once

#include <string_view>

namespace fenlark::xlsx {

// The callbacks of one streamed XML part. Names are local names: a workbook may bind the
// spreadsheet namespace to any prefix, or to none.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;
    // attributes: name, value, name, value, ..., null; names as expat gives them.
    virtual void startElement(std::string_view name, const char **attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;
    // A handler that wants the parse to end sets this; the stream stops at the next callback.
    bool stopRequested = false;
};

// The name without its namespace prefix.
std::string_view xmlLocalName(const char *name);
// The value of the attribute with this local name, or null.
const char *xmlAttribute(const char **attributes, std::string_view localName);

// expat, external entities never loaded, and any DOCTYPE or entity declaration
// refused (the billion-laughs limits are set as a second line).
class XmlStream
{
public:
    enum class Outcome { Parsing, Done, Malformed, Forbidden, Stopped };

    explicit XmlStream(XmlHandler &handler);
    ~XmlStream();
    XmlStream(const XmlStream &) = delete;
    XmlStream &operator=(const XmlStream &) = delete;

    // Feeds the next chunk; false once the parse has ended in any outcome but Parsing.
    bool feed(std::string_view chunk);
    // Ends the document: Done, or why not.
    Outcome finish();
    Outcome outcome() const { return m_outcome; }

private:
    struct Callbacks;
    void *m_parser;
    XmlHandler &m_handler;
    Outcome m_outcome = Outcome::Parsing;
};

} // namespace fenlark::xlsx
