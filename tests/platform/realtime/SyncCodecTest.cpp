/*
 * Pins down the JSON text of the realtime sync messages and the reading of token lifetimes. Typed
 * messages go through encode and back through the client or server parser, which gives a value or
 * an error text. Separate tables fix the exact wire text and list input that must be refused, so
 * encoder and parser cannot drift together unnoticed. Smaller tests cover the parts the messages
 * rely on: timestamps, plain JSON arguments, string escaping and capped lists. The tests hold no
 * shared fixture, so each can run alone.
 */
#include "platform/realtime/SyncCodec.h"
#include "platform/realtime/SyncFieldReader.h"
#include "platform/realtime/TokenLifetime.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace fenlark;
using namespace fenlark::realtime::sync;

// The typed message is encoded, parsed and encoded again, and the two texts must match. This shows
// that nothing is lost on the way, but not that the keys are the right ones; the wire-text test
// does that.
TEST(SyncCodec, ClientMessagesSurviveEncodeAndParse)
{
    // Optional fields appear both filled and empty, because the two take different paths through
    // the codec. The Mutation arguments are a raw literal, so \" and \n reach the codec as JSON
    // escapes and not as real quotes or line breaks.
    const std::vector<ClientMessage> messages = {
        Connect{"3f1b", 2, std::string("InactiveServer"), Timestamp(1) << 40, 1700000000000.0},
        Connect{"3f1b", 0, std::nullopt, std::nullopt, 0},
        Authenticate{Authenticate::TokenType::User, "a.b.c", 4},
        Authenticate{Authenticate::TokenType::None, "", 0},
        ModifyQuerySet{0, 1,
                       {AddQuery{7, "accounts:getAccounts", R"({"month":"2025-03","n":25.5})",
                                 std::string("j")},
                        RemoveQuery{3}}},
        Mutation{9, "transactions:updateTransaction", R"({"note":"café \"x\"\n"})"},
        Action{10, "auth:signIn", "{}"},
        Event{"connectivity"},
    };
    for (const auto &message : messages) {
        const std::string text = encode(message);
        // A refused message must end the test here, since *parsed is read below. ASSERT_TRUE
        // returns from the test body, so later messages in the list are then not tried.
        auto parsed = parseClientMessage(text);
        ASSERT_TRUE(parsed) << text << " -> " << parsed.error();
        // Argument JSON is re-minified by the parser; compare the re-encoded text.
        EXPECT_EQ(encode(*parsed), text);
    }
}

// Unlike the client test, this compares the parsed message with the original by value, so fields
// that never reach the wire must hold here what the parser leaves in them.
TEST(SyncCodec, ServerMessagesSurviveEncodeAndParse)
{
    // The failed MutationResponse has ts 0 because a failed response carries no ts on the wire;
    // another number could not come back. The ActionResponse result is "null" rather than empty,
    // since an empty result is also written as null and would return as "null".
    const std::vector<ServerMessage> messages = {
        Transition{{1, 5, 0},
                   {1, 9, 1},
                   {QueryUpdated{1, R"([{"_id":"a","amount":-12.5}])", {"log"}, std::nullopt},
                    QueryFailed{2, "Uncaught Error: boom", {}, std::string(R"({"code":"X"})"),
                                std::nullopt},
                    QueryFailed{4, "Server error", {}, std::nullopt, std::nullopt},
                    QueryRemoved{3}}},
        TransitionChunk{"{\"type\":", 0, 2, "t1"},
        MutationResponse{5, true, R"({"ok":true})", "", std::nullopt, 42, {}},
        MutationResponse{6, false, "", "Uncaught Error: no", std::string("\"ACCOUNT_BLOCKED\""), 0, {}},
        ActionResponse{7, true, "null", "", std::nullopt, {}},
        ActionResponse{8, false, "", "failed", std::nullopt, {}},
        AuthError{"expired", 3, true},
        FatalError{"bad message"},
        Ping{},
    };
    for (const auto &message : messages) {
        // The text is kept in a variable so that a failure can print exactly what the parser was
        // given.
        const std::string text = encode(message);
        auto parsed = parseServerMessage(text);
        ASSERT_TRUE(parsed) << text << " -> " << parsed.error();
        EXPECT_EQ(*parsed, message) << text;
    }
}

// Compares against literal text, character by character, so key order, spacing and the choice
// between null and a left-out key all count. A key renamed in both encoder and parser would pass
// the round trips but fail here.
TEST(SyncCodec, EachMessageKindKeepsItsWireText)
{
    // Absent values are not treated alike: a missing lastCloseReason is written as null, while a
    // missing maxObservedTimestamp, a missing journal and the value of a None token are left out.
    // Empty argument text becomes [{}]. For the timestamp, 1 << 40 sets the sixth little-endian
    // byte to 1, which gives "AAAAAAABAAA=" in base64.
    const std::vector<std::pair<ClientMessage, std::string>> client = {
        {Connect{"3f1b", 2, std::string("InactiveServer"), Timestamp(1) << 40, 1700000000000.0},
         R"({"type":"Connect","sessionId":"3f1b","connectionCount":2,"lastCloseReason":"InactiveServer","maxObservedTimestamp":"AAAAAAABAAA=","clientTs":1700000000000})"},
        {Connect{"3f1b", 0, std::nullopt, std::nullopt, 0},
         R"({"type":"Connect","sessionId":"3f1b","connectionCount":0,"lastCloseReason":null,"clientTs":0})"},
        {Authenticate{Authenticate::TokenType::User, "a.b.c", 4},
         R"({"type":"Authenticate","tokenType":"User","value":"a.b.c","baseVersion":4})"},
        {Authenticate{Authenticate::TokenType::None, "", 0}, R"({"type":"Authenticate","tokenType":"None","baseVersion":0})"},
        {ModifyQuerySet{0, 1, {AddQuery{7, "a:b", R"({"n":1})", std::string("j")}, AddQuery{8, "a:c", "", std::nullopt}, RemoveQuery{3}}},
         R"({"type":"ModifyQuerySet","baseVersion":0,"newVersion":1,"modifications":[{"type":"Add","queryId":7,"udfPath":"a:b","args":[{"n":1}],"journal":"j"},{"type":"Add","queryId":8,"udfPath":"a:c","args":[{}]},{"type":"Remove","queryId":3}]})"},
        {Mutation{9, "a:b", R"({"x":1})"}, R"({"type":"Mutation","requestId":9,"udfPath":"a:b","args":[{"x":1}]})"},
        {Action{10, "a:c", ""}, R"({"type":"Action","requestId":10,"udfPath":"a:c","args":[{}]})"},
        {Event{"x"}, R"({"type":"Event","eventType":"x","event":null})"},
    };
    // EXPECT_EQ lets the loop go on, so one run reports every text that differs.
    for (const auto &[message, text] : client)
        EXPECT_EQ(encode(message), text);

    // A failed query writes missing errorData and journal as null, whereas a successful response
    // leaves errorData out. Failed responses put the error message under "result", the key that
    // holds the value on success. Empty logLines are still written, as []. The ts of 42 is byte
    // 0x2A followed by seven zero bytes, hence "KgAAAAAAAAA=".
    const std::vector<std::pair<ServerMessage, std::string>> server = {
        {Transition{{1, 5, 0},
                    {1, 9, 1},
                    {QueryUpdated{1, R"([1])", {"log"}, std::string("jj")},
                     QueryFailed{2, "boom", {"l1", "l2"}, std::string(R"({"code":"X"})"), std::string("j")},
                     QueryFailed{4, "Server error", {}, std::nullopt, std::nullopt}, QueryRemoved{3}}},
         R"({"type":"Transition","startVersion":{"querySet":1,"ts":"BQAAAAAAAAA=","identity":0},"endVersion":{"querySet":1,"ts":"CQAAAAAAAAA=","identity":1},"modifications":[{"type":"QueryUpdated","queryId":1,"value":[1],"logLines":["log"],"journal":"jj"},{"type":"QueryFailed","queryId":2,"errorMessage":"boom","logLines":["l1","l2"],"errorData":{"code":"X"},"journal":"j"},{"type":"QueryFailed","queryId":4,"errorMessage":"Server error","logLines":[],"errorData":null,"journal":null},{"type":"QueryRemoved","queryId":3}]})"},
        {TransitionChunk{"{\"type\":", 0, 2, "t1"},
         R"({"type":"TransitionChunk","chunk":"{\"type\":","partNumber":0,"totalParts":2,"transitionId":"t1"})"},
        {MutationResponse{5, true, "", "", std::nullopt, 42, {"a"}},
         R"({"type":"MutationResponse","requestId":5,"success":true,"result":null,"ts":"KgAAAAAAAAA=","logLines":["a"]})"},
        {MutationResponse{6, false, "", "no", std::string("\"BLOCKED\""), 0, {}},
         R"({"type":"MutationResponse","requestId":6,"success":false,"result":"no","errorData":"BLOCKED","logLines":[]})"},
        {ActionResponse{7, true, R"({"ok":true})", "", std::nullopt, {}},
         R"({"type":"ActionResponse","requestId":7,"success":true,"result":{"ok":true},"logLines":[]})"},
        {ActionResponse{8, false, "", "failed", std::string(R"({"c":1})"), {"b"}},
         R"({"type":"ActionResponse","requestId":8,"success":false,"result":"failed","errorData":{"c":1},"logLines":["b"]})"},
        {AuthError{"expired", 3, true}, R"({"type":"AuthError","error":"expired","baseVersion":3,"authUpdateAttempted":true})"},
        {FatalError{"bad message"}, R"({"type":"FatalError","error":"bad message"})"},
        {Ping{}, R"({"type":"Ping"})"},
    };
    for (const auto &[message, text] : server)
        EXPECT_EQ(encode(message), text);
}

// Refusal alone is not enough: the parser must also give a non-empty error text.
TEST(SyncCodec, MalformedMessagesAreRejectedWithAReason)
{
    // The name labels a failure, since the JSON texts are long and differ in small details.
    struct Case {
        const char *name;
        std::string text;
        bool client; // parse as a client message (else as a server message)
    };
    // Most entries are complete but for one fault, so that the refusal comes from the rule named.
    // 4294967296 is 2^32, one more than 32 bits can hold. "AAA=" is sound base64 but decodes to
    // two bytes, not eight. Part numbers count from 0, so with totalParts 2 the last allowed
    // partNumber is 1, and 2 is refused.
    const std::vector<Case> cases = {
        {"not json", "{\"type\":", true},
        {"not an object", "[1,2]", false},
        {"no type", "{\"x\":1}", false},
        {"unknown type", R"({"type":"Hello"})", true},
        {"negative id", R"({"type":"Mutation","requestId":-1,"udfPath":"a:b","args":[{}]})", true},
        {"id out of range",
         R"({"type":"Mutation","requestId":4294967296,"udfPath":"a:b","args":[{}]})", true},
        {"fractional id", R"({"type":"Mutation","requestId":1.5,"udfPath":"a:b","args":[{}]})", true},
        {"args not one object", R"({"type":"Mutation","requestId":1,"udfPath":"a:b","args":[1]})", true},
        {"two args", R"({"type":"Action","requestId":1,"udfPath":"a:b","args":[{},{}]})", true},
        {"path not string", R"({"type":"Action","requestId":1,"udfPath":7,"args":[{}]})", true},
        {"bad token type", R"({"type":"Authenticate","tokenType":"Admin","value":"x","baseVersion":0})", true},
        {"bad change", R"({"type":"ModifyQuerySet","baseVersion":0,"newVersion":1,"modifications":[{"type":"Swap"}]})", true},
        {"bad ts", R"({"type":"MutationResponse","requestId":1,"success":true,"result":null,"ts":"AAA=","logLines":[]})", false},
        {"version missing ts", R"({"type":"Transition","startVersion":{"querySet":0,"identity":0},"endVersion":{"querySet":0,"ts":"AAAAAAAAAAA=","identity":0},"modifications":[]})", false},
        {"unknown modification", R"({"type":"Transition","startVersion":{"querySet":0,"ts":"AAAAAAAAAAA=","identity":0},"endVersion":{"querySet":0,"ts":"AAAAAAAAAAA=","identity":0},"modifications":[{"type":"QueryMoved","queryId":1}]})", false},
        {"chunk past end", R"({"type":"TransitionChunk","chunk":"x","partNumber":2,"totalParts":2,"transitionId":"t"})", false},
        {"log line not string", R"({"type":"ActionResponse","requestId":1,"success":false,"result":"x","logLines":[1]})", false},
    };
    for (const auto &c : cases) {
        // The flag picks the parser, because client and server messages have separate type names
        // and a text is only meaningful to one side.
        const bool ok = c.client ? bool(parseClientMessage(c.text)) : bool(parseServerMessage(c.text));
        EXPECT_FALSE(ok) << c.name;
        if (c.client) {
            // error() is read only when parsing failed, as an accepted message has no error to
            // give. A wrongly accepted text has already been reported by the check above.
            if (auto parsed = parseClientMessage(c.text); !parsed) {
                EXPECT_FALSE(parsed.error().empty()) << c.name;
            }
        } else if (auto parsed = parseServerMessage(c.text); !parsed) {
            EXPECT_FALSE(parsed.error().empty()) << c.name;
        }
    }
}

// Timestamps travel as base64 strings, not JSON numbers, so all 64 bits survive; a JSON reader
// that uses doubles is exact only up to 2^53.
TEST(SyncCodec, TimestampsAreEightLittleEndianBytesInBase64)
{
    EXPECT_EQ(encodeTimestamp(0), "AAAAAAAAAAA=");
    // The low byte comes first: 01 00 00 encodes to "AQAA". Big-endian order would put the 1 at
    // the end of the text instead.
    EXPECT_EQ(encodeTimestamp(1), "AQAAAAAAAAA=");
    // 1700000000123456789 lies above 2^53, so a detour through double would change its last
    // digits. ~Timestamp(0) sets every bit and covers the top of the range.
    for (Timestamp ts : {Timestamp(0), Timestamp(1), Timestamp(1700000000123456789ULL), ~Timestamp(0)})
        EXPECT_EQ(decodeTimestamp(encodeTimestamp(ts)), ts);
    // Four characters without padding decode to three bytes, five short of a timestamp.
    EXPECT_FALSE(decodeTimestamp("AQAA"));     // too short
    // Eight characters is a valid base64 length, so it is the alphabet that fails here.
    EXPECT_FALSE(decodeTimestamp("!!!!!!!!")); // not base64
}

// plainJsonProblem reports what is wrong, so a false result means the text is accepted.
TEST(SyncCodec, OnlyPlainJsonValuesAreAccepted)
{
    // "$x" is harmless here because it is a string value; the refused cases below use a dollar
    // name as an object key.
    EXPECT_FALSE(plainJsonProblem(R"({"a":[1,2.5,"$x",{"b":null}],"c":true})"));
    // The wrapped value sits one level down, so looking at the top-level keys alone would miss it.
    // The next case does the same inside an array.
    EXPECT_TRUE(plainJsonProblem(R"({"n":{"$integer":"AQAAAAAAAAA="}})"));
    EXPECT_TRUE(plainJsonProblem(R"([{"$bytes":"AA=="}])"));
    // Text that is not complete JSON counts as a problem too, so callers need no separate syntax
    // check.
    EXPECT_TRUE(plainJsonProblem("{"));
}

// JSON does not allow raw characters below 0x20 inside strings, so the encoder has to escape them
// and the parser has to restore the same bytes.
TEST(SyncCodec, StringsWithControlCharactersRoundTrip)
{
    // The NUL is added as a single char because a C string literal would be cut off at it. The
    // last two bytes are é in UTF-8, which must come through unchanged.
    const std::string tricky = std::string("quote\" back\\ nl\n tab\t nul") + '\0' + "\x01 \xc3\xa9";
    Mutation m{1, "a:b", "{}"};
    // The path is a plain string that the encoder must escape itself; args would not do, as it
    // already holds JSON text.
    m.udfPath = tricky;
    auto parsed = parseClientMessage(encode(ClientMessage(m)));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(std::get<Mutation>(*parsed).udfPath, tricky);
}

namespace {

// Joins count copies of item with commas, ready to stand between array brackets: "1" three times
// gives "1,1,1", and a count of 0 gives an empty string.
std::string repeated(std::string_view item, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        // The comma goes before every item but the first, as JSON allows no trailing comma.
        if (i)
            out += ',';
        out += item;
    }
    return out;
}

} // namespace

TEST(SyncCodec, ListsGrowAsTheirItemsDecodeAndHoldAtMostTheCap)
{
    // A long array whose first item is bad makes no room for the rest.
    const std::string ones = "{\"modifications\":[" + repeated("1", 100000) + "]}";
    simdjson::dom::element root;
    // get returns an error code that is zero on success, hence ASSERT_FALSE. The element points
    // into the parser's own document, so root and reader must not be used once the same parser has
    // parsed something else.
    ASSERT_FALSE(threadParser().parse(ones).get(root));
    FieldReader reader(root.get_object().value());
    std::vector<QuerySetChange> out;
    // The callback refuses whatever it is given, so list fails at the first item.
    EXPECT_FALSE(reader.list("modifications", out, [](simdjson::dom::element) -> Expected<QuerySetChange, std::string> {
        return Unexpected(std::string("not a change"));
    }));
    // Reserving by the array's length would leave a capacity of at least 100000, so a small
    // capacity shows that memory follows the items decoded, not the length the sender chose.
    EXPECT_LT(out.capacity(), 100u);

    // Lists of one message past the cap are refused, in both directions.
    const std::string removes = repeated(R"({"type":"Remove","queryId":1})", FieldReader::maxListItems);
    const std::string logLines = repeated(R"("x")", FieldReader::maxListItems);
    // Both texts hold exactly maxListItems items and must still be accepted, which fixes the limit
    // as inclusive. The flag is true for client messages.
    const std::vector<std::pair<std::string, bool>> atCap = {
        {R"({"type":"ModifyQuerySet","baseVersion":0,"newVersion":1,"modifications":[)" + removes + "]}", true},
        {R"({"type":"ActionResponse","requestId":1,"success":true,"result":null,"logLines":[)" + logLines + "]}", false},
    };
    for (const auto &[text, client] : atCap) {
        EXPECT_TRUE(client ? bool(parseClientMessage(text)) : bool(parseServerMessage(text))) << text.substr(0, 40);
        // Cuts off the closing "]}" and appends one more item with the same ending, giving cap
        // plus one in text that is still valid JSON.
        const std::string over = text.substr(0, text.size() - 2) + (client ? R"(,{"type":"Remove","queryId":2}]})" : R"(,"y"]})");
        const auto error = client ? parseClientMessage(over).error() : parseServerMessage(over).error();
        // Checking the wording proves that the cap caused the refusal and not some slip in the
        // text built above.
        EXPECT_NE(error.find("too many items"), std::string::npos) << error;
    }
}

// A lifetime is given as whole seconds, and unusable claims give an empty result rather than zero
// or a negative time.
TEST(TokenLifetime, IsExpiryLessIssueTimeWhenBothAreSaneNumbers)
{
    // Builds header.claims.signature with the claims in base64url and no padding, the form JWTs
    // use. The outer parts stay the same, so the claims alone decide the result for these tokens.
    const auto token = [](const std::string &claims) {
        const QByteArray payload = QByteArray::fromStdString(claims).toBase64(QByteArray::Base64UrlEncoding
                                                                              | QByteArray::OmitTrailingEquals);
        return "eyJhbGciOiJFZERTQSJ9." + payload.toStdString() + ".c2ln";
    };
    const struct {
        const char *name;
        std::string jwt;
        // Empty means that no lifetime may be returned for this token.
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"two minutes", token(R"({"iat":1700000000,"exp":1700000120})"), 120},
        {"fractional", token(R"({"iat":1700000000.5,"exp":1700000060.9})"), 60},
        {"no iat", token(R"({"exp":1700000120})"), std::nullopt},
        {"exp a string", token(R"({"iat":1,"exp":"2"})"), std::nullopt},
        {"expires before issue", token(R"({"iat":1700000120,"exp":1700000000})"), std::nullopt},
        {"exp past int64 milliseconds", token(R"({"iat":0,"exp":9.3e15})"), std::nullopt},
        {"exp past int64", token(R"({"iat":0,"exp":1e300})"), std::nullopt},
        {"negative iat", token(R"({"iat":-1e300,"exp":1})"), std::nullopt},
        {"latest second", token(R"({"iat":253402300798,"exp":253402300799})"), 1},
        {"not an object", token("[1]"), std::nullopt},
        {"no dots", "abc", std::nullopt},
        {"not base64", "a.%%%.c", std::nullopt},
    };
    // 9.3e15 seconds fits in int64, but times 1000 it is 9.3e18, above the maximum of about
    // 9.22e18. 1e300 does not fit even as seconds, and converting such a double to an integer is
    // undefined in C++, so the range must be checked first. In the fractional case the gap of 60.4
    // seconds comes out as 60.
    for (const auto &c : cases) {
        const auto lifetime = fenlark::realtime::tokenLifetime(c.jwt);
        // The duration is turned into an optional count so that "no lifetime" and a number go
        // through one comparison; count() is reached only when a lifetime exists.
        EXPECT_EQ(lifetime ? std::optional<std::int64_t>(lifetime->count()) : std::nullopt, c.seconds) << c.name;
    }
}
