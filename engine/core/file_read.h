// ReadRegularFile: the whole content of a regular file of bounded size. Anything else (a
// directory, a FIFO, a device) is refused without waiting on it, and so is a file larger than
// the bound. Shown by tests/file_read_test.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Data files (scenes, templates, tables, clips) are at most this large.
inline constexpr std::uintmax_t kMaxDataFileBytes = 64u << 20;

// True with the bytes in `out`; false with the reason in `error` ("not a file", "cannot open the
// file", "larger than N bytes", "cannot read the file").
bool ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out,
                     std::string& error);

}  // namespace engine
