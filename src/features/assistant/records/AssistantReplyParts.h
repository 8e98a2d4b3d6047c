/*
 * Holds the structured pieces of an assistant reply: chips set among the text, charts and tables.
 * Each struct pairs its data with a jsonFields list that ties JSON keys to member pointers, and
 * the data nests, a chart holding series and a series holding points. AssistantSegment names the
 * string first, so a default-constructed segment is empty text and not a chip. Equality is
 * memberwise, so two decoded pieces can be compared by value.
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
struct AssistantEntityChip
{
    std::string entity;
    std::string id;
    std::string label;
    std::string path;
    // Optional so that an absent emoji stays distinct from an empty string, in equality too; color
    // works the same way.
    std::optional<std::string> emoji;
    std::optional<std::string> color;

    bool operator==(const AssistantEntityChip &) const = default;

    // R defaults to the struct itself, so callers write jsonFields() with no argument, and the
    // member pointers are resolved when the template is instantiated.
    template<class R = AssistantEntityChip>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // The string is the JSON key and the pointer is the member it belongs to, so renaming a
        // member does not change the key.
        return decodeOnlyFieldList(required("entity", &R::entity), required("id", &R::id), required("label", &R::label),
                                   required("path", &R::path), optional("emoji", &R::emoji), optional("color", &R::color));
    }
};

// One run of a reply: plain text, or a chip.
using AssistantSegment = std::variant<std::string, AssistantEntityChip>;

// A chart in a reply; `chartType` "line", "hbar" and "stacked" differ from the default bars.
struct AssistantChart
{
    struct Point
    {
        std::string label;
        // Equality compares this with ==, so a NaN here would make even a copy of the chart
        // compare unequal.
        double value = 0;
        bool operator==(const Point &) const = default;
        template<class R = Point>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("label", &R::label), required("value", &R::value));
        }
    };
    struct Series
    {
        std::string name;
        std::vector<Point> points;
        bool operator==(const Series &) const = default;
        template<class R = Series>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("name", &R::name), required("points", &R::points));
        }
    };

    std::string id;
    std::string title;
    std::string subtitle;
    // type() turns only an absent value into "bar": a present but empty string comes back as
    // empty. Its result points into this string, so it must not outlive the chart or a change to
    // this field.
    std::optional<std::string> chartType;
    std::vector<Series> series;

    // The chart kind, "bar" when none is given.
    std::string_view type() const { return chartType ? std::string_view(*chartType) : std::string_view("bar"); }

    bool operator==(const AssistantChart &) const = default;

    template<class R = AssistantChart>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // title and subtitle are plain strings marked defaulted, so no later code can tell an
        // absent one from an empty one; chartType keeps that difference.
        return decodeOnlyFieldList(required("id", &R::id), defaulted("title", &R::title), defaulted("subtitle", &R::subtitle),
                                   optional("chartType", &R::chartType), required("series", &R::series));
    }
};

// A table in a reply; columns of role "primary", "detail" and "value" are drawn.
struct AssistantTable
{
    struct Column
    {
        std::string label;
        std::string role;
        bool operator==(const Column &) const = default;
        template<class R = Column>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("label", &R::label), required("role", &R::role));
        }
    };
    struct Row
    {
        // Nothing here ties the number of cells to the number of columns: 2 cells beside 3 columns
        // is a representable row, so bound an index by this vector's own size.
        std::vector<std::string> cells;
        std::optional<std::string> path;
        bool operator==(const Row &) const = default;
        template<class R = Row>
        static constexpr auto jsonFields()
        {
            using namespace records;
            return decodeOnlyFieldList(required("cells", &R::cells), optional("path", &R::path));
        }
    };

    std::string id;
    std::string title;
    std::string subtitle;
    std::optional<std::string> footnote;
    std::vector<Column> columns;
    std::vector<Row> rows;

    bool operator==(const AssistantTable &) const = default;

    template<class R = AssistantTable>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return decodeOnlyFieldList(required("id", &R::id), defaulted("title", &R::title), defaulted("subtitle", &R::subtitle),
                                   optional("footnote", &R::footnote), required("columns", &R::columns),
                                   required("rows", &R::rows));
    }
};

} // namespace fenlark::assistant
