/*
 * Each class saves one piece of process-wide state in its constructor, changes it, and restores it
 * in its destructor. Guards over the same state must end in reverse order of creation, and other
 * threads see the change too.
 */
#include "support/scoped_process_state.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quillet::testing {

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // Copied before the variable changes, since setenv may invalidate the pointer. An absent
    // variable leaves saved_ empty, so the destructor unsets it rather than setting it to "".
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    if (value) {
        ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

ScopedEnv::~ScopedEnv() {
    if (saved_) {
        ::setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

ScopedCwd::ScopedCwd(const std::string& folder) : saved_(std::filesystem::current_path().string()) {
    if (::chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter " + folder);
}

ScopedCwd::~ScopedCwd() {
    [[maybe_unused]] const int restored = ::chdir(saved_.c_str());
}

ScopedUmask::ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}

ScopedUmask::~ScopedUmask() {
    ::umask(saved_);
}

ScopedFileSizeLimit::ScopedFileSizeLimit(unsigned long bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    saved_soft_ = limit.rlim_cur;
    // Without this the kernel would kill the test with SIGXFSZ instead of failing the write.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, which lets an unprivileged process raise the soft limit
    // again afterwards.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot lower the file size limit");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The limit goes back before the handler, so no write in between can raise a fatal SIGXFSZ.
    limit.rlim_cur = saved_soft_;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, saved_handler_);
}

}  // namespace quillet::testing
