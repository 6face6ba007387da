/*
 * Checks which events a DropSession reports for different orders of motion, paths, leave and drop.
 * A drag is announced once both a position and its paths are known, whichever comes first. A leave
 * is only noted; settle() later reports it, unless a drop or a new motion has overtaken it. A
 * finished drop or a settled leave empties the session for the next drag.
 */
#include "protocol/drop_session.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace quillet::platform {
namespace {

const std::vector<std::string> kPaths = {"/home/u/A.PDF", "/home/u/b c.pdf"};

void expect_event(const std::optional<DropEvent>& event, const char* type, const std::vector<std::string>& paths,
                  double x, double y) {
    ASSERT_TRUE(event.has_value()) << "expected " << type;
    EXPECT_EQ(event->type, type);
    EXPECT_EQ(event->paths, paths);
    EXPECT_EQ(event->x, x);
    EXPECT_EQ(event->y, y);
}

TEST(DropSession, EnterWaitsForThePathsThenOverFollowsMovement) {
    DropSession session;
    // No event yet, but the position is kept: the enter below reports 10, 20.
    EXPECT_FALSE(session.motion(10, 20).has_value());
    expect_event(session.paths_received(kPaths), "enter", kPaths, 10, 20);
    expect_event(session.motion(11, 20), "over", kPaths, 11, 20);
    EXPECT_FALSE(session.motion(11, 20).has_value()) << "no over without movement";
    // A second delivery of the paths must not restart the drag, so the next movement is still an
    // "over" and not another "enter".
    session.paths_received(kPaths);  // WebKit asks again while the pointer moves
    expect_event(session.motion(12, 21), "over", kPaths, 12, 21);
}

TEST(DropSession, LeaveThatPrecedesADropIsNotAnnounced) {
    DropSession session;
    session.paths_received(kPaths);
    expect_event(session.motion(5, 6), "enter", kPaths, 5, 6);
    session.leave();  // GTK's order: leave, then drop
    expect_event(session.drop(7, 8), "drop", kPaths, 7, 8);
    // The drop used up the pending leave, so the later settle() has nothing to report.
    EXPECT_FALSE(session.settle().has_value());
    EXPECT_FALSE(session.active());
}

TEST(DropSession, RealLeaveIsAnnouncedOnceSettled) {
    DropSession session;
    session.motion(1, 2);
    session.paths_received(kPaths);
    session.leave();
    // A leave carries no paths, but it does carry the last known position, here 1, 2. Settling a
    // second time reports nothing.
    expect_event(session.settle(), "leave", {}, 1, 2);
    EXPECT_FALSE(session.active());
    EXPECT_FALSE(session.settle().has_value());
}

TEST(DropSession, ReturningBeforeSettlingCancelsTheLeave) {
    DropSession session;
    session.paths_received(kPaths);
    session.motion(1, 2);
    session.leave();
    // The motion is an "over", since the page was never told of the leave and still counts the
    // drag as inside.
    expect_event(session.motion(3, 4), "over", kPaths, 3, 4);
    EXPECT_FALSE(session.settle().has_value());
}

TEST(DropSession, DropBeforeThePathsArriveWaitsForThem) {
    DropSession session;
    session.motion(1, 1);
    // The drop is held back with its position 9, 9 and is reported when the paths come in, even
    // though a leave happens in between.
    EXPECT_FALSE(session.drop(9, 9).has_value());
    EXPECT_TRUE(session.awaiting_paths());
    session.leave();
    EXPECT_FALSE(session.settle().has_value()) << "a waiting drop is not a leave";
    expect_event(session.paths_received(kPaths), "drop", kPaths, 9, 9);
    EXPECT_FALSE(session.active());
}

TEST(DropSession, LeaveOfADragThePageNeverSawStaysSilent) {
    DropSession session;
    session.motion(1, 1);  // paths never arrived, so no enter was sent
    session.leave();
    EXPECT_FALSE(session.settle().has_value());
}

TEST(DropSession, NextDragStartsAfresh) {
    DropSession session;
    session.paths_received(kPaths);
    session.motion(1, 1);
    session.drop(1, 1);
    EXPECT_FALSE(session.motion(2, 2).has_value()) << "paths of the last drag are gone";
    // The motion at 2, 2 already belongs to the new drag, so the new paths complete it with an
    // "enter" at that place.
    expect_event(session.paths_received({"/x.pdf"}), "enter", {"/x.pdf"}, 2, 2);
}

TEST(DropEvent, JsonHasTypePathsAndPosition) {
    const DropEvent event{"drop", {"/a.pdf"}, 12.5, 40};
    // Both sides are parsed, so key order and the spelling of numbers (40 or 40.0) do not matter.
    EXPECT_EQ(nlohmann::json::parse(event.to_json()),
              nlohmann::json::parse(R"({"type":"drop","paths":["/a.pdf"],"position":{"x":12.5,"y":40}})"));
}

TEST(DropEvent, PathsThatAreNotUtf8TravelInTextForm) {
    // The lone byte e9 is not valid UTF-8 and becomes a NUL followed by its two hex digits. A
    // Linux path cannot contain NUL, so this form cannot be mistaken for a real name. The valid
    // pair c3 a9 stays an ordinary é.
    const DropEvent event{"drop", {"/srv/Caf\xe9.pdf", "/srv/caf\xc3\xa9.pdf"}, 0, 0};
    EXPECT_EQ(nlohmann::json::parse(event.to_json()).at("paths"),
              nlohmann::json::parse(R"(["/srv/Caf\u0000e9.pdf","/srv/caf\u00e9.pdf"])"));
}

}  // namespace
}  // namespace quillet::platform
