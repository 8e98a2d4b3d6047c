/*
 * Checks that Text behaves like a plain string value while it keeps short contents inside itself
 * and longer ones on the heap. The lengths sit on both sides of that limit, so copies, moves and
 * assignments cross it in each direction. The last test runs Text through the JSON codec as a
 * required and as an optional field.
 */
#include "backend/records/RecordCodec.h"
#include "backend/records/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>

using fenlark::records::Text;

namespace {

// Lengths around the inline room, where a text moves between the value and the heap.
const std::size_t lengths[] = {0, 1, Text::inlineCapacity - 1, Text::inlineCapacity, Text::inlineCapacity + 1, 300};

// Fills the string with characters that step by one and repeat after 26, so sample(3) is "abc". A
// shifted or cut copy therefore shows up, and another first character gives different contents of
// the same length.
std::string sample(std::size_t length, char first = 'a')
{
    std::string s(length, ' ');
    for (std::size_t i = 0; i < length; ++i)
        s[i] = static_cast<char>(first + i % 26);
    return s;
}

TEST(TextTest, KeepsEveryLengthThroughCopyMoveAndAssignment)
{
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        const std::string expected = sample(length);
        Text text(expected);
        EXPECT_EQ(text.view(), expected);
        EXPECT_EQ(text.size(), length);
        // The terminator must sit right after the contents at every length, including exactly at
        // the inline limit.
        EXPECT_EQ(text.c_str()[length], '\0');

        Text copy = text;
        EXPECT_EQ(copy, text);
        Text moved = std::move(copy);
        EXPECT_EQ(moved.view(), expected);
        EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty

        // Reassigning from every other length, longer and shorter, in both directions.
        for (const std::size_t other : lengths) {
            Text target(sample(other, 'k'));
            target = text;
            EXPECT_EQ(target.view(), expected);
            target = Text(sample(other, 'k'));
            EXPECT_EQ(target.view(), sample(other, 'k'));
            target = std::move(moved);
            EXPECT_EQ(target.view(), expected);
            // The move above emptied this text, so it is refilled here; otherwise the next pass
            // would move an empty text and fail its check.
            moved = target;
        }
    }
}

TEST(TextTest, AssignsFromAViewOfItself)
{
    for (const std::size_t length : lengths) {
        SCOPED_TRACE(length);
        Text text(sample(length));
        text = text;
        EXPECT_EQ(text.view(), sample(length));
        if (length > 2) {
            // The source view points into the text's own buffer, one character in, so assign()
            // must cope with overlap and must not release the old buffer before reading it.
            text.assign(text.view().substr(1));
            EXPECT_EQ(text.view(), sample(length).substr(1));
        }
    }
}

TEST(TextTest, ComparesAndHashesAsItsCharacters)
{
    const Text a("cat_1");
    EXPECT_EQ(a, "cat_1");
    EXPECT_EQ(a, std::string("cat_1"));
    EXPECT_NE(a, "cat_2");
    EXPECT_LT(a, Text("cat_2"));
    // The first text is a prefix of the second, and the shorter one orders first.
    EXPECT_LT(Text(sample(50)), Text(sample(50) + "z"));
    EXPECT_EQ(std::string(a) + "!", "cat_1!");
    EXPECT_EQ(a.substr(0, 3), "cat");
    EXPECT_EQ(a.find('_'), 3u);

    std::unordered_set<Text> set{Text(sample(60)), Text("x")};
    // The lookup uses a separately built text, so it succeeds only if hash and equality follow the
    // characters and not the address.
    EXPECT_TRUE(set.contains(Text(sample(60))));
    EXPECT_FALSE(set.contains(Text("y")));
}

// A small record made for the codec: id must be present under the key "_id", while note may be
// missing.
struct Named
{
    Text id;
    std::optional<Text> note;

    bool operator==(const Named &) const = default;

    template<class R = Named>
    static constexpr auto jsonFields()
    {
        using namespace fenlark::records;
        return fieldList(required("_id", &R::id), optional("note", &R::note));
    }
};

TEST(TextTest, DecodesAndEncodesAsJsonText)
{
    const std::string longNote = sample(120);
    const auto decoded = fenlark::records::decode<Named>(R"({"_id":"k57abcdefghijklmnopqrstuvwx0123","note":")" + longNote + R"("})");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->id, "k57abcdefghijklmnopqrstuvwx0123");
    EXPECT_EQ(decoded->note, Text(longNote));
    EXPECT_EQ(fenlark::records::decode<Named>(*fenlark::records::encode(*decoded)).value(), *decoded);
    // A JSON number is not turned into text.
    EXPECT_FALSE(fenlark::records::decode<Named>(R"({"_id":12})").has_value());
}

} // namespace
