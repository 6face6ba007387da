#pragma once
#include <cstddef>
#include <span>
#include <string>

namespace quillet::core {

// Fills `out` from the kernel's random source (getrandom, then /dev/urandom).
// Only a system without either falls back to std::random_device.
void fill_random(std::span<unsigned char> out);

// 128 random bits as 32 lower-case hex digits: an id that names nothing but what it was made for.
std::string random_hex_id();

}  // namespace quillet::core
