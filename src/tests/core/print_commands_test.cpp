// print_start, print_page and print_cancel through the dispatcher, against a backend that
// records what the printer would get: the plan checked, one page asked for at a time, its
// picture accepted only at the asked size, in the messages or through a descriptor.
#include "print_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/host_fixture.h"

namespace quillet::testing {
namespace {

using core::BytesVia;
using core::HandoffPurpose;
using core::PrintOutcome;
using Json = nlohmann::json;

// Stands in for the printer: it opens no dialog and keeps what it is handed, so tests play the
// printer's part by calling the stored events themselves.
class RecordingBackend : public core::PrintBackend {
public:
    bool start(const core::PrintJobPlan& plan, core::PrintEvents& events) override {
        // The plan is recorded even when starts_ok makes the start fail, so plans counts attempts
        // that reached the backend, not running jobs.
        plans.push_back(plan);
        this->events = &events;
        return starts_ok;
    }
    void draw(core::PagePicture picture) override { drawn.push_back(std::move(picture)); }
    void cancel() override { ++cancels; }

    bool starts_ok = true;
    // Null until the first start(), so a test must start a job before it calls page_wanted or
    // ended through this pointer. It is not owned here.
    core::PrintEvents* events = nullptr;
    std::vector<core::PrintJobPlan> plans;
    std::vector<core::PagePicture> drawn;
    int cancels = 0;
};

struct Event {
    std::string name;
    Json payload;
};

class PrintCommands : public HostFixture {
protected:
    // Registers the commands on the fixture's dispatcher with its own handoffs, so a token given
    // out by print_page can be taken by the test. Announcements meant for the interface land
    // parsed in events, which is separate from backend.events, the way by which the printer
    // reports back.
    PrintCommands() {
        core::register_print_commands(*dispatcher, backend, dispatcher->handoffs(),
                                      [this](const std::string& name, const std::string& payload) {
                                          events.push_back({name, Json::parse(payload)});
                                      });
    }

    // Starts a job and returns its id, which later print_page and print_cancel calls must carry.
    // The status is checked with EXPECT because a googletest ASSERT can only be used in a function
    // that returns void.
    std::string start_job(const Json& pages = Json::array({{612, 792}, {842, 595}, {612, 792}})) {
        const auto reply = call("print_start", Json{{"title", "paper.pdf"}, {"pages", pages}}.dump());
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::parse(reply.body).at("job");
    }

    // The printer asks for `page` drawn `width` by `height`.
    void want(std::uint32_t page, std::uint32_t width, std::uint32_t height) {
        core::PagePlacement placement;
        placement.width_px = width;
        placement.height_px = height;
        // Reports 0 pages done of 3, which matches the three default pages of start_job().
        backend.events->page_wanted(page, 0, 3, placement);
    }

    static Json page_args(const std::string& job, std::uint32_t page, std::uint32_t width, std::uint32_t height) {
        return {{"job", job}, {"page", page}, {"width", width}, {"height", height}};
    }

    static std::string opaque_pixels(std::uint32_t width, std::uint32_t height) {
        std::string pixels;
        // Each pixel is red 10, green 20, blue 30 and full alpha, in that byte order. Four
        // different values make a swapped channel visible, and full alpha means premultiplying
        // leaves the colours as they are.
        for (std::uint32_t i = 0; i < width * height; ++i) pixels += std::string("\x10\x20\x30\xff", 4);
        return pixels;
    }

    // The same call serves both steps of a transfer: without a token it begins one, and with token
    // and size it commits.
    core::IpcReply via_descriptor(const Json& args) {
        core::IpcRequest request{"print_page", args.dump(), false, {}};
        request.bytes_via = BytesVia::Descriptor;
        return dispatcher->handle(request);
    }

    // Begins a page through a descriptor, writes `bytes` into it, commits announcing `announced`.
    core::IpcReply page_via_descriptor(const Json& args, const std::string& bytes, std::uint64_t announced) {
        const auto begun = via_descriptor(args);
        EXPECT_EQ(begun.status, 200) << begun.body;
        const std::string token = Json::parse(begun.body).at("token");
        auto fd = dispatcher->handoffs().take(token, HandoffPurpose::Write);
        EXPECT_TRUE(fd.ok());
        // Written size and announced size are separate parameters, so a test can write fewer bytes
        // than it announces.
        EXPECT_EQ(::write(fd.value().get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        // The commit repeats the job, page and size arguments of the first call and adds the token
        // and the byte count.
        Json commit = args;
        commit["token"] = token;
        commit["size"] = announced;
        return via_descriptor(commit);
    }

    RecordingBackend backend;
    std::vector<Event> events;
};

TEST_F(PrintCommands, StartHandsThePlanToThePrinter) {
    const std::string job = start_job();
    EXPECT_EQ(job.size(), 32u);
    ASSERT_EQ(backend.plans.size(), 1u);
    EXPECT_EQ(backend.plans[0].title, "paper.pdf");
    ASSERT_EQ(backend.plans[0].pages.size(), 3u);
    EXPECT_EQ(backend.plans[0].pages[1].width, 842);
    EXPECT_EQ(backend.plans[0].pages[1].height, 595);
}

// One refused set of arguments. The error reply must contain the text in named, so the caller
// learns which argument was wrong.
struct BadStart {
    const char* what;
    Json args;
    const char* named;
};

// The leading :: is needed: inside quillet::testing, a bare testing would name this namespace and
// not googletest's.
class PrintStartArguments : public PrintCommands, public ::testing::WithParamInterface<BadStart> {};

TEST_P(PrintStartArguments, AreRefusedBeforeAnyDialog) {
    const auto reply = call("print_start", GetParam().args.dump());
    EXPECT_EQ(reply.status, 400);
    EXPECT_NE(reply.body.find(GetParam().named), std::string::npos) << reply.body;
    // No recorded plan means the refusal came before the backend's start() was called.
    EXPECT_TRUE(backend.plans.empty());
}

Json many_pages(std::size_t count) {
    Json pages = Json::array();
    for (std::size_t i = 0; i < count; ++i) pages.push_back({612, 792});
    return pages;
}

// The side limit is 200 inches of 72 points, 14400, so 14401 is the first whole number past it;
// the page count is likewise one past its limit. Cases are named by index because googletest
// allows no spaces in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintStartArguments,
    ::testing::Values(BadStart{"no title", {{"pages", {{612, 792}}}}, "title"},
                      BadStart{"no pages", {{"title", "a"}}, "pages"},
                      BadStart{"no page at all", {{"title", "a"}, {"pages", Json::array()}}, "pages"},
                      BadStart{"pages not a list", {{"title", "a"}, {"pages", "612x792"}}, "pages"},
                      BadStart{"a page of one number", {{"title", "a"}, {"pages", {{612}}}}, "pages"},
                      BadStart{"a page of three numbers", {{"title", "a"}, {"pages", {{612, 792, 1}}}}, "pages"},
                      BadStart{"a side of zero", {{"title", "a"}, {"pages", {{612, 792}, {0, 792}}}}, "pages"},
                      BadStart{"a negative side", {{"title", "a"}, {"pages", {{-612, 792}}}}, "pages"},
                      BadStart{"a side in text", {{"title", "a"}, {"pages", {{"612", 792}}}}, "pages"},
                      BadStart{"a side past 200 inches", {{"title", "a"}, {"pages", {{612, 14401}}}}, "pages"},
                      BadStart{"more pages than any document",
                               {{"title", "a"}, {"pages", many_pages(core::kMaxPrintPages + 1)}}, "pages"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PrintCommands, OneJobAtATime) {
    start_job();
    const auto second = call("print_start", Json{{"title", "b"}, {"pages", {{612, 792}}}}.dump());
    EXPECT_EQ(second.status, 500);
    EXPECT_EQ(second.body, json_string(core::kBusyPrintError));

    // Only the printer's report of the end frees the slot for another job.
    backend.events->ended(PrintOutcome::Printed);
    start_job();
    // Two plans, not three: the refused start in between never reached the backend.
    EXPECT_EQ(backend.plans.size(), 2u);
}

TEST_F(PrintCommands, ADialogThatCannotOpenLeavesNoJobBehind) {
    backend.starts_ok = false;
    const auto reply = call("print_start", Json{{"title", "a"}, {"pages", {{612, 792}}}}.dump());
    EXPECT_EQ(reply.body, json_string(core::kStartPrintError));
    backend.starts_ok = true;
    // start_job() expects status 200, so it fails here if the job that could not open its dialog
    // still counted as running.
    start_job();
}

TEST_F(PrintCommands, APageAskedForIsAnnouncedAndItsPictureDrawnOnce) {
    const std::string job = start_job();
    // Built here and not through want(), because this test checks the progress numbers too and
    // reports a total of 2.
    core::PagePlacement placement;
    placement.width_px = 3;
    placement.height_px = 2;
    backend.events->page_wanted(1, 0, 2, placement);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "print-page");
    EXPECT_EQ(events[0].payload, (Json{{"job", job}, {"page", 1}, {"width", 3}, {"height", 2}, {"done", 0}, {"total", 2}}));

    const auto reply = call_raw("print_page", page_args(job, 1, 3, 2).dump(), opaque_pixels(3, 2));
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(backend.drawn.size(), 1u);
    EXPECT_EQ(backend.drawn[0].width, 3u);
    EXPECT_EQ(backend.drawn[0].height, 2u);
    std::uint32_t first = 0;
    // Copies the bytes into an integer, which needs no alignment of the buffer. RGBA bytes 10 20
    // 30 ff must come out as the ARGB value ff102030.
    std::memcpy(&first, backend.drawn[0].argb.data(), 4);
    EXPECT_EQ(first, 0xff102030u);

    // The same page again is not waited for any more.
    const auto again = call_raw("print_page", page_args(job, 1, 3, 2).dump(), opaque_pixels(3, 2));
    EXPECT_EQ(again.body, json_string(core::kPrintPageError));
    // The first picture used up the request, so a repeat with identical arguments is refused and
    // nothing more reaches the printer.
    EXPECT_EQ(backend.drawn.size(), 1u);
}

// One print_page call that differs from the request in the test, page 2 at 4 by 5 pixels, in the
// job, page, size or byte count.
struct BadPage {
    const char* what;
    bool other_job;
    std::uint32_t page, width, height;
    std::size_t bytes;
};

class PrintPagePictures : public PrintCommands, public ::testing::WithParamInterface<BadPage> {};

TEST_P(PrintPagePictures, OtherThanAskedForAreRefused) {
    const auto& c = GetParam();
    const std::string job = start_job();
    want(2, 4, 5);
    // The foreign id has the usual 32 characters, so it can only be refused for not being the
    // running job.
    const std::string sent_job = c.other_job ? std::string(32, 'a') : job;
    const auto reply = call_raw("print_page", page_args(sent_job, c.page, c.width, c.height).dump(),
                                std::string(c.bytes, '\xff'));
    EXPECT_EQ(reply.body, json_string(core::kPrintPageError));
    EXPECT_TRUE(backend.drawn.empty());
}

// The right picture takes 4 * 5 * 4 = 80 bytes. At 5 by 4 the count is also 80, and 96 bytes fit 4
// by 6 exactly, so checking the bytes against the sent size is not enough: the sent size must
// equal the asked one.
INSTANTIATE_TEST_SUITE_P(Cases, PrintPagePictures,
                         ::testing::Values(BadPage{"another job", true, 2, 4, 5, 80},
                                           BadPage{"another page", false, 1, 4, 5, 80},
                                           BadPage{"another width", false, 2, 5, 4, 80},
                                           BadPage{"another height", false, 2, 4, 6, 96},
                                           BadPage{"a byte short", false, 2, 4, 5, 79},
                                           BadPage{"a byte too many", false, 2, 4, 5, 81},
                                           BadPage{"no bytes", false, 2, 4, 5, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PrintCommands, NoPageIsTakenBeforeThePrinterAsks) {
    const std::string job = start_job();
    // One pixel with its 4 bytes is consistent in itself and the job is running; all that is
    // missing is a page_wanted from the printer.
    const auto reply = call_raw("print_page", page_args(job, 0, 1, 1).dump(), std::string(4, '\xff'));
    EXPECT_EQ(reply.body, json_string(core::kPrintPageError));
}

TEST_F(PrintCommands, APictureThroughADescriptorIsDrawn) {
    const std::string job = start_job();
    want(0, 2, 2);
    const auto reply = page_via_descriptor(page_args(job, 0, 2, 2), opaque_pixels(2, 2), 16);
    ASSERT_EQ(reply.status, 200) << reply.body;
    ASSERT_EQ(backend.drawn.size(), 1u);
    EXPECT_EQ(backend.drawn[0].argb.size(), 16u);
    // Nothing is left pending once the page is drawn: the transfer does not outlive its commit.
    EXPECT_EQ(dispatcher->handoffs().pending(), 0u);
}

TEST_F(PrintCommands, AShortDescriptorWriteIsRefused) {
    const std::string job = start_job();
    want(0, 2, 2);
    // The web process stopped part-way: the file holds less than announced.
    const auto reply = page_via_descriptor(page_args(job, 0, 2, 2), opaque_pixels(2, 1), 16);
    EXPECT_EQ(reply.body, json_string(core::kPrintPageError));
    EXPECT_TRUE(backend.drawn.empty());
    // A refused commit must use up its handoff as well, or failed pages would pile up.
    EXPECT_EQ(dispatcher->handoffs().pending(), 0u);
}

TEST_F(PrintCommands, CancelStopsOnlyTheRunningJobAndTheEndIsAnnounced) {
    const std::string job = start_job();
    // Cancelling a job that is not running still answers null, like a real cancel, but must not
    // reach the backend.
    EXPECT_EQ(call("print_cancel", Json{{"job", std::string(32, 'b')}}.dump()).body, "null");
    EXPECT_EQ(backend.cancels, 0);
    EXPECT_EQ(call("print_cancel", Json{{"job", job}}.dump()).body, "null");
    EXPECT_EQ(backend.cancels, 1);

    // Leaves a page waiting when the job ends, so the late picture below matches a request in
    // everything and is refused because the job is over.
    want(0, 1, 1);
    backend.events->ended(PrintOutcome::Cancelled);
    ASSERT_FALSE(events.empty());
    // Looks at the last event because want() has already added a print-page announcement.
    EXPECT_EQ(events.back().name, "print-ended");
    EXPECT_EQ(events.back().payload, (Json{{"job", job}, {"outcome", "cancelled"}}));
    // After its end the job takes no more pages.
    const auto late = call_raw("print_page", page_args(job, 0, 1, 1).dump(), std::string(4, '\xff'));
    EXPECT_EQ(late.body, json_string(core::kPrintPageError));
}

TEST_F(PrintCommands, EveryOutcomeHasItsName) {
    // Only the first entry has to spell out std::pair; the others take their type from it. Each
    // round can start a job because the one before has ended.
    for (auto [outcome, name] : {std::pair{PrintOutcome::Printed, "printed"}, {PrintOutcome::Cancelled, "cancelled"},
                                 {PrintOutcome::Failed, "failed"}}) {
        start_job();
        backend.events->ended(outcome);
        EXPECT_EQ(events.back().payload.at("outcome"), name);
    }
}

}  // namespace
}  // namespace quillet::testing
