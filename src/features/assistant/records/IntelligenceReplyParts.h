/*
 * Defines the value types for the parts of a reply that are more than plain text, together with
 * the JSON keys they are read under. A chip stands in line with text through IntelligenceSegment,
 * whose first alternative is the string, so an empty segment is the default. Charts and tables own
 * their nested series, points, columns and rows by value, which makes a copy independent of its
 * source. The jsonFields lists are constexpr and static, so reading them needs no instance.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fenlark::assistant {

// A reference inside a reply to a record of the user's data, opened by its in-app path.
struct IntelligenceEntityChip
{
    std::string entity;
    std::string id;
    std::string label;
    std::string path;
    // No value and an empty string are different states here, and comparing two chips tells them
    // apart; test for presence before using the text.
    std::optional<std::string> emoji;
    std::optional<std::string> color;

    bool operator==(const IntelligenceEntityChip &) const = default;

    // Keep this list in step with the members above: equality picks up a new member by itself, but
    // this list names only what is written in it.
    static constexpr auto jsonFields()
    {
        using R = IntelligenceEntityChip;
        using namespace records;
        return decodeOnlyFieldList(required("entity", &R::entity), required("id", &R::id), required("label", &R::label),
                                   required("path", &R::path), optional("emoji", &R::emoji), optional("color", &R::color));
    }
};

// One run of a reply: plain text, or a chip.
using IntelligenceSegment = std::variant<std::string, IntelligenceEntityChip>;

// A chart in a reply; `chartType` "line", "hbar" and "stacked" differ from the default bars.
struct IntelligenceChart
{
    struct Point
    {
        std::string label;
        // Starts at 0 so that a default-constructed point has a defined value; a NaN stored here
        // is unequal to itself and so makes the enclosing charts unequal.
        double value = 0;
        bool operator==(const Point &) const = default;
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("label", &Point::label), required("value", &Point::value));
        }
    };
    struct Series
    {
        std::string name;
        // Order counts in equality: the same points in another sequence make a different series.
        std::vector<Point> points;
        bool operator==(const Series &) const = default;
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("name", &Series::name), required("points", &Series::points));
        }
    };

    std::string id;
    std::string title;
    std::string subtitle;
    // Left empty when no kind was given, so the default lives in type() and not in the data. A
    // chart with no kind and one with "bar" therefore both report "bar" but do not compare equal.
    std::optional<std::string> chartType;
    std::vector<Series> series;

    // The chart kind, "bar" when none is given.
    std::string_view type() const { return chartType ? std::string_view(*chartType) : std::string_view("bar"); }

    bool operator==(const IntelligenceChart &) const = default;

    static constexpr auto jsonFields()
    {
        using R = IntelligenceChart;
        using namespace records;
        // series is marked required while the two headings are defaulted: a chart may come without
        // a title, but the key for its data is expected.
        return decodeOnlyFieldList(required("id", &R::id), defaulted("title", &R::title), defaulted("subtitle", &R::subtitle),
                                   optional("chartType", &R::chartType), required("series", &R::series));
    }
};

// A table in a reply; columns of role "primary", "detail" and "value" are drawn.
struct IntelligenceTable
{
    struct Column
    {
        std::string label;
        std::string role;
        bool operator==(const Column &) const = default;
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("label", &Column::label), required("role", &Column::role));
        }
    };
    struct Row
    {
        // Cells are bare strings with no link to a column beyond their position, so a reader that
        // needs a column's role must match the two indexes and check both sizes.
        std::vector<std::string> cells;
        std::optional<std::string> path;
        bool operator==(const Row &) const = default;
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("cells", &Row::cells), optional("path", &Row::path));
        }
    };

    std::string id;
    std::string title;
    std::string subtitle;
    std::optional<std::string> footnote;
    std::vector<Column> columns;
    std::vector<Row> rows;

    bool operator==(const IntelligenceTable &) const = default;

    static constexpr auto jsonFields()
    {
        using R = IntelligenceTable;
        using namespace records;
        // The footnote is optional and not defaulted, so code can leave it out when absent and
        // still see an empty one as present.
        return decodeOnlyFieldList(required("id", &R::id), defaulted("title", &R::title), defaulted("subtitle", &R::subtitle),
                                   optional("footnote", &R::footnote), required("columns", &R::columns),
                                   required("rows", &R::rows));
    }
};

} // namespace fenlark::assistant
