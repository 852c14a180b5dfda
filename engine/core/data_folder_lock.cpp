/*
 * Takes an exclusive flock without waiting and hands the open descriptor to the returned object,
 * so the claim lasts as long as that object.
 */
#include "engine/core/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create the folder (" + ec.message() + ")";
    return nullptr;
  }
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::string("cannot open the lock file (") + std::strerror(errno) + ")";
    return nullptr;
  }
  int rc;
  // A signal can interrupt the call, so EINTR retries; any other error ends the loop.
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    // The message is built before close, which may overwrite errno.
    error = errno == EWOULDBLOCK ? "in use by another program"
                                 : std::string("cannot lock the lock file (") + std::strerror(errno) + ")";
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor gives up the lock; the file stays on disk.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine
