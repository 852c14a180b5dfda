/*
 * Wraps SQLite's default VFS in one that can act like a full disk. While full is set, an operation
 * that would make a file grow is refused with an SQLite error and ENOSPC, while reads, overwrites
 * in place and shrinking go through. SQLite calls the functions in kMethods on a File, which pass
 * the work to the real file stored right behind it. The constructor makes this VFS the default and
 * the destructor puts the real one back. The state is shared by the whole file, so only one
 * instance should exist at a time.
 */
#include "engine/core/tests/full_disk_vfs.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::testing {
namespace {

// The VFS that was the default when the constructor ran; the functions below forward to it, so it
// must be set before any of them is called.
sqlite3_vfs* real = nullptr;
bool full = false;
bool failed = false;  // the last failure came from the full disk: the system error is ENOSPC

// Lies at the start of a block that SQLite allocates with szOsFile bytes. The base must stay
// first, because SQLite hands back a sqlite3_file pointer that Of casts to File. No constructor or
// destructor runs on this memory, hence the raw string pointer made in Open and deleted in Close.
struct File {
  sqlite3_file base;
  std::string* shmPath;  // the -shm file of a main database, else null
  // One File further on is where the real VFS keeps its own file structure.
  sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// Passes the SQLite code through, so a caller can record the failure and return in one statement.
int NoSpace(int rc) {
  failed = true;
  errno = ENOSPC;
  return rc;
}

// Expects the inner file, so that the size comes straight from the real layer.
sqlite3_int64 SizeOf(sqlite3_file* f) {
  sqlite3_int64 size = 0;
  f->pMethods->xFileSize(f, &size);
  return size;
}

int Close(sqlite3_file* f) {
  File* file = Of(f);
  // An inner file without methods was never opened, so there is nothing to close.
  const int rc = file->inner()->pMethods ? file->inner()->pMethods->xClose(file->inner()) : SQLITE_OK;
  delete file->shmPath;
  return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Of(f)->inner()->pMethods->xRead(Of(f)->inner(), p, n, at); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  sqlite3_file* in = Of(f)->inner();
  // Only growth is refused. With a file of 4096 bytes, writing 4096 at offset 0 passes, but at
  // offset 4096 it would end at 8192 and fails.
  if (full && at + n > SizeOf(in)) return NoSpace(SQLITE_FULL);
  return in->pMethods->xWrite(in, p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_file* in = Of(f)->inner();
  if (full && size > SizeOf(in)) return NoSpace(SQLITE_FULL);
  return in->pMethods->xTruncate(in, size);
}
int Sync(sqlite3_file* f, int flags) { return Of(f)->inner()->pMethods->xSync(Of(f)->inner(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->inner()->pMethods->xFileSize(Of(f)->inner(), size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->inner()->pMethods->xLock(Of(f)->inner(), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->inner()->pMethods->xUnlock(Of(f)->inner(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Of(f)->inner()->pMethods->xCheckReservedLock(Of(f)->inner(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  // Size hints make the unix layer allocate ahead; a full disk refuses them too.
  if (full && op == SQLITE_FCNTL_SIZE_HINT && *static_cast<sqlite3_int64*>(arg) > SizeOf(Of(f)->inner()))
    return NoSpace(SQLITE_FULL);
  return Of(f)->inner()->pMethods->xFileControl(Of(f)->inner(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Of(f)->inner()->pMethods->xSectorSize(Of(f)->inner()); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Of(f)->inner()->pMethods->xDeviceCharacteristics(Of(f)->inner());
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // Regions count from 0, so region 1 of 32768 bytes needs a file of 65536. Parts that already
  // exist can still be mapped; a shorter or missing -shm file would have to grow and is refused.
  File* file = Of(f);
  if (full && file->shmPath) {
    std::error_code ec;
    const auto have = std::filesystem::file_size(*file->shmPath, ec);
    if (ec || have < static_cast<std::uintmax_t>(region + 1) * static_cast<std::uintmax_t>(size))
      return NoSpace(SQLITE_IOERR_SHMSIZE);
  }
  return file->inner()->pMethods->xShmMap(file->inner(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->inner()->pMethods->xShmLock(Of(f)->inner(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->inner()->pMethods->xShmBarrier(Of(f)->inner()); }
int ShmUnmap(sqlite3_file* f, int del) { return Of(f)->inner()->pMethods->xShmUnmap(Of(f)->inner(), del); }
// No memory-mapped pages: every access goes through Read and Write.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  // Success with a null pointer tells SQLite to read the page through xRead instead.
  return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 is the one
// that includes Fetch and Unfetch.
const sqlite3_io_methods kMethods = {3,    Close,         Read,        Write,    Truncate,  Sync,
                                     FileSize, Lock,      Unlock,      CheckReservedLock, FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                     ShmUnmap, Fetch,     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = Of(f);
  // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
  // real open has succeeded.
  file->base.pMethods = nullptr;
  file->shmPath = nullptr;
  // The block arrives as raw memory; zeroing it lets the real VFS start from a clean structure.
  std::memset(file->inner(), 0, static_cast<std::size_t>(real->szOsFile));
  const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  // Temporary files can come without a name, and only a main database has a -shm file to measure.
  if ((flags & SQLITE_OPEN_MAIN_DB) && name) file->shmPath = new std::string(std::string(name) + "-shm");
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}
int Delete(sqlite3_vfs*, const char* name, int sync) { return real->xDelete(real, name, sync); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
// The flag outlasts later system calls that overwrite errno, so a full-disk failure is still
// reported as ENOSPC until SetFull or the destructor clears it.
int LastError(sqlite3_vfs*, int, char*) { return failed ? ENOSPC : errno; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

}  // namespace

FullDiskVfs::FullDiskVfs() {
  // Must come before the registration below, or the lookup would find this wrapper and every call
  // would forward to itself.
  real = sqlite3_vfs_find(nullptr);
  // Version 2 adds xCurrentTimeInt64; the system call hooks of version 3 are not offered.
  vfs_.iVersion = 2;
  // Room for the File and the real structure behind it; inner() relies on this.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  vfs_.mxPathname = real->mxPathname;
  vfs_.zName = "full-disk";
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = LastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default, so databases opened without naming a VFS go through it too.
  sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through this VFS must be closed before, since they keep using vfs_ and
// kMethods. Clearing the flags keeps a full disk from leaking into the next test.
FullDiskVfs::~FullDiskVfs() {
  sqlite3_vfs_unregister(&vfs_);
  sqlite3_vfs_register(real, 1);
  full = false;
  failed = false;
}

// Nothing fails at this moment; the next growing operation does. The old failure is forgotten in
// both directions, so LastError goes back to errno.
void FullDiskVfs::SetFull(bool value) {
  full = value;
  failed = false;
}

}  // namespace engine::testing
