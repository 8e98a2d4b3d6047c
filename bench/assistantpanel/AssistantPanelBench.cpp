// Run it under `taskset -c 0` (one core), with --benchmark_repetitions=5 for medians. What the
// window's thread does for the assistant panel while a reply streams and types in, each figure
// beside its floor in the same run:
// - a streamed value of a 200-item thread (a reply of up to 2,000 words growing in the live
//   record): the panel's whole handling of the new conversation (transcript rows, keys, texts),
//   at most 2 ms; floor: comparing the new conversation with the one held, which any handling
//   does first;
// - one reveal frame of a 12,000-character reply: restyling what changed, at most 1 ms; floor:
//   the same band of the same document, written for the reveal, set to one format in one edit.
#include "features/assistant/page/AssistantPanelModel.h"
#include "features/assistant/page/AssistantReplyDocument.h"
#include "features/assistant/rules/ReplyTextLayout.h"
#include "features/assistant/store/AssistantStore.h"
#include "platform/realtime/ClientOptions.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace fenlark;
using namespace fenlark::assistant;

namespace {

// Timers that never fire: the benchmark drives everything itself.
class StillTimers : public realtime::TimerSource
{
public:
    std::unique_ptr<Handle> start(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Handle>(); }
};

std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i % 12 == 0 ? "Groceries " : "spending ");
    return text;
}

// A thread of 200 items, and the live reply at `liveWords` words.
AssistantConversation thread(int liveWords)
{
    AssistantConversation c;
    c.threadId = "t1";
    for (int i = 0; i < 100; ++i) {
        AssistantMessage question;
        question.id = "u" + std::to_string(i);
        question.role.isUser = true;
        question.text = "How much did we spend on groceries last month?";
        c.items.push_back({question});
        AssistantMessage answer;
        answer.id = "a" + std::to_string(i);
        answer.text = "You spent $412.50 on Groceries in February, 8% less than January.\n- Costco $180\n- Safeway $95";
        answer.steps.value = {"Read February", "Summed Groceries"};
        c.items.push_back({answer});
    }
    AssistantConversation::Live live;
    live.text = words(liveWords);
    live.steps.value = {"Read February"};
    live.activity = "Writing";
    c.live = live;
    return c;
}

struct App
{
    App()
    {
        static int argc = 1;
        static char name[] = "assistant_panel_bench";
        static char *argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

void BM_StreamedValueInA200ItemThread(benchmark::State &state)
{
    App app;
    StillTimers timers;
    AssistantStore store({timers});
    store.selectThread(QStringLiteral("t1"));
    AssistantPanelModel panel({store, nullptr, timers, {}, std::nullopt, {}, true, true});
    // The reply grows a few words per value, as the backend writes at most once a frame.
    int wordsSoFar = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wordsSoFar = wordsSoFar >= 2000 ? 0 : wordsSoFar + 7;
        AssistantConversation next = thread(wordsSoFar);
        state.ResumeTiming();
        store.conversationArrived(QStringLiteral("t1"), std::move(next));
    }
    state.counters["items"] = 200;
}
BENCHMARK(BM_StreamedValueInA200ItemThread)->Unit(benchmark::kMicrosecond);

void BM_StreamedValueFloor(benchmark::State &state)
{
    AssistantConversation held = thread(0);
    int wordsSoFar = 0;
    for (auto _ : state) {
        state.PauseTiming();
        wordsSoFar = wordsSoFar >= 2000 ? 0 : wordsSoFar + 7;
        AssistantConversation next = thread(wordsSoFar);
        state.ResumeTiming();
        benchmark::DoNotOptimize(next == held);
    }
}
BENCHMARK(BM_StreamedValueFloor)->Unit(benchmark::kMicrosecond);

AssistantReplyContent longReply()
{
    std::string text;
    while (text.size() < 12'000)
        text += "You spent $412.50 on groceries in February, a little less than in January. ";
    text.resize(12'000);
    AssistantReplyContent content;
    content.layout = std::make_shared<const reply::ReplyLayout>(reply::layoutReply(text, std::nullopt));
    return content;
}

void BM_RevealFrameOf12000Characters(benchmark::State &state)
{
    App app;
    const AssistantReplyContent content = longReply();
    QTextDocument document;
    AssistantReplyDocument writer;
    writer.setContent(QVariant::fromValue(content));
    writer.setReveals(true);
    writer.writeInto(document);
    writer.start(false);
    // Frames of 16 ms across the 2.4 s the reveal of 12,000 characters takes.
    double elapsed = 0;
    for (auto _ : state) {
        elapsed += 0.016;
        if (elapsed >= 2.3) {
            state.PauseTiming();
            writer.writeInto(document);
            elapsed = 0.016;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(writer.advanceTo(elapsed));
    }
    state.counters["characters"] = 12'000;
}
BENCHMARK(BM_RevealFrameOf12000Characters)->Unit(benchmark::kMicrosecond);

// The floor: the same frames over the same document, written for the reveal as the call's is,
// each restyling the same band behind the front with one format in one edit, where the frame
// sets one format for each step of the fade.
void BM_RevealFrameFloor(benchmark::State &state)
{
    App app;
    const AssistantReplyContent content = longReply();
    QTextDocument document;
    AssistantReplyDocument writer;
    writer.setContent(QVariant::fromValue(content));
    writer.setReveals(true);
    writer.writeInto(document);
    QTextCharFormat format;
    format.setForeground(QColor(0, 0, 0, 128));
    const std::int64_t characters = content.layout->characterCount;
    const std::int64_t last = document.characterCount() - 1;
    const auto position = [&](std::int64_t at) { return int(std::clamp<std::int64_t>(at, 0, last)); };
    double elapsed = 0;
    std::int64_t front = 0;
    for (auto _ : state) {
        elapsed += 0.016;
        if (elapsed >= 2.3) {
            state.PauseTiming();
            writer.writeInto(document);
            elapsed = 0.016;
            front = 0;
            state.ResumeTiming();
        }
        const std::int64_t previous = front;
        front = std::max(previous, reply::revealFront(elapsed, characters).value_or(characters));
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.setPosition(position(previous - reply::kFadeBand));
        cursor.setPosition(position(front), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
        cursor.endEditBlock();
    }
}
BENCHMARK(BM_RevealFrameFloor)->Unit(benchmark::kMicrosecond);

} // namespace
