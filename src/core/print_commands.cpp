/*
 * Runs one print job at a time between the interface, which draws the pages, and the platform
 * backend, which prints them. print_start opens the job; the backend then calls page_wanted, which
 * records the page and emits an event, and print_page answers with pixels that are checked,
 * converted and passed to draw. Pixels come either with the command or through a memory file
 * handed out in one call and committed in a second. job_, wanted_ and fill_ hold the whole state,
 * and ended clears all three.
 */
#include "print_commands.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "command_args.h"
#include "json_text.h"
#include "print_pixels.h"
#include "random_bytes.h"

namespace quillet::core {
namespace {

IpcReply page_failure() { return IpcReply::failure(500, kPrintPageError); }

const char* outcome_text(PrintOutcome outcome) {
    switch (outcome) {
        case PrintOutcome::Printed: return "printed";
        case PrintOutcome::Cancelled: return "cancelled";
        case PrintOutcome::Failed: return "failed";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "failed";
}

// The type test comes first because get<double>() throws on JSON that is not a number, such as a
// string.
bool usable_side(const nlohmann::json& side) {
    if (!side.is_number()) return false;
    const double value = side.get<double>();
    return std::isfinite(value) && value > 0 && value <= kMaxPageSidePt;
}

// [[width, height], ...] in points: between one and kMaxPrintPages pages of usable sizes.
std::optional<std::vector<PageSizePt>> page_sizes(const nlohmann::json* pages) {
    if (pages == nullptr || !pages->is_array() || pages->empty() || pages->size() > kMaxPrintPages) return std::nullopt;
    std::vector<PageSizePt> sizes;
    sizes.reserve(pages->size());
    for (const auto& page : *pages) {
        if (!page.is_array() || page.size() != 2 || !usable_side(page[0]) || !usable_side(page[1])) return std::nullopt;
        sizes.push_back({page[0].get<double>(), page[1].get<double>()});
    }
    return sizes;
}

// A file of the run's own with no name, that the web process fills with one page's picture.
std::optional<UniqueFd> scratch_file() {
    // The file lives in memory and disappears with its last descriptor, so there is nothing to
    // delete. MFD_CLOEXEC keeps it from programs this process may execute.
    UniqueFd fd(::memfd_create("quillet-print-page", MFD_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    return fd;
}

// pread takes its own offset, which matters because a descriptor made by dup shares its file
// position with the original, and writing may have left it at the end. A file shorter than `size`
// gives 0 before the loop is done, which counts as failure.
bool read_all(int fd, std::string& into, std::uint64_t size) {
    into.resize(size);
    std::uint64_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, into.data() + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::uint64_t>(got);
    }
    return true;
}

struct WantedPage {
    std::uint32_t page = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// A page transfer in progress, between the call that hands out the token and the one that commits
// it.
struct Fill {
    std::string token;
    UniqueFd file;  // the host's own descriptor of the page file the web process writes
    WantedPage page;
};

class PrintCommands final : public PrintEvents {
public:
    PrintCommands(PrintBackend& backend, FileHandoffs& handoffs, PrintEventSink emit)
        : backend_(backend), handoffs_(handoffs), emit_(std::move(emit)) {}

    IpcReply start(const CommandArgs& args) {
        const auto title = args.string("title");
        if (!title) return args.invalid("title");
        auto pages = page_sizes(args.value("pages"));
        if (!pages) return args.invalid("pages");
        if (job_) return IpcReply::failure(500, kBusyPrintError);
        // Set before the backend starts, because page_wanted and ended ignore whatever arrives
        // while job_ is empty. If the backend refuses, the id is taken back so that a later
        // print_start is not answered as busy.
        job_ = random_hex_id();
        wanted_.reset();
        if (!backend_.start({*title, std::move(*pages)}, *this)) {
            job_.reset();
            return IpcReply::failure(500, kStartPrintError);
        }
        return IpcReply::json("{\"job\":" + json_string_text(*job_) + "}");
    }

    IpcReply page(const CommandArgs& args) {
        const auto job = args.string("job");
        if (!job) return args.invalid("job");
        WantedPage sent;
        for (auto [name, field] : {std::pair{"page", &sent.page}, {"width", &sent.width}, {"height", &sent.height}}) {
            const auto number = args.unsigned_integer(name);
            // Checked before narrowing: 4294967297 would otherwise be cut to 1 and could pass for
            // a wanted page.
            if (!number || *number > UINT32_MAX) return args.invalid(name);
            *field = static_cast<std::uint32_t>(*number);
        }
        if (!is_wanted(*job, sent)) return page_failure();
        // The descriptor route calls print_page twice for one page: without a token to get one,
        // then with it to commit. Both calls must name the page currently wanted.
        if (args.bytes_via() == BytesVia::Descriptor) return args.has("token") ? commit_fill(args, sent) : begin_fill(sent);
        const std::string* bytes = args.bytes();
        if (bytes == nullptr) return args.invalid("data");
        // Copied because the conversion in hand_over overwrites the pixels in place, and the
        // arguments are read-only.
        std::string pixels = *bytes;
        return hand_over(sent, std::move(pixels));
    }

    IpcReply cancel(const CommandArgs& args) {
        const auto job = args.string("job");
        if (!job) return args.invalid("job");
        // The job's state stays until the backend reports `ended`. A cancel for a job that is
        // already over gets the same null reply and does nothing.
        if (job_ && *job == *job_) backend_.cancel();
        return IpcReply::json("null");
    }

    void page_wanted(std::uint32_t page, std::uint32_t done, std::uint32_t total, PagePlacement placement) override {
        if (!job_) return;
        wanted_ = WantedPage{page, placement.width_px, placement.height_px};
        nlohmann::json payload{{"job", *job_}, {"page", page},   {"width", placement.width_px},
                               {"height", placement.height_px}, {"done", done}, {"total", total}};
        emit_("print-page", payload.dump());
    }

    void ended(PrintOutcome outcome) override {
        if (!job_) return;
        // The payload needs the job's id, so it is built before the reset. The event goes out
        // last, when the state is already clear, so a new job can be started in response to it.
        nlohmann::json payload{{"job", *job_}, {"outcome", outcome_text(outcome)}};
        job_.reset();
        wanted_.reset();
        drop_fill();
        emit_("print-ended", payload.dump());
    }

private:
    // The size must match as well as the page number. This turns away pictures from an earlier
    // job, a page already drawn, or a size no longer asked for.
    bool is_wanted(const std::string& job, const WantedPage& sent) const {
        return job_ && job == *job_ && wanted_ && wanted_->page == sent.page && wanted_->width == sent.width &&
               wanted_->height == sent.height;
    }

    IpcReply hand_over(const WantedPage& sent, std::string pixels) {
        // A wrong size leaves wanted_ in place, so the page can be sent again.
        if (pixels.size() != rgba_byte_count(sent.width, sent.height)) return page_failure();
        rgba_to_premultiplied_argb(pixels);
        // This has to come before draw: should the backend ask for the next page from inside draw,
        // a later reset would wipe out that new request.
        wanted_.reset();  // a page is drawn once; the next one is asked for by the backend
        backend_.draw({sent.width, sent.height, std::move(pixels)});
        return IpcReply::json("null");
    }

    IpcReply begin_fill(const WantedPage& sent) {
        // Only one transfer is kept, so starting again gives up the earlier token and file.
        drop_fill();
        auto file = scratch_file();
        if (!file) return page_failure();
        // Two descriptors for one file: the copy goes to the handoffs for the writer, while the
        // original stays in fill_ for reading the result.
        UniqueFd given(::dup(file->get()));
        if (!given.valid()) return page_failure();
        std::string token = handoffs_.offer_fill(std::move(given));
        fill_ = Fill{token, std::move(*file), sent};
        return IpcReply::json("{\"token\":" + json_string_text(token) + "}");
    }

    IpcReply commit_fill(const CommandArgs& args, const WantedPage& sent) {
        const auto token = args.string("token");
        if (!token) return args.invalid("token");
        const auto size = args.unsigned_integer("size");
        if (!size) return args.invalid("size");
        const bool ours = fill_ && fill_->token == *token && fill_->page.page == sent.page;
        const bool finished = handoffs_.finish_fill(*token).ok();  // spends the token, whatever it was
        if (!ours || !finished) {
            // A commit with a foreign token leaves the open transfer alone; only a failed one of
            // our own is dropped.
            if (ours) drop_fill();
            return page_failure();
        }
        // Moved out of fill_ so that the file is let go on each return below, whether it succeeds
        // or not.
        Fill fill = std::move(*fill_);
        fill_.reset();
        struct stat info {};
        // The file's real length, the announced size and the page's size must all agree before
        // read_all allocates the buffer, which ties the allocation to the wanted page. A 2550 by
        // 3300 picture needs 33,660,000 bytes.
        if (::fstat(fill.file.get(), &info) != 0 || static_cast<std::uint64_t>(info.st_size) != *size ||
            *size != rgba_byte_count(sent.width, sent.height)) {
            return page_failure();
        }
        std::string pixels;
        if (!read_all(fill.file.get(), pixels, *size)) return page_failure();
        fill.file.reset();  // the page file goes before the next one comes
        return hand_over(sent, std::move(pixels));
    }

    void drop_fill() {
        if (!fill_) return;
        handoffs_.finish_fill(fill_->token);
        fill_.reset();
    }

    PrintBackend& backend_;
    FileHandoffs& handoffs_;
    PrintEventSink emit_;
    std::optional<std::string> job_;
    std::optional<WantedPage> wanted_;
    std::optional<Fill> fill_;
};

}  // namespace

void register_print_commands(CommandDispatcher& dispatcher, PrintBackend& backend, FileHandoffs& handoffs,
                             PrintEventSink emit) {
    // The three handlers share this object and keep it alive. It holds `backend` and `handoffs` by
    // reference, so both must outlive the registered commands.
    auto commands = std::make_shared<PrintCommands>(backend, handoffs, std::move(emit));
    dispatcher.register_command(
        "print_start", {[commands](const CommandArgs& args) { return commands->start(args); },
                        IpcReply::failure(500, kStartPrintError), {}});
    dispatcher.register_command("print_page", {[commands](const CommandArgs& args) { return commands->page(args); },
                                               page_failure(), "data"});
    dispatcher.register_command("print_cancel", {[commands](const CommandArgs& args) { return commands->cancel(args); },
                                                 IpcReply::json("null"), {}});
}

}  // namespace quillet::core
