#pragma once
#include <cstddef>
#include <span>

namespace quillet::core {

// Fills `out` from the kernel's random source (getrandom, then /dev/urandom).
// Only a system without either falls back to std::random_device.
void fill_random(std::span<unsigned char> out);

}  // namespace quillet::core
