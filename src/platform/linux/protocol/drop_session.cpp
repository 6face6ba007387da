/*
 * A small state machine: pointer moves, paths, drops and leaves come in any order, and each call
 * returns at most one event to send. Both drop and paths_received can complete a drop, whichever
 * comes last, and then reset everything for the next drag.
 */
#include "drop_session.h"

#include <nlohmann/json.hpp>

#include "core/path_text.h"

namespace quillet::platform {

std::string DropEvent::to_json() const {
    nlohmann::json texts = nlohmann::json::array();
    for (const auto& path : paths) texts.push_back(core::path_to_text(path));
    nlohmann::json payload = {{"type", type}, {"paths", std::move(texts)}, {"position", {{"x", x}, {"y", y}}}};
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

DropEvent DropSession::event(const char* type) const { return DropEvent{type, paths_, x_, y_}; }

void DropSession::reset() { *this = DropSession(); }

// Example: a move to (10, 10) without paths gives nothing, their arrival gives "enter" there, a
// second move to (10, 10) gives nothing, and (12, 10) gives "over".
std::optional<DropEvent> DropSession::motion(double x, double y) {
    leave_pending_ = false;
    const bool moved = !inside_ || x != x_ || y != y_;
    inside_ = true;
    x_ = x;
    y_ = y;
    if (!have_paths_) return std::nullopt;
    if (!announced_) {
        announced_ = true;
        return event("enter");
    }
    return moved ? std::optional<DropEvent>(event("over")) : std::nullopt;
}

std::optional<DropEvent> DropSession::paths_received(std::vector<std::string> paths) {
    paths_ = std::move(paths);
    have_paths_ = true;
    if (drop_waiting_) {
        DropEvent dropped = event("drop");
        reset();
        return dropped;
    }
    if (inside_ && !announced_) {
        announced_ = true;
        return event("enter");
    }
    return std::nullopt;
}

std::optional<DropEvent> DropSession::drop(double x, double y) {
    leave_pending_ = false;
    x_ = x;
    y_ = y;
    if (!have_paths_) {
        drop_waiting_ = true;
        return std::nullopt;
    }
    DropEvent dropped = event("drop");
    reset();
    return dropped;
}

void DropSession::leave() {
    if (inside_) leave_pending_ = true;
}

std::optional<DropEvent> DropSession::settle() {
    // A drop still waiting for its paths outlives the leave, or paths_received could not complete
    // it.
    if (!leave_pending_ || drop_waiting_) return std::nullopt;
    const bool announced = announced_;
    DropEvent left = event("leave");
    left.paths.clear();
    reset();
    if (!announced) return std::nullopt;  // the page never heard of this drag
    return left;
}

}  // namespace quillet::platform
