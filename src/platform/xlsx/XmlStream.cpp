#include "platform/xlsx/XmlStream.h"

// Debian builds expat with DTD support; the macro only shows its declarations (the
// billion-laughs limits among them).
#define XML_DTD
#include <expat.h>

#include <climits>

namespace fenlark::xlsx {

std::string_view xmlLocalName(const char *name)
{
    // Without namespace processing a name is "prefix:local" or "local": short to scan, where
    // expat's expanded names carry the whole namespace URI on every element.
    const std::string_view full(name);
    // Namespace declarations are no attributes of the document: xmlns:r must not read as r.
    if (full == "xmlns" || full.starts_with("xmlns:"))
        return {};
    const std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

const char *xmlAttribute(const char **attributes, std::string_view wanted)
{
    for (const char **at = attributes; at[0] != nullptr; at += 2) {
        if (xmlLocalName(at[0]) == wanted)
            return at[1];
    }
    return nullptr;
}

struct XmlStream::Callbacks
{
    static XmlStream &self(void *data) { return *static_cast<XmlStream *>(data); }
    static void stop(XmlStream &stream, Outcome outcome)
    {
        if (stream.m_outcome == Outcome::Parsing)
            stream.m_outcome = outcome;
        XML_StopParser(static_cast<XML_Parser>(stream.m_parser), XML_FALSE);
    }
    static void checkStop(XmlStream &stream)
    {
        if (stream.m_handler.stopRequested)
            stop(stream, Outcome::Stopped);
    }
    static void start(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        XmlStream &stream = self(data);
        stream.m_handler.startElement(xmlLocalName(name), attributes);
        checkStop(stream);
    }
    static void end(void *data, const XML_Char *name)
    {
        XmlStream &stream = self(data);
        stream.m_handler.endElement(xmlLocalName(name));
        checkStop(stream);
    }
    static void text(void *data, const XML_Char *text, int length)
    {
        XmlStream &stream = self(data);
        stream.m_handler.characters(std::string_view(text, static_cast<std::size_t>(length)));
        checkStop(stream);
    }
    static void doctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        stop(self(data), Outcome::Forbidden);
    }
    static void entity(void *data, const XML_Char *, int, const XML_Char *, int, const XML_Char *, const XML_Char *,
        const XML_Char *, const XML_Char *)
    {
        stop(self(data), Outcome::Forbidden);
    }
    static int externalEntity(XML_Parser, const XML_Char *, const XML_Char *, const XML_Char *, const XML_Char *)
    {
        return XML_STATUS_ERROR;
    }
};

XmlStream::XmlStream(XmlHandler &handler)
    : m_parser(XML_ParserCreate(nullptr))
    , m_handler(handler)
{
    auto *parser = static_cast<XML_Parser>(m_parser);
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &Callbacks::start, &Callbacks::end);
    XML_SetCharacterDataHandler(parser, &Callbacks::text);
    XML_SetStartDoctypeDeclHandler(parser, &Callbacks::doctype);
    XML_SetEntityDeclHandler(parser, &Callbacks::entity);
    XML_SetExternalEntityRefHandler(parser, &Callbacks::externalEntity);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, 10.0f);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, 1u << 20);
}

XmlStream::~XmlStream()
{
    XML_ParserFree(static_cast<XML_Parser>(m_parser));
}

bool XmlStream::feed(std::string_view chunk)
{
    auto *parser = static_cast<XML_Parser>(m_parser);
    while (m_outcome == Outcome::Parsing && !chunk.empty()) {
        const std::size_t piece = std::min<std::size_t>(chunk.size(), INT_MAX);
        if (XML_Parse(parser, chunk.data(), static_cast<int>(piece), XML_FALSE) == XML_STATUS_ERROR
            && m_outcome == Outcome::Parsing)
            m_outcome = Outcome::Malformed;
        chunk.remove_prefix(piece);
    }
    return m_outcome == Outcome::Parsing;
}

XmlStream::Outcome XmlStream::finish()
{
    if (m_outcome == Outcome::Parsing) {
        if (XML_Parse(static_cast<XML_Parser>(m_parser), "", 0, XML_TRUE) == XML_STATUS_ERROR)
            m_outcome = m_outcome == Outcome::Parsing ? Outcome::Malformed : m_outcome;
        else if (m_outcome == Outcome::Parsing)
            m_outcome = Outcome::Done;
    }
    return m_outcome;
}

} // namespace fenlark::xlsx
