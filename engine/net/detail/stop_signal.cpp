#include "engine/net/detail/stop_signal.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine::detail {

StopSignal::StopSignal() {
  if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) fds_[0] = fds_[1] = -1;
}

StopSignal::~StopSignal() {
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

void StopSignal::Raise() {
  if (fds_[1] < 0) return;
  const char byte = 1;
  // A full pipe is still readable, so a failed write changes nothing.
  [[maybe_unused]] ssize_t n = ::write(fds_[1], &byte, 1);
}

}  // namespace engine::detail
