/*
 * Finds and reads the parts of an .xlsx package that a row reader needs first: relationships,
 * workbook, shared strings and styles. Each goes through parse, which streams the ZIP entry into
 * an XmlStream that drives one of the handlers here; the handlers pick out what they want by
 * asking which elements are open. workbooks starts at the package's root relationships, and
 * workbook then ties each sheet's relationship id to a path. Those paths are what sharedStrings,
 * styles and parse take next. A part that fails gives an error and no partial result.
 */
#include "platform/xlsx/XlsxPackage.h"

#include <charconv>
#include <initializer_list>
#include <utility>

namespace fenlark::xlsx {

namespace {

// The slash test makes the last segment match whole: ".../styles" is styles, ".../mystyles" is
// not. The size test comes first so that the index of that slash exists.
bool isRelationshipType(std::string_view type, std::string_view last)
{
    // Transitional and strict packages use different namespaces with the same last segment.
    return type.size() > last.size() && type.ends_with(last) && type[type.size() - last.size() - 1] == '/';
}

bool isTrue(const char *value)
{
    return value != nullptr && (std::string_view(value) == "1" || std::string_view(value) == "true");
}

// None for an absent attribute, and for "14x", "-1", an empty text or a number past 32 bits.
std::optional<std::uint32_t> readUnsigned(const char *text)
{
    if (text == nullptr)
        return std::nullopt;
    const std::string_view value(text);
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return number;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and a part at the root gives a path that
// starts with "_rels/".
std::string relationshipsPath(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
    const std::string_view file = slash == std::string_view::npos ? part : part.substr(slash + 1);
    return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

// Tracks the local names of the open elements, so a handler can ask for a parent.
class NestingHandler : public XmlHandler
{
public:
    void startElement(std::string_view name, const char **attributes) override
    {
        // Pushed before opened and popped only after closed, so in both hooks the element itself
        // is the last open name.
        m_open.emplace_back(name);
        opened(attributes);
    }
    void endElement(std::string_view) override
    {
        closed();
        m_open.pop_back();
    }
    void characters(std::string_view) override {}

protected:
    virtual void opened(const char **attributes) = 0;
    virtual void closed() {}
    // Whether the open elements end with these names (innermost last).
    bool within(std::initializer_list<std::string_view> names) const
    {
        // With too few open elements the iterator below would start before the first one. The
        // names "si", "t" match sst/si/t but not sst/si/r/t.
        if (names.size() > m_open.size())
            return false;
        auto at = m_open.end() - static_cast<std::ptrdiff_t>(names.size());
        for (std::string_view name : names) {
            if (*at++ != name)
                return false;
        }
        return true;
    }

private:
    std::vector<std::string> m_open;
};

class RelationshipsHandler : public NestingHandler
{
public:
    explicit RelationshipsHandler(std::string_view sourcePart)
        : m_sourcePart(sourcePart)
    {
    }
    std::vector<XlsxRelationship> relationships;
    // Set when a target leaves the package. The parse then ends as Stopped, and this flag lets the
    // caller report Refused instead.
    bool outside = false;

protected:
    void opened(const char **attributes) override
    {
        if (!within({"Relationships", "Relationship"}))
            return;
        const char *id = xmlAttribute(attributes, "Id");
        const char *type = xmlAttribute(attributes, "Type");
        const char *target = xmlAttribute(attributes, "Target");
        const char *mode = xmlAttribute(attributes, "TargetMode");
        if (id == nullptr || type == nullptr || target == nullptr)
            return;
        std::optional<std::string> path;
        // An External target is not resolved, so it ends below as outside the package and refuses
        // the whole part.
        if (mode == nullptr || std::string_view(mode) != "External")
            path = resolvePartTarget(m_sourcePart, target);
        if (!path) {
            outside = true;
            stopRequested = true;
            return;
        }
        relationships.push_back({id, type, std::move(*path)});
    }

private:
    std::string_view m_sourcePart;
};

class WorkbookHandler : public NestingHandler
{
public:
    struct SheetEntry
    {
        std::string name;
        std::string relationshipId;
    };
    std::vector<SheetEntry> sheets;
    bool date1904 = false;

protected:
    void opened(const char **attributes) override
    {
        if (within({"workbook", "workbookPr"})) {
            date1904 = isTrue(xmlAttribute(attributes, "date1904"));
        } else if (within({"workbook", "sheets", "sheet"})) {
            const char *name = xmlAttribute(attributes, "name");
            const char *id = xmlAttribute(attributes, "id");
            // A missing id is kept as an empty one, so the entry still counts and workbook has to
            // find a relationship for it.
            sheets.push_back({name ? name : "", id ? id : ""});
        }
    }
};

// Appends text straight to the table's one buffer and ends an entry at each closing si. Runs "Net
// " and "price" in one si become the single entry "Net price".
class SharedStringsHandler : public NestingHandler
{
public:
    XlsxSharedStrings table;

    void characters(std::string_view text) override
    {
        if (m_inText)
            table.append(text);
    }

protected:
    void opened(const char **) override
    {
        // The entry's own text and its runs' texts; phonetic runs (rPh) are readings, not text.
        m_inText = within({"si", "t"}) || within({"si", "r", "t"});
    }
    void closed() override
    {
        // Text between elements, such as line breaks and indents, must not reach the table.
        m_inText = false;
        // An si without text still ends an entry, because cells refer to entries by position.
        if (within({"sst", "si"}))
            table.endEntry();
    }

private:
    bool m_inText = false;
};

class StylesHandler : public NestingHandler
{
public:
    XlsxStyles styles;

protected:
    void opened(const char **attributes) override
    {
        if (within({"numFmts", "numFmt"})) {
            const auto id = readUnsigned(xmlAttribute(attributes, "numFmtId"));
            const char *code = xmlAttribute(attributes, "formatCode");
            if (id && code)
                styles.numberFormats[*id] = code;
        } else if (within({"styleSheet", "cellXfs"})) {
            styles.hasCellFormats = true;
        } else if (within({"cellXfs", "xf"})) {
            // One id per xf, with 0 for a missing or unreadable one, so that positions still match
            // the cells' s attribute. The xf elements of other lists have a different parent and
            // are left out.
            styles.cellFormatIds.push_back(readUnsigned(xmlAttribute(attributes, "numFmtId")).value_or(0));
        }
    }
};

} // namespace

// From "xl/workbook.xml", the target "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml",
// "/xl/styles.xml" gives "xl/styles.xml", and "../../a.xml" gives none.
std::optional<std::string> resolvePartTarget(std::string_view sourcePart, std::string_view target)
{
    // A scheme or a network path points outside the package.
    const std::size_t colon = target.find(':');
    // A colon marks a scheme only before the first slash: "mailto:a" is refused, "a/b:c" is a
    // plain path.
    if (colon != std::string_view::npos && colon < target.find('/'))
        return std::nullopt;
    if (target.starts_with("//") || target.empty())
        return std::nullopt;

    std::vector<std::string_view> segments;
    std::string_view rest = target;
    if (rest.front() == '/') {
        rest.remove_prefix(1);
    } else {
        std::string_view folder = sourcePart.substr(0, sourcePart.rfind('/') + 1);
        if (sourcePart.rfind('/') == std::string_view::npos)
            folder = {};
        while (!folder.empty()) {
            const std::size_t slash = folder.find('/');
            segments.push_back(folder.substr(0, slash));
            folder.remove_prefix(slash + 1);
        }
    }
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment == "..") {
            // A ".." with nothing left to drop would climb above the package root.
            if (segments.empty())
                return std::nullopt;
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    // What is left names the root itself, which is no part.
    if (segments.empty())
        return std::nullopt;
    std::string path;
    for (std::string_view segment : segments) {
        if (!path.empty())
            path.push_back('/');
        path.append(segment);
    }
    return path;
}

// An empty result means success, so callers read a set value as the failure.
std::optional<PartFailure> XlsxPackage::parse(std::string_view path, XmlHandler &handler)
{
    const zip::ZipEntry *entry = m_archive.find(path);
    if (entry == nullptr)
        return PartFailure::Broken;
    XmlStream stream(handler);
    const auto zipError = m_archive.read(*entry, [&stream](std::string_view chunk) { return stream.feed(chunk); });
    // Cancelled means the chunk callback ended the read; that is no ZIP fault, and finish below
    // tells why the stream stopped.
    if (zipError && *zipError != zip::ZipError::Cancelled)
        return PartFailure::Refused;
    switch (stream.finish()) {
    case XmlStream::Outcome::Done:
        return std::nullopt;
    case XmlStream::Outcome::Forbidden:
        return PartFailure::Refused;
    case XmlStream::Outcome::Stopped:
        return PartFailure::Stopped;
    case XmlStream::Outcome::Parsing:
    case XmlStream::Outcome::Malformed:
        break;
    }
    return PartFailure::Broken;
}

Expected<std::vector<XlsxRelationship>, PartFailure> XlsxPackage::relationships(std::string_view sourcePart)
{
    RelationshipsHandler handler(sourcePart);
    // The outside flag overrides the returned failure, since a handler that stopped itself comes
    // back as plain Stopped.
    if (const auto failed = parse(relationshipsPath(sourcePart), handler))
        return Unexpected(handler.outside ? PartFailure::Refused : *failed);
    return std::move(handler.relationships);
}

Expected<std::vector<XlsxWorkbook>, PartFailure> XlsxPackage::workbooks()
{
    // The package's own relationships live in _rels/.rels; their source is the package root.
    RelationshipsHandler handler("");
    if (const auto failed = parse("_rels/.rels", handler))
        return Unexpected(handler.outside ? PartFailure::Refused : *failed);
    // Stays empty, without an error, when no relationship names a workbook.
    std::vector<XlsxWorkbook> books;
    for (const XlsxRelationship &relationship : handler.relationships) {
        if (!isRelationshipType(relationship.type, "officeDocument"))
            continue;
        auto book = workbook(relationship.path);
        if (!book)
            return Unexpected(book.error());
        books.push_back(std::move(book).value());
    }
    return books;
}

Expected<XlsxWorkbook, PartFailure> XlsxPackage::workbook(const std::string &path)
{
    auto links = relationships(path);
    if (!links)
        return Unexpected(links.error());
    WorkbookHandler handler;
    if (const auto failed = parse(path, handler))
        return Unexpected(*failed);

    XlsxWorkbook book;
    book.path = path;
    book.dateSystem = handler.date1904 ? XlsxDateSystem::Date1904 : XlsxDateSystem::Date1900;
    // The first sharedStrings and the first styles relationship win; later ones find the path
    // already set.
    for (const XlsxRelationship &link : links.value()) {
        if (isRelationshipType(link.type, "sharedStrings") && book.sharedStringsPath.empty())
            book.sharedStringsPath = link.path;
        else if (isRelationshipType(link.type, "styles") && book.stylesPath.empty())
            book.stylesPath = link.path;
    }
    for (const WorkbookHandler::SheetEntry &sheet : handler.sheets) {
        const XlsxRelationship *link = nullptr;
        for (const XlsxRelationship &candidate : links.value()) {
            if (candidate.id == sheet.relationshipId)
                link = &candidate;
        }
        // Tested before the type, so a dangling id fails the workbook whatever kind of sheet it
        // was meant for.
        if (link == nullptr)
            return Unexpected(PartFailure::Broken);
        // Chart sheets and dialog sheets hold no rows.
        if (isRelationshipType(link->type, "worksheet"))
            book.sheets.push_back({sheet.name, link->path});
    }
    return book;
}

Expected<XlsxSharedStrings, PartFailure> XlsxPackage::sharedStrings(std::string_view path)
{
    SharedStringsHandler handler;
    if (const auto failed = parse(path, handler))
        return Unexpected(*failed);
    return std::move(handler.table);
}

Expected<XlsxStyles, PartFailure> XlsxPackage::styles(std::string_view path)
{
    StylesHandler handler;
    if (const auto failed = parse(path, handler))
        return Unexpected(*failed);
    return std::move(handler.styles);
}

// Keeps positions, not ids: with cellFormatIds 0, 14, 164 and the code "yyyy-mm-dd" for 164, the
// result holds 1 and 2. These are the numbers a cell's s attribute uses.
XlsxDateStyles xlsxDateStyles(const XlsxStyles &styles)
{
    XlsxDateStyles dates;
    for (std::size_t i = 0; i < styles.cellFormatIds.size(); ++i) {
        const std::uint32_t id = styles.cellFormatIds[i];
        const auto code = styles.numberFormats.find(id);
        if (isXLSXDateFormatId(id) || (code != styles.numberFormats.end() && isXLSXDateFormat(code->second)))
            dates.insert(static_cast<std::uint32_t>(i));
    }
    return dates;
}

} // namespace fenlark::xlsx
