// The event queue, and the scripted back end that other tests rely on.
#include <gmock/gmock.h>

#include <thread>

#include "platform/window/scripted.h"

namespace vx::window {
namespace {

using namespace std::chrono_literals;
using enum MouseAction;

TEST(EventQueue, LosesNoKeyOfABurstFromAnotherThread) {
    EventQueue queue;
    // The thread is declared after the queue, so it is joined before the queue is destroyed, even
    // when an ASSERT below leaves the test early.
    const std::jthread user([&] {
        for (char32_t key = 0; key < 500; ++key)
            queue.push(KeyEvent{.character = key});
    });
    // The reader may get ahead of the thread, so wait has to hold on until the next key comes. The
    // keys must come out complete and in the order they went in.
    for (char32_t key = 0; key < 500; ++key)
        ASSERT_EQ(queue.wait({}), Event(KeyEvent{.character = key}));
}

TEST(EventQueue, MergesOnlyTicksAndRunsOfMoves) {
    const std::vector<Event> sent{TickEvent{},          MouseEvent{Move, {1}}, MouseEvent{Move, {2}},
                                  MouseEvent{LeftDown}, MouseEvent{LeftDown},  MouseEvent{Drag, {3}},
                                  TickEvent{},          MouseEvent{Drag, {4}}, MouseEvent{Move, {5}}};
    EventQueue queue;
    for (const Event& event : sent)
        queue.push(event);
    // The move to 1 gives way to the move to 2, but both presses stay. The second tick is dropped
    // because the first still waits; that makes the drags to 3 and 4 neighbours, and the later one
    // remains. The move to 5 is a different action and stays.
    for (const int index : {0, 2, 3, 4, 7, 8})
        EXPECT_EQ(queue.wait(0ms), sent[index]) << index;
    EXPECT_EQ(queue.wait(0ms), std::nullopt);
}

class Script : public testing::Test {
protected:
    ScriptedBackend user;
    // Members are built in this order and destroyed in reverse, so the scripted back end exists
    // before the window is opened through backend() and outlives it.
    std::unique_ptr<Window> window = backend().openWindow({.size = {640, 350}});
};

TEST_F(Script, PlaysWhatALookAddsBeforeTheRest) {
    // The callback adds its keys only when its turn comes, while the click and Alt+w are already
    // queued. They must still be played before those two.
    user.then([&] { user.keys("ä{Down*2}"); }).click("Weiter").keys("{Alt+w}");
    window->canvas().drawText({8, 14}, "«Weiter", {});
    // The click lands in the middle of the "W". The text starts at x 8 and "W" is its second
    // character, so its cell spans x 16 to 23 and y 14 to 27, which gives (20, 21).
    const std::vector<Event> expected{KeyEvent{.character = U'ä'},  KeyEvent{Key::Down},
                                      KeyEvent{Key::Down},          MouseEvent{LeftDown, {20, 21}},
                                      MouseEvent{LeftUp, {20, 21}}, KeyEvent{.character = U'w', .alt = true}};
    for (const Event& event : expected)
        EXPECT_EQ(window->waitEvent({}), event);
    // When the steps run out, the error carries the text on the window, which shows where the
    // program was still waiting.
    EXPECT_THAT([&] { window->waitEvent({}); }, testing::ThrowsMessage<ScriptEnded>(testing::HasSubstr("«Weiter")));
}

TEST_F(Script, FailsWhenProgramAndScriptDisagree) {
    constexpr Control button[] = {{7, ControlKind::Button, "&Ja"}};
    // Each step that fails is used up, so the next wait meets the next step. The last "x" is left
    // over for finish to complain about.
    user.expect("fehlt").answer(7).keys("x").answer("Ja").keys("x");
    EXPECT_THROW(window->waitEvent({}), ScriptError); // the text is not shown
    EXPECT_THROW(window->waitEvent({}), ScriptError); // no dialog is open
    const auto dialog = backend().createDialog({.controls = button});
    dialog->setEnabled(7, false);
    EXPECT_THROW(dialog->waitCommand(), ScriptError); // a key for the main window
    EXPECT_THROW(dialog->waitCommand(), ScriptError); // the button is greyed
    EXPECT_THROW(user.finish(), ScriptError);         // a key is left
}

TEST_F(Script, RandomInputRepeatsWithItsSeed) {
    const auto play = [&](unsigned seed) {
        std::vector<Event> events;
        user.random(seed, 200);
        // The loop has no exit of its own; the script's end throws out of it, and the events
        // gathered up to then are kept for comparison.
        EXPECT_THROW(for (;;) events.push_back(*window->waitEvent({})), ScriptEnded);
        return events;
    };
    EXPECT_GE(play(1).size(), 200U);
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

} // namespace
} // namespace vx::window
