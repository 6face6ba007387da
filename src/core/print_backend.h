#pragma once
// What the host asks of the platform's printing: the system's print dialog and print job for
// a document whose pages the interface draws one at a time. The platform owns the dialog and
// the paper; the print commands (print_commands.h) own the conversation with the interface.
#include <cstdint>
#include <string>
#include <vector>

#include "print_layout.h"

namespace quillet::core {

struct PrintJobPlan {
    std::string title;              // the job's name in the printer's queue
    std::vector<PageSizePt> pages;  // every page of the document, as shown
};

// One page's picture, ready for the printer: premultiplied native-endian ARGB32 rows with no
// padding (print_pixels.h).
struct PagePicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string argb;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// How the platform answers; called on the main loop.
class PrintEvents {
public:
    virtual ~PrintEvents() = default;
    // The printer waits for page `page` (zero-based), the `done`-th of `total` pages printed,
    // drawn as `placement` says.
    virtual void page_wanted(std::uint32_t page, std::uint32_t done, std::uint32_t total, PagePlacement placement) = 0;
    // The job is over; nothing more is asked after this.
    virtual void ended(PrintOutcome outcome) = 0;
};

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // Shows the print dialog for the plan and returns at once; the answers go to `events`
    // (which outlives the job). false: no dialog could be shown.
    virtual bool start(const PrintJobPlan& plan, PrintEvents& events) = 0;
    // The picture of the page last asked for, sized as its placement said.
    virtual void draw(PagePicture picture) = 0;
    // Stops the job; `ended` follows with Cancelled.
    virtual void cancel() = 0;
};

}  // namespace quillet::core
