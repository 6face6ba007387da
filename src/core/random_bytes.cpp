/*
 * Supplies random bytes from the operating system and makes identifiers from them. fill_random
 * tries getrandom first, then /dev/urandom, then std::random_device, and random_hex_id writes 16
 * such bytes as text.
 */
#include "random_bytes.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>

namespace quillet::core {
namespace {

bool fill_from_getrandom(std::span<unsigned char> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // The call may return fewer bytes than asked or be interrupted by a signal, hence the
        // loop. With flags 0 it waits until the kernel's generator is ready.
        const ssize_t got = getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool fill_from_urandom(std::span<unsigned char> out) {
    const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = read(fd, out.data() + done, out.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // Breaks instead of returning so that the descriptor is closed; the final comparison
        // reports the shortfall.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    close(fd);
    return done == out.size();
}

}  // namespace

void fill_random(std::span<unsigned char> out) {
    // Each source fills the whole span from the start, so a partial fill is overwritten.
    if (fill_from_getrandom(out) || fill_from_urandom(out)) return;
    std::random_device device;
    for (auto& byte : out) byte = static_cast<unsigned char>(device());
}

std::string random_hex_id() {
    std::array<unsigned char, 16> random{};
    fill_random(random);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Both digits are written even for small bytes, so 0x0a becomes "0a" and the id has 32
    // characters.
    for (const unsigned char byte : random) {
        id.push_back(kHex[byte >> 4]);
        id.push_back(kHex[byte & 0x0f]);
    }
    return id;
}

}  // namespace quillet::core
