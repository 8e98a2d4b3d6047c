#include "platform/realtime/SyncCodec.h"

#include <gtest/gtest.h>

using namespace fenlark::realtime::sync;

TEST(SyncCodec, ClientMessagesSurviveEncodeAndParse)
{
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
    };
    for (const auto &message : messages) {
        const std::string text = encode(message);
        auto parsed = parseClientMessage(text);
        ASSERT_TRUE(parsed) << text << " -> " << parsed.error();
        // Argument JSON is re-minified by the parser; compare the re-encoded text.
        EXPECT_EQ(encode(*parsed), text);
    }
}

TEST(SyncCodec, ServerMessagesSurviveEncodeAndParse)
{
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
        const std::string text = encode(message);
        auto parsed = parseServerMessage(text);
        ASSERT_TRUE(parsed) << text << " -> " << parsed.error();
        EXPECT_EQ(*parsed, message) << text;
    }
}

TEST(SyncCodec, MalformedMessagesAreRejectedWithAReason)
{
    struct Case {
        const char *name;
        std::string text;
        bool client; // parse as a client message (else as a server message)
    };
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
        const bool ok = c.client ? bool(parseClientMessage(c.text)) : bool(parseServerMessage(c.text));
        EXPECT_FALSE(ok) << c.name;
        if (c.client) {
            if (auto parsed = parseClientMessage(c.text); !parsed) {
                EXPECT_FALSE(parsed.error().empty()) << c.name;
            }
        } else if (auto parsed = parseServerMessage(c.text); !parsed) {
            EXPECT_FALSE(parsed.error().empty()) << c.name;
        }
    }
}

TEST(SyncCodec, TimestampsAreEightLittleEndianBytesInBase64)
{
    EXPECT_EQ(encodeTimestamp(0), "AAAAAAAAAAA=");
    EXPECT_EQ(encodeTimestamp(1), "AQAAAAAAAAA=");
    for (Timestamp ts : {Timestamp(0), Timestamp(1), Timestamp(1700000000123456789ULL), ~Timestamp(0)})
        EXPECT_EQ(decodeTimestamp(encodeTimestamp(ts)), ts);
    EXPECT_FALSE(decodeTimestamp("AQAA"));     // too short
    EXPECT_FALSE(decodeTimestamp("!!!!!!!!")); // not base64
}

TEST(SyncCodec, OnlyPlainJsonValuesAreAccepted)
{
    EXPECT_FALSE(plainJsonProblem(R"({"a":[1,2.5,"$x",{"b":null}],"c":true})"));
    EXPECT_TRUE(plainJsonProblem(R"({"n":{"$integer":"AQAAAAAAAAA="}})"));
    EXPECT_TRUE(plainJsonProblem(R"([{"$bytes":"AA=="}])"));
    EXPECT_TRUE(plainJsonProblem("{"));
}

TEST(SyncCodec, StringsWithControlCharactersRoundTrip)
{
    const std::string tricky = std::string("quote\" back\\ nl\n tab\t nul") + '\0' + "\x01 \xc3\xa9";
    Mutation m{1, "a:b", "{}"};
    m.udfPath = tricky;
    auto parsed = parseClientMessage(encode(ClientMessage(m)));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(std::get<Mutation>(*parsed).udfPath, tricky);
}
