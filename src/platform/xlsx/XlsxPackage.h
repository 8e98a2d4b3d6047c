#pragma once

#include "platform/xlsx/XlsxCells.h"
#include "platform/xlsx/XmlStream.h"
#include "platform/zip/ZipArchive.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::xlsx {

// Why a part could not be read. Broken is a part that is malformed or missing; Refused is a file
// that breaks a safety rule (a ZIP fault, a DOCTYPE, a relationship outside the package); Stopped
// is a handler that ended the parse itself.
enum class PartFailure { Broken, Refused, Stopped };

struct XlsxRelationship
{
    std::string id;
    std::string type;
    std::string path; // resolved inside the package
};

struct XlsxSheet
{
    std::string name;
    std::string path;
};

struct XlsxWorkbook
{
    std::string path;
    XlsxDateSystem dateSystem = XlsxDateSystem::Date1900;
    std::vector<XlsxSheet> sheets; // worksheets, in sheet order
    std::string sharedStringsPath; // empty when the workbook names none
    std::string stylesPath;
};

struct XlsxStyles
{
    std::unordered_map<std::uint32_t, std::string> numberFormats; // custom id -> code
    std::vector<std::uint32_t> cellFormatIds;                     // numFmtId of each cellXfs entry
    bool hasCellFormats = false;
};

// A target resolved against the part that names it; none when it leaves the package.
std::optional<std::string> resolvePartTarget(std::string_view sourcePart, std::string_view target);

class XlsxPackage
{
public:
    explicit XlsxPackage(zip::ZipArchive archive)
        : m_archive(std::move(archive))
    {
    }

    // Streams one part through a handler.
    std::optional<PartFailure> parse(std::string_view path, XmlHandler &handler);

    Expected<std::vector<XlsxRelationship>, PartFailure> relationships(std::string_view sourcePart);
    Expected<std::vector<XlsxWorkbook>, PartFailure> workbooks();
    Expected<XlsxSharedStrings, PartFailure> sharedStrings(std::string_view path);
    Expected<XlsxStyles, PartFailure> styles(std::string_view path);

private:
    Expected<XlsxWorkbook, PartFailure> workbook(const std::string &path);

    zip::ZipArchive m_archive;
};

XlsxDateStyles xlsxDateStyles(const XlsxStyles &styles);

} // namespace fenlark::xlsx
