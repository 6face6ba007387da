/*
 * Stands in for the desktop in tests: each operation goes through one recorder that notes the call
 * and then gives the outcome set in `answer`. A test sets `answer` before the command runs and
 * compares `calls` afterwards.
 */
#pragma once
// Records what the commands ask of the desktop, and answers as told.
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop.h"

namespace quillet::testing {

class FakeDesktop : public core::Desktop {
public:
    struct Call {
        std::string operation;  // "launch_default", "show_in_folder", "make_default_pdf_app"
        std::string argument;
        // Lets a test compare the whole list of calls, order included.
        bool operator==(const Call&) const = default;
    };
    // The three outcomes a caller has to cope with: true, false and an exception.
    enum class Answer { Started, CannotStart, Throws };

    bool launch_default(const std::string& path_or_uri) override { return record("launch_default", path_or_uri); }
    bool show_in_folder(const std::string& path) override { return record("show_in_folder", path); }
    bool make_default_pdf_app() override { return record("make_default_pdf_app", ""); }

    std::vector<Call> calls;
    Answer answer = Answer::Started;

private:
    bool record(std::string operation, std::string argument) {
        // Recorded before the answer is given, so a call that throws is listed too.
        calls.push_back({std::move(operation), std::move(argument)});
        if (answer == Answer::Throws) throw std::runtime_error("desktop backend failed");
        return answer == Answer::Started;
    }
};

}  // namespace quillet::testing
