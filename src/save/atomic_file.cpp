#include "save/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace orvan {
namespace {

std::mutex& HookMutex() {
  static std::mutex mutex;
  return mutex;
}

AtomicFile::StepHook& Hook() {
  static AtomicFile::StepHook hook;
  return hook;
}

AtomicFile::StepHook CurrentHook() {
  std::lock_guard lock(HookMutex());
  return Hook();
}

std::string TempPrefix(const std::filesystem::path& path) { return path.filename().string() + ".tmp-"; }

// The characters mkostemp puts in place of "XXXXXX".
constexpr std::size_t kTempSuffixLength = 6;

bool IsTempNameOf(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTempSuffixLength || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool LastWrittenAtLeast(const std::filesystem::directory_entry& entry, std::chrono::seconds age) {
  if (age <= std::chrono::seconds::zero()) return true;
  std::error_code ec;
  const auto written = entry.last_write_time(ec);
  return !ec && std::filesystem::file_time_type::clock::now() - written >= age;
}

FileResult Failed(const char* call) { return {errno == 0 ? EIO : errno, call}; }

// An open temporary file that removes itself unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(const std::filesystem::path& target) {
    std::string name = (target.parent_path() / TempPrefix(target)).string() + "XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    fd_ = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ >= 0) path_ = buffer.data();
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    Close();
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  bool Close() {
    if (fd_ < 0) return true;
    int rc = ::close(std::exchange(fd_, -1));
    return rc == 0;
  }
  bool RenameOver(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

bool WriteAll(int fd, std::string_view content, const AtomicFile::StepHook& hook) {
  std::size_t done = 0;
  while (done < content.size()) {
    std::size_t chunk = std::min(AtomicFile::kChunkBytes, content.size() - done);
    ssize_t written = ::write(fd, content.data() + done, chunk);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
    if (done < content.size() && hook) hook(AtomicFile::Step::kPartWritten);
  }
  return true;
}

// Makes the rename itself durable. The new file is already in place when this runs, so a folder
// that cannot be flushed (some file systems refuse) is no reason to call the save failed.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileResult AtomicFile::Replace(const std::filesystem::path& path, std::string_view content) {
  const StepHook hook = CurrentHook();
  auto step = [&hook](Step s) {
    if (hook) hook(s);
  };
  RemoveLeftovers(path, kLeftoverAge);
  errno = 0;
  TempFile temp(path);
  if (temp.fd() < 0) return Failed("mkostemp");
  step(Step::kTempCreated);
  if (!WriteAll(temp.fd(), content, hook)) return Failed("write");
  if (::fsync(temp.fd()) != 0) return Failed("fsync");
  if (!temp.Close()) return Failed("close");
  step(Step::kWritten);
  if (!temp.RenameOver(path)) return Failed("rename");
  step(Step::kRenamed);
  SyncFolder(path.parent_path());
  return {};
}

namespace {

// Why a file cannot be read as a whole file: a folder, or something that is no file at all (a pipe
// or a device would block or never end, a link names another file); 0 for a regular file.
int NotReadableAsAFile(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return 0;
  return S_ISDIR(info.st_mode) ? EISDIR : AtomicFile::kNotARegularFile;
}

// Why `path` is not a file of ours, told without opening it: 0 when nothing or a regular file is there.
int NotOurFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
  return NotReadableAsAFile(info);
}

}  // namespace

FileResult AtomicFile::ReplaceRegular(const std::filesystem::path& path, std::string_view content) {
  if (const int error = NotOurFile(path); error != 0) return {error, "lstat"};
  return Replace(path, content);
}

FileResult AtomicFile::KeepAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  const StepHook hook = CurrentHook();
  auto step = [&hook](Step s) {
    if (hook) hook(s);
  };
  RemoveLeftovers(aside, kLeftoverAge);
  errno = 0;
  std::string secondName;
  {
    // A fresh name of the temporary pattern, so a link left by a crash is a leftover like any other.
    TempFile name(aside);
    if (name.fd() < 0) return Failed("mkostemp");
    secondName = name.Path();
  }
  if (::link(path.c_str(), secondName.c_str()) == 0) {
    step(Step::kAsideLinked);
    if (::rename(secondName.c_str(), aside.c_str()) != 0) {
      const FileResult failed = Failed("rename");
      ::unlink(secondName.c_str());
      return failed;
    }
  } else if (::rename(path.c_str(), aside.c_str()) != 0) {
    return Failed("rename");
  }
  step(Step::kAsideMoved);
  SyncFolder(aside.parent_path());
  return {};
}

namespace {

// The whole of a file opened with `extraFlags` besides the usual ones.
std::optional<std::string> ReadOpened(const std::filesystem::path& path, FileResult* result,
                                      std::size_t maxBytes, int extraFlags) {
  auto fail = [result](const char* call) -> std::optional<std::string> {
    if (result != nullptr) *result = Failed(call);
    return std::nullopt;
  };
  errno = 0;
  // Not blocking: opening a pipe for reading would otherwise wait for a writer forever.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | extraFlags);
  // A link met where none is followed is no regular file of ours.
  if (fd < 0 && errno == ELOOP && (extraFlags & O_NOFOLLOW) != 0) errno = AtomicFile::kNotARegularFile;
  if (fd < 0) return fail("open");
  struct stat info {};
  const bool statted = ::fstat(fd, &info) == 0;
  const int notAFile = statted ? NotReadableAsAFile(info) : errno;
  if (notAFile != 0) {
    ::close(fd);
    errno = notAFile;
    return fail("fstat");
  }
  const std::size_t limit = std::min(maxBytes, std::string::npos - 1) + 1;
  std::string text;
  text.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
  std::vector<char> buffer(AtomicFile::kChunkBytes);
  while (text.size() < limit) {
    ssize_t got = ::read(fd, buffer.data(), std::min(buffer.size(), limit - text.size()));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      errno = error;
      return fail("read");
    }
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (result != nullptr) *result = {};
  return text;
}

}  // namespace

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path, FileResult* result,
                                               std::size_t maxBytes) {
  return ReadOpened(path, result, maxBytes, 0);
}

std::optional<std::string> AtomicFile::ReadRegular(const std::filesystem::path& path, FileResult* result,
                                                   std::size_t maxBytes) {
  if (const int error = NotOurFile(path); error != 0) {
    if (result != nullptr) *result = {error, "lstat"};
    return std::nullopt;
  }
  return ReadOpened(path, result, maxBytes, O_NOFOLLOW);
}

std::string AtomicFile::ErrorText(const FileResult& result) {
  if (result.error == kNotARegularFile) return "not a regular file";
  return std::strerror(result.error);
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& path, std::chrono::seconds minimumAge) {
  const std::string prefix = TempPrefix(path);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Every write passes here: a folder that cannot be listed ends the sweep, never the write.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& entry = *it;
    std::error_code ignored;
    if (!IsTempNameOf(entry.path().filename().string(), prefix)) continue;
    if (entry.is_symlink(ignored) || !entry.is_regular_file(ignored)) continue;
    if (LastWrittenAtLeast(entry, minimumAge)) std::filesystem::remove(entry.path(), ignored);
  }
}

void AtomicFile::SetStepHook(StepHook hook) {
  std::lock_guard lock(HookMutex());
  Hook() = std::move(hook);
}

}  // namespace orvan
