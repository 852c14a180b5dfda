// StopSignal: a one-way flag as a file descriptor, so that poll() waits on worker threads can
// include it and end as soon as it is raised. Raise() is idempotent and thread-safe.
#pragma once

namespace engine::detail {

class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void Raise();
  // Readable (POLLIN) once raised; never read, so it stays readable.
  int fd() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
};

}  // namespace engine::detail
