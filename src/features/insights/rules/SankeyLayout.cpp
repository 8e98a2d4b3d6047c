/*
 * Lays out a flow diagram from income, spending and category slices: a stacked source bar on the
 * left and destination nodes on the right. Amounts become whole cents first, and the balance is
 * worked out so that sources and destinations have the same total. Small categories are then
 * folded into a group, the remaining nodes get heights with a minimum, and positions, labels,
 * source segments and the title follow from those. Each stage relies on the one before, above all
 * on the descending sort and on the shared total.
 */
#include "features/insights/rules/SankeyLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace fenlark::insights {
namespace {

// Gives the free-standing code here a tr() under the SankeyLayout translation context.
struct SankeyTr
{
    Q_DECLARE_TR_FUNCTIONS(SankeyLayout)
};


using Cents = std::int64_t;

// A trillion currency units: far above any household's month, far below where sums overflow.
constexpr Cents maxCents = 100'000'000'000'000;

Cents toCents(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    // Rounded because the cast below truncates, and a product such as 19.99 * 100 can land just
    // under 1999.
    const double cents = std::round(amount * 100); // half away from zero
    // Both bounds are checked before the cast, since converting a double outside the integer's
    // range is undefined.
    if (cents >= double(maxCents))
        return maxCents;
    if (cents <= -double(maxCents))
        return -maxCents;
    return static_cast<Cents>(cents);
}

// Saturates instead of overflowing when a list holds a great many huge slices.
Cents add(Cents a, Cents b)
{
    Cents sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<Cents>::max() : std::numeric_limits<Cents>::min();
    return sum;
}

Cents subtract(Cents a, Cents b)
{
    Cents difference = 0;
    // The directions are reversed here: taking away a negative b is what pushes the result past
    // the maximum.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<Cents>::max() : std::numeric_limits<Cents>::min();
    return difference;
}

double units(Cents cents) { return double(cents) / 100; }

// Views into the caller's slices: only the few that become nodes are copied into texts.
struct Input
{
    std::string_view id;
    std::string_view name;
    Cents cents = 0;
    std::optional<std::string_view> color;
    bool isOther = false;
};

// A destination chosen for drawing but not yet placed. Its views point into the caller's slices or
// at string literals, so they must be copied before build returns.
struct Pending
{
    std::string_view id;
    std::string_view name;
    Cents cents = 0;
    std::optional<std::string_view> color;
    SankeyNode::Kind kind = SankeyNode::Kind::Category;
};

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The start value lets the group's fixed part be counted along with the categories folded into it.
Cents sumCents(const std::vector<Input> &inputs, Cents start = 0)
{
    Cents sum = start;
    for (const Input &input : inputs)
        sum = add(sum, input.cents);
    return sum;
}

} // namespace

QString SankeySource::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::Income: return QStringLiteral("income");
    case Kind::Refunds: return QStringLiteral("refunds");
    case Kind::Shortfall: return QStringLiteral("shortfall");
    }
    return {};
}

std::optional<SankeySource::Kind> SankeySource::fromRawValue(const QString &raw)
{
    // Compares through rawValue, so the texts are kept in one place; a new kind has to be added to
    // this list to be readable.
    for (Kind kind : {Kind::Income, Kind::Refunds, Kind::Shortfall})
        if (raw == rawValue(kind))
            return kind;
    return std::nullopt;
}

SankeyLayout SankeyLayout::build(double income, double spend, const std::vector<CashFlowCategorySlice> &categories,
                                 const Metrics &metrics)
{
    const Cents incomeCents = toCents(income);
    const Cents spendCents = toCents(spend);

    std::vector<Input> positive;
    positive.reserve(categories.size());
    for (const CashFlowCategorySlice &slice : categories) {
        const Cents cents = toCents(slice.amount);
        if (cents < 1)
            continue; // a category whose refunds exceed its spending
        Input input;
        input.id = slice.isOther ? std::string_view("__other__")
                                 : (slice.categoryId ? slice.categoryId->view() : slice.categoryName.view());
        input.name = slice.categoryName.view();
        input.cents = cents;
        if (slice.categoryColor)
            input.color = slice.categoryColor->view();
        input.isOther = slice.isOther;
        positive.push_back(std::move(input));
    }
    // Largest first, which the choice of top categories and the folding from the back both rely
    // on. Equal amounts keep the caller's order.
    std::stable_sort(positive.begin(), positive.end(), [](const Input &a, const Input &b) { return a.cents > b.cents; });

    const Cents categoryTotal = sumCents(positive);
    const Cents incomePlus = std::max<Cents>(incomeCents, 0);
    // May be negative, in which case no kept node is made and the shortfall covers the gap.
    const Cents kept = subtract(incomePlus, spendCents);
    // Category amounts above the net spend are balanced by a refunds source. With income 5000,
    // spend 4200 and categories of 4500, kept is 800 and refunds 300; the sources total 5300, as
    // do 800 and 4500.
    const Cents refunds = std::max<Cents>(subtract(categoryTotal, spendCents), 0);
    // Spending that no category accounts for goes to the group. With income 3000, spend 4200 and
    // categories of 4000, that is 200; the shortfall is 1200 and both sides total 4200.
    const Cents unattributed = std::max<Cents>(subtract(spendCents, categoryTotal), 0);
    const Cents shortfall = std::max<Cents>(subtract(spendCents, incomePlus), 0);
    const Cents total = add(add(incomePlus, refunds), shortfall);

    SankeyLayout layout;
    // Nothing to draw, and the scales below divide by the total.
    if (total < 1) {
        layout.height = metrics.height;
        layout.sourceTitle = SankeyTr::tr("Income");
        return layout;
    }

    std::vector<Input> top;
    std::vector<Input> rest;
    Cents otherCents = 0;
    // Raised to 0 before the conversion, as a negative count would turn into a huge unsigned one.
    const std::size_t maxNodes = std::size_t(std::max(metrics.maxCategoryNodes, 0));
    for (Input &input : positive) {
        if (input.isOther)
            otherCents = add(otherCents, input.cents);
        else if (top.size() < maxNodes)
            top.push_back(std::move(input));
        else
            rest.push_back(std::move(input));
    }
    // This part is in the group from the start, whatever gets folded later.
    const Cents groupExtra = add(otherCents, unattributed);

    // Categories too small for a bar of their own, and a group too small for its bar, fold
    // into the group.
    const int passes = (std::max(metrics.maxCategoryNodes, 0) + 2) * 2;
    // Every pass that does not end the loop takes at least one category out of top, so the bound
    // is never what stops it.
    for (int pass = 0; pass < passes; ++pass) {
        const Cents groupCents = sumCents(rest, groupExtra);
        const bool hasGroup = groupCents >= 1;
        const std::ptrdiff_t nodeCount = std::ptrdiff_t(top.size()) + (kept >= 1 ? 1 : 0) + (hasGroup ? 1 : 0);
        const double available = metrics.height - metrics.gap * double(std::max<std::ptrdiff_t>(nodeCount - 1, 0));
        // Points per cent, taken anew in each pass because folding changes the number of gaps. Six
        // nodes at the default metrics leave 250 - 5 * 8 = 210 points, so with a total of 5300 a
        // category under about 126 falls below the 5-point minimum.
        const double scale = std::max(available, 0.0) / double(total);

        // By position, not id: two slices sharing a name must not take each other along.
        std::vector<Input> staying;
        std::vector<Input> small;
        for (Input &input : top)
            (scale * double(input.cents) < metrics.minNodeHeight ? small : staying).push_back(std::move(input));
        top = std::move(staying);
        if (!small.empty()) {
            for (Input &input : small)
                rest.push_back(std::move(input));
            continue;
        }
        if (groupCents < 1 || scale * double(groupCents) >= metrics.minNodeHeight || top.empty())
            break;
        // The group itself is too thin, so it takes in the smallest category left, which the sort
        // has put last, and is measured again.
        rest.push_back(std::move(top.back()));
        top.pop_back();
    }

    std::vector<Pending> pending;
    pending.reserve(top.size() + 2);
    // The order of pending is the drawing order: kept on top, then categories by size, then the
    // group.
    if (kept >= 1)
        pending.push_back({"kept", "Kept", kept, std::nullopt, SankeyNode::Kind::Kept});
    for (const Input &input : top)
        pending.push_back({input.id, input.name, input.cents, input.color, SankeyNode::Kind::Category});
    const Cents groupCents = sumCents(rest, groupExtra);
    if (groupCents >= 1) {
        // A single folded category with nothing added to it keeps its own id, name and colour
        // instead of appearing as a group of one.
        if (rest.size() == 1 && groupExtra == 0)
            pending.push_back({rest.front().id, rest.front().name, groupCents, rest.front().color, SankeyNode::Kind::Category});
        else
            pending.push_back({"everything-else", "Everything else", groupCents, std::nullopt,
                               SankeyNode::Kind::Group});
    }

    // Nodes below the minimum are pinned to it and the others share what is left; pinning one
    // shrinks the rest, which may pin more.
    const std::size_t n = pending.size();
    const double available = std::max(metrics.height - metrics.gap * double(std::max<std::ptrdiff_t>(std::ptrdiff_t(n) - 1, 0)), 0.0);
    double scale = available / double(total);
    std::vector<bool> pinned(n, false);
    std::size_t pinnedCount = 0;
    for (std::size_t pass = 0; pass <= n; ++pass) {
        std::vector<bool> floored(n, false);
        std::size_t floorCount = 0;
        Cents floorCents = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // A pinned node stays pinned, so the count can only grow; an unchanged count therefore
            // means an unchanged set, and n + 1 passes are enough.
            if (pinned[i] || scale * double(pending[i].cents) < metrics.minNodeHeight) {
                floored[i] = true;
                ++floorCount;
                floorCents = add(floorCents, pending[i].cents);
            }
        }
        const Cents remaining = subtract(total, floorCents);
        // With 100 points for 970, 20 and 10 cents, the last two are pinned at 5 and the first
        // gets the other 90, a scale of 90 / 970. Once every node is pinned nothing remains to be
        // shared, and the scale is 0.
        scale = remaining < 1 ? 0 : std::max(available - double(floorCount) * metrics.minNodeHeight, 0.0) / double(remaining);
        if (floorCount == pinnedCount)
            break;
        pinned = std::move(floored);
        pinnedCount = floorCount;
    }

    double leftY = 0;
    double rightY = 0;
    // Lets the first label sit at the middle of its node, with no label above to clear.
    double previousLabelBottom = -std::numeric_limits<double>::infinity();
    layout.nodes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Pending &p = pending[i];
        SankeyNode node;
        // The text is copied here, so the layout does not depend on the caller's slices staying
        // alive.
        node.id = qText(p.id);
        node.name = p.kind == SankeyNode::Kind::Kept    ? SankeyTr::tr("Kept")
                  : p.kind == SankeyNode::Kind::Group ? SankeyTr::tr("Everything else")
                                                      : qText(p.name);
        node.amount = units(p.cents);
        if (p.color)
            node.color = qText(*p.color);
        node.kind = p.kind;
        node.toScale = !pinned[i];
        node.height = pinned[i] ? metrics.minNodeHeight : scale * double(p.cents);
        node.twoLine = node.height >= metrics.twoLineMinHeight;
        const double labelHeight = node.twoLine ? metrics.twoLineLabelHeight : metrics.oneLineLabelHeight;
        // Centred on the node unless that comes within 2 points of the label above. With 36-point
        // labels and two 5-point nodes 8 apart, the first centre is 2.5 and its bottom 20.5, so
        // the second moves from 15.5 to 40.5.
        node.labelY = std::max(rightY + node.height / 2, previousLabelBottom + labelHeight / 2 + 2);
        if (incomeCents >= 1)
            node.share = 100 * double(p.cents) / double(incomePlus);
        node.leftY = leftY;
        node.rightY = rightY;
        previousLabelBottom = node.labelY + labelHeight / 2;
        leftY += node.height;
        rightY += node.height + metrics.gap;
        layout.nodes.push_back(std::move(node));
    }

    // The left side has no gaps, so the bar is as tall as all the nodes together, including what
    // pinning added.
    const double barHeight = leftY;
    double y = 0;
    auto segment = [&](SankeySource::Kind kind, Cents cents) {
        // Segments split the bar by cents, and the sources sum to the total, so they fill it
        // exactly apart from rounding.
        const double height = double(cents) / double(total) * barHeight;
        layout.source.push_back({kind, units(cents), y, height});
        y += height;
    };
    if (incomeCents >= 1)
        segment(SankeySource::Kind::Income, incomePlus);
    if (refunds >= 1)
        segment(SankeySource::Kind::Refunds, refunds);
    if (shortfall >= 1)
        segment(SankeySource::Kind::Shortfall, shortfall);

    // Takes off the gap added after the last node. Labels pushed downward can reach below that
    // node, and the drawing then grows to hold them.
    layout.height = std::max(rightY - metrics.gap, previousLabelBottom);
    layout.credits = units(refunds);

    auto has = [&](SankeySource::Kind kind) {
        return std::any_of(layout.source.begin(), layout.source.end(), [kind](const SankeySource &s) { return s.kind == kind; });
    };
    const bool fromIncome = has(SankeySource::Kind::Income) || layout.source.empty();
    const bool fromRefunds = has(SankeySource::Kind::Refunds);
    const bool fromShortfall = has(SankeySource::Kind::Shortfall);
    // Whole titles, so that a translation words each as it likes.
    if (fromIncome && fromRefunds && fromShortfall)
        layout.sourceTitle = SankeyTr::tr("Income + refunds + shortfall");
    else if (fromIncome && fromRefunds)
        layout.sourceTitle = SankeyTr::tr("Income + refunds");
    else if (fromIncome && fromShortfall)
        layout.sourceTitle = SankeyTr::tr("Income + shortfall");
    else if (fromIncome)
        layout.sourceTitle = SankeyTr::tr("Income");
    else if (fromRefunds && fromShortfall)
        layout.sourceTitle = SankeyTr::tr("Refunds + shortfall");
    else if (fromRefunds)
        layout.sourceTitle = SankeyTr::tr("Refunds");
    else
        layout.sourceTitle = SankeyTr::tr("Shortfall");
    return layout;
}

} // namespace fenlark::insights
