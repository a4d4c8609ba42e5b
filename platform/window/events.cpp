// The queue in which events wait for the program.
#include "platform/window/events.h"

namespace vx::window {
namespace {

/// Whether `later` says all that `earlier` does.
bool supersedes(const Event& later, const Event& earlier) {
    const auto* move = std::get_if<MouseEvent>(&later);
    const auto* before = std::get_if<MouseEvent>(&earlier);
    // The actions must be equal, so a Move does not replace a Drag, and clicks are kept one by
    // one.
    return move && before && move->action == before->action &&
           (move->action == MouseAction::Move || move->action == MouseAction::Drag);
}

} // namespace

void EventQueue::push(const Event& event) {
    const std::lock_guard lock(mutex_);
    // A tick waiting anywhere in the queue stands for the new one, so a slow program finds one
    // tick and not a backlog.
    if (std::holds_alternative<TickEvent>(event) && std::ranges::find(events_, event) != events_.end())
        return;
    // Only the newest event is compared, so a move made before a click stays before it.
    if (!events_.empty() && supersedes(event, events_.back()))
        events_.pop_back();
    events_.push_back(event);
    filled_.notify_one();
}

std::optional<Event> EventQueue::wait(Timeout timeout) {
    std::unique_lock lock(mutex_);
    // The predicate covers events pushed before the wait began as well as spurious wake-ups.
    const auto hasEvent = [this] { return !events_.empty(); };
    if (!timeout)
        filled_.wait(lock, hasEvent);
    else if (!filled_.wait_for(lock, *timeout, hasEvent))
        return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

} // namespace vx::window
