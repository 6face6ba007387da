/*
 * Picks the PDF to open from a list of launch arguments, testing the name's ending before the
 * disk. Both searches skip the program path at index 0 and return the first match.
 */
#include <algorithm>

#include "file_io.h"
#include "single_instance.h"

namespace quillet::core {
namespace {

bool names_pdf(const std::string& argument) {
    if (argument.size() < 4) return false;
    std::string tail = argument.substr(argument.size() - 4);
    // Only A to Z are shifted, whatever the locale: .PDF becomes .pdf.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return tail == ".pdf";
}

}  // namespace

std::optional<std::string> first_existing_pdf(const std::vector<std::string>& argv) {
    for (std::size_t i = 1; i < argv.size(); ++i) {
        if (names_pdf(argv[i]) && path_exists(argv[i])) return argv[i];
    }
    return std::nullopt;
}

std::optional<std::string> launched_pdf(const LaunchMessage& message) {
    const bool cwd_known = !message.cwd.empty() && message.cwd.front() == '/';
    for (std::size_t i = 1; i < message.argv.size(); ++i) {
        const std::string& argument = message.argv[i];
        if (!names_pdf(argument)) continue;
        std::string path = argument;
        // Reading front is valid here because names_pdf has already required four characters.
        if (argument.front() != '/') {
            if (!cwd_known) continue;
            // With cwd /home/u, docs/a.pdf becomes /home/u/docs/a.pdf; a cwd of / gets no second
            // slash.
            path = message.cwd + (message.cwd.back() == '/' ? "" : "/") + argument;
        }
        if (path_exists(path)) return path;
    }
    return std::nullopt;
}

}  // namespace quillet::core
