/*
 * Reads a file through one descriptor, checking its kind and size before the first byte and the
 * size again as bytes arrive.
 */
#include "engine/core/file_read.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Closes the descriptor on every return path; a failed open leaves -1, which is skipped.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& out,
                     std::string& error) {
  out.clear();
  // Non-blocking: opening a FIFO must not wait for a writer.
  Fd f{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) {
    error = "cannot open the file";
    return false;
  }
  // Asks the open descriptor, not the path, so the file checked is the one read even if the path
  // is replaced meanwhile.
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = "cannot open the file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a file";
    return false;
  }
  auto tooLarge = [&] {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  };
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came, so it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.clear();
      error = "cannot read the file";
      return false;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      out.clear();
      return tooLarge();
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace engine
