#include "features/debt/records/DebtSimulationReader.h"

#include "backend/records/InternPool.h"
#include "backend/records/RecordTypeCodec.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace fenlark::debt {

namespace {

namespace od = simdjson::ondemand;
using records::DecodeReason;

// The path of the value being read ("monthlyBreakdown[3].debts[2].balance"), kept as segments
// and written out only for an error.
class Reader
{
public:
    struct Segment {
        std::string_view key;
        std::size_t index = 0;
    };

    // A fixed stack written field by field: building a segment and copying it into a vector
    // stalled on every one of the plan's values.
    void push(std::string_view key)
    {
        m_path[m_depth].key = key;
        m_path[m_depth].index = 0;
        ++m_depth;
    }
    void push(std::size_t index)
    {
        m_path[m_depth].key = {};
        m_path[m_depth].index = index;
        ++m_depth;
    }
    void pop() { --m_depth; }

    bool fail(DecodeReason reason, std::string detail = {})
    {
        if (m_failed)
            return false;
        m_failed = true;
        m_error.reason = reason;
        m_error.detail = std::move(detail);
        for (std::size_t i = 0; i < m_depth; ++i) {
            const Segment &s = m_path[i];
            if (!s.key.empty()) {
                if (!m_error.path.empty())
                    m_error.path += '.';
                m_error.path += s.key;
            } else {
                m_error.path += '[' + std::to_string(s.index) + ']';
            }
        }
        return false;
    }
    bool invalid(simdjson::error_code error) { return fail(DecodeReason::InvalidJson, simdjson::error_message(error)); }

    // A value of `expected` kind; null and the other kinds fail as the codec fails them.
    bool kind(od::value &value, od::json_type expected, const char *expectedName)
    {
        od::json_type type;
        if (const auto error = value.type().get(type))
            return invalid(error);
        if (type == expected)
            return true;
        if (type == od::json_type::null)
            return fail(DecodeReason::NullValue, std::string("expected ") + expectedName);
        return fail(DecodeReason::WrongKind, std::string("expected ") + expectedName + ", found " + kindName(type));
    }

    // Each reader tries the value as its kind first and asks what it is only when it is not:
    // asking first for each of a plan's 70,000 values showed in the read.
    bool number(od::value &value, double &out)
    {
        if (value.get_double().get(out) == simdjson::SUCCESS)
            return true;
        return kind(value, od::json_type::number, "number") && invalid(simdjson::NUMBER_ERROR);
    }

    bool integer(od::value &value, std::int64_t &out)
    {
        if (!kind(value, od::json_type::number, "integer"))
            return false;
        od::number_type type;
        if (const auto error = value.get_number_type().get(type))
            return invalid(error);
        if (type == od::number_type::signed_integer)
            return value.get_int64().get(out) == simdjson::SUCCESS || invalid(simdjson::NUMBER_ERROR);
        if (type != od::number_type::floating_point_number)
            return fail(DecodeReason::NotRepresentable, "above the 64-bit range");
        double whole = 0;
        if (const auto error = value.get_double().get(whole))
            return invalid(error);
        if (std::trunc(whole) != whole)
            return fail(DecodeReason::NotWholeNumber);
        if (whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
            return fail(DecodeReason::NotRepresentable, "outside the 64-bit range");
        out = static_cast<std::int64_t>(whole);
        return true;
    }

    bool flag(od::value &value, bool &out)
    {
        if (value.get_bool().get(out) == simdjson::SUCCESS)
            return true;
        return kind(value, od::json_type::boolean, "flag") && invalid(simdjson::INCORRECT_TYPE);
    }

    bool text(od::value &value, records::Text &out)
    {
        if (!kind(value, od::json_type::string, "text"))
            return false;
        std::string_view view;
        if (const auto error = value.get_string().get(view))
            return invalid(error);
        out.assign(view);
        return true;
    }

    // The fields named in `keys` handed to `take` (their index, the value) in that order, each
    // looked up from where the last was found, so keys in the backend's order are read in one
    // pass and the others passed over unread. A key given twice is read where it first stands;
    // one not found fails as the codec fails it.
    template<std::size_t N, class Take>
    bool object(od::value &value, const std::array<std::string_view, N> &keys, Take &&take)
    {
        od::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS)
            return kind(value, od::json_type::object, "object") && invalid(simdjson::INCORRECT_TYPE);
        for (std::size_t i = 0; i < N; ++i) {
            push(keys[i]);
            od::value v;
            if (const auto error = object.find_field_unordered(keys[i]).get(v))
                return error == simdjson::NO_SUCH_FIELD ? fail(DecodeReason::MissingKey) : invalid(error);
            if (!take(i, v))
                return false;
            pop();
        }
        return true;
    }

    // The same for an object read to its end, as the root is (anything after it is then known):
    // each field in the text's order, the ones not named passed over, a key given twice read
    // twice, the last standing.
    template<std::size_t N, class Take>
    bool wholeObject(od::value &value, const std::array<std::string_view, N> &keys, Take &&take)
    {
        if (!kind(value, od::json_type::object, "object"))
            return false;
        od::object object;
        if (const auto error = value.get_object().get(object))
            return invalid(error);
        std::array<bool, N> seen{};
        for (auto field : object) {
            od::raw_json_string key;
            if (const auto error = field.key().get(key))
                return invalid(error);
            for (std::size_t i = 0; i < N; ++i) {
                if (!key.unsafe_is_equal(keys[i]))
                    continue;
                seen[i] = true;
                od::value v;
                if (const auto error = field.value().get(v))
                    return invalid(error);
                push(keys[i]);
                if (!take(i, v))
                    return false;
                pop();
                break;
            }
        }
        for (std::size_t i = 0; i < N; ++i)
            if (!seen[i]) {
                push(keys[i]);
                return fail(DecodeReason::MissingKey);
            }
        return true;
    }

    template<class T, class Read>
    bool array(od::value &value, std::vector<T> &out, Read &&read)
    {
        od::array array;
        if (value.get_array().get(array) != simdjson::SUCCESS)
            return kind(value, od::json_type::array, "list") && invalid(simdjson::INCORRECT_TYPE);
        out.clear();
        std::size_t index = 0;
        for (auto item : array) {
            od::value v;
            if (const auto error = item.get(v))
                return invalid(error);
            push(index++);
            if (!read(v, out.emplace_back()))
                return false;
            pop();
        }
        return true;
    }

    // A text every month repeats at the same place (a debt's id, its name): when the raw text
    // is the one read there a month before, that copy is shared again without unescaping or
    // looking it up. Only texts without a quote or backslash are compared raw, so a raw match
    // means the same text.
    struct Repeated {
        records::SharedText text;
        bool plain = false;
    };
    bool sharedText(od::value &value, std::vector<Repeated> &column, std::size_t index, records::SharedText &out)
    {
        if (index < column.size() && column[index].plain) {
            // The token as it stands, its quotes included; peeking leaves the value unread.
            const std::string_view token = value.raw_json_token();
            const std::string_view known = column[index].text.view();
            if (token.size() >= known.size() + 2 && token[0] == '"' && token[known.size() + 1] == '"' &&
                token.substr(1, known.size()) == known) {
                out = column[index].text;
                return true;
            }
        }
        if (!kind(value, od::json_type::string, "text"))
            return false;
        std::string_view view;
        if (const auto error = value.get_string().get(view))
            return invalid(error);
        out = records::detail::internedText(view);
        if (index >= column.size())
            column.resize(index + 1);
        column[index] = {out, view.find_first_of("\\\"") == std::string_view::npos};
        return true;
    }

    std::vector<Repeated> ids;
    std::vector<Repeated> names;

    records::DecodeError takeError() { return std::move(m_error); }

private:
    static const char *kindName(od::json_type type)
    {
        switch (type) {
        case od::json_type::array: return "list";
        case od::json_type::object: return "object";
        case od::json_type::number: return "number";
        case od::json_type::string: return "text";
        case od::json_type::boolean: return "flag";
        case od::json_type::null: return "null";
        }
        return "value";
    }

    // The simulation is five levels deep: its months, a month, its debts, a debt, a value.
    std::array<Segment, 5> m_path{};
    std::size_t m_depth = 0;
    records::DecodeError m_error;
    bool m_failed = false;
};

bool readRow(Reader &r, od::value &value, DebtSimulation::MonthDebt &row, std::size_t index)
{
    static constexpr std::array<std::string_view, 5> keys{"debtId", "debtName", "balance", "principalPaid", "isPaidOff"};
    return r.object(value, keys, [&](std::size_t key, od::value &v) {
        switch (key) {
        case 0: return r.sharedText(v, r.ids, index, row.debtId);
        case 1: return r.sharedText(v, r.names, index, row.debtName);
        case 2: return r.number(v, row.balance);
        case 3: return r.number(v, row.principalPaid);
        default: return r.flag(v, row.isPaidOff);
        }
    });
}

bool readMonth(Reader &r, od::value &value, DebtSimulation::Month &month, std::size_t rowsBefore)
{
    static constexpr std::array<std::string_view, 4> keys{"month", "debts", "totalPayment", "totalInterestThisMonth"};
    return r.object(value, keys, [&](std::size_t key, od::value &v) {
        switch (key) {
        case 0: return r.integer(v, month.month);
        case 1:
            // Every month lists the same debts: sized once from the month before.
            month.debts.reserve(rowsBefore);
            return r.array(v, month.debts,
                           [&](od::value &row, DebtSimulation::MonthDebt &out) { return readRow(r, row, out, month.debts.size() - 1); });
        case 2: return r.number(v, month.totalPayment);
        default: return r.number(v, month.totalInterestThisMonth);
        }
    });
}

bool readSimulation(Reader &r, od::value &value, DebtSimulation &out)
{
    static constexpr std::array<std::string_view, 5> keys{"strategy", "totalInterestPaid", "totalMonthsToPay", "totalPaid",
                                                          "monthlyBreakdown"};
    return r.wholeObject(value, keys, [&](std::size_t key, od::value &v) {
        switch (key) {
        case 0: return r.text(v, out.strategy);
        case 1: return r.number(v, out.totalInterestPaid);
        case 2: return r.integer(v, out.totalMonthsToPay);
        case 3: return r.number(v, out.totalPaid);
        default:
            // The months are counted before them, as the backend writes the answer.
            out.monthlyBreakdown.reserve(std::size_t(std::clamp<std::int64_t>(out.totalMonthsToPay, 0, 1200)));
            return r.array(v, out.monthlyBreakdown, [&](od::value &month, DebtSimulation::Month &m) {
                const auto &months = out.monthlyBreakdown;
                return readMonth(r, month, m, months.size() > 1 ? months[months.size() - 2].debts.size() : 0);
            });
        }
    });
}

} // namespace

Expected<DebtSimulation, records::DecodeError> readDebtSimulation(std::string_view json, bool padded)
{
    Reader r;
    if (json.empty()) {
        r.invalid(simdjson::EMPTY);
        return Unexpected(r.takeError());
    }
    try {
        // The parser keeps its buffers for the next simulation, which is as long as this one.
        thread_local od::parser parser;
        simdjson::padded_string copy;
        simdjson::padded_string_view text(json.data(), json.size(), json.size() + simdjson::SIMDJSON_PADDING);
        if (!padded) {
            copy = simdjson::padded_string(json);
            text = copy;
        }
        od::document document;
        if (const auto error = parser.iterate(text).get(document)) {
            r.invalid(error);
            return Unexpected(r.takeError());
        }
        od::value root;
        if (const auto error = document.get_value().get(root)) {
            r.invalid(error);
            return Unexpected(r.takeError());
        }
        DebtSimulation out;
        if (!readSimulation(r, root, out))
            return Unexpected(r.takeError());
        // Anything after the value is no JSON document: the codec's parser refuses it too.
        if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
            r.invalid(simdjson::TRAILING_CONTENT);
            return Unexpected(r.takeError());
        }
        return out;
    } catch (const std::bad_alloc &) {
        r.fail(DecodeReason::OutOfMemory);
        return Unexpected(r.takeError());
    }
}

} // namespace fenlark::debt

namespace fenlark::records {

template<>
const RecordType &recordType<debt::DebtSimulation>()
{
    using debt::DebtSimulation;
    static const RecordType type{
        &typeid(DebtSimulation),
        [](std::string_view json, bool padded, std::string &error) -> AnyValue {
            auto read = debt::readDebtSimulation(json, padded);
            if (!read) {
                error = read.error().message();
                return nullptr;
            }
            return std::make_shared<DebtSimulation>(std::move(*read));
        },
        [](const void *value) -> std::optional<std::string> { return encode(*static_cast<const DebtSimulation *>(value)); },
        [](const void *value) -> AnyValue { return std::make_shared<DebtSimulation>(*static_cast<const DebtSimulation *>(value)); },
    };
    return type;
}

} // namespace fenlark::records
