#pragma once
// CRC-32 (the zlib / PNG polynomial), used as the saved prefs file's checksum.

#include <cstdint>
#include <string_view>

namespace engine {

/// CRC-32 of `bytes`; Crc32("123456789") == 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace engine
