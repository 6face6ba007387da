#pragma once
// Printing a document whose pages the interface draws, one page at a time, so that a long
// job never holds more than one page's picture:
//   print_start {title, pages: [[width, height] in points, ...]} -> {job}; the print dialog opens
//   event "print-page" {job, page, width, height, done, total}: draw this page at this size
//   print_page {job, page, width, height} + RGBA bytes -> null (or by descriptor, as
//     history_put: {token}, then {job, page, width, height, token, size} -> null)
//   print_cancel {job} -> null
//   event "print-ended" {job, outcome: "printed" | "cancelled" | "failed"}
// One job at a time.
#include <cstddef>
#include <functional>
#include <string>

#include "command_dispatcher.h"
#include "file_handoffs.h"
#include "print_backend.h"

namespace quillet::core {

inline constexpr const char* kStartPrintError = "Could not start printing.";
inline constexpr const char* kBusyPrintError = "Another document is being printed.";
inline constexpr const char* kPrintPageError = "Could not print the page.";
// The most pages one job may have (far beyond any real document; bounds the plan's memory).
inline constexpr std::size_t kMaxPrintPages = 100000;
// The largest page side, in points: 200 inches, the largest page a PDF may have.
inline constexpr double kMaxPageSidePt = 14400;

// Sends a host event to the interface.
using PrintEventSink = std::function<void(const std::string& name, const std::string& payload_json)>;

void register_print_commands(CommandDispatcher& dispatcher, PrintBackend& backend, FileHandoffs& handoffs,
                             PrintEventSink emit);

}  // namespace quillet::core
