#pragma once

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvan {

// The outcome of a file operation: `error` is the errno of the call that failed (0 when it worked).
struct FileResult {
  int error = 0;
  std::string failedCall;

  bool ok() const { return error == 0; }
};

// Whole-file reads and crash-safe replacement of a file. A replacement writes a temporary file in
// the same folder, flushes it to disk, renames it over the target and flushes the folder, so a
// crash, a full disk or a missing permission at any moment leaves either the old file or the new
// one, never a torn or missing file. A process killed before the rename leaves its temporary file;
// the next replacement of the same path removes it once it is old enough to be nobody's work.
class AtomicFile {
 public:
  // The points a replacement passes; a test hook may end the process at any of them.
  enum class Step {
    kTempCreated,  // the empty temporary file exists
    kPartWritten,  // some but not all bytes are written (only for contents longer than one chunk)
    kWritten,      // every byte is written and flushed, the target is still the old file
    kRenamed,      // the target is the new file, the folder is not flushed yet
    // The points of KeepAside.
    kAsideLinked,  // the file has its second, temporary name beside its own
    kAsideMoved,   // the file is in its place aside (and still under its own name, if it could be linked)
  };
  using StepHook = std::function<void(Step)>;

  // Bytes handed to one write call; longer contents pass kPartWritten between chunks.
  static constexpr std::size_t kChunkBytes = 64 * 1024;
  // A temporary file last written this long ago is a leftover to every replacement of its path; a
  // younger one may belong to another writer of the same path, still under way.
  static constexpr std::chrono::seconds kLeftoverAge{60};

  // Replaces `path` by a file holding exactly `content`, after removing the leftovers of earlier
  // replacements of `path` older than kLeftoverAge. On failure `path` is as it was and the temporary
  // file is gone.
  static FileResult Replace(const std::filesystem::path& path, std::string_view content);
  // Replace for a path that may name something that is not ours to replace: refused, with nothing
  // touched, when `path` exists and is not a regular file (a link, a folder, a pipe, a device, a
  // socket). A new path, or a regular file, is replaced as by Replace.
  static FileResult ReplaceRegular(const std::filesystem::path& path, std::string_view content);

  // Puts the file `path` at `aside` (replacing what was there) and leaves it where it was too, when the
  // file system allows a file two names: whoever replaces `path` next does so with a rename, so a
  // crash in between never leaves `path` missing. Where it does not, `path` is renamed to `aside`.
  static FileResult KeepAside(const std::filesystem::path& path, const std::filesystem::path& aside);

  // The whole content of `path`, or nothing with `result` telling why (ENOENT for a missing file,
  // EISDIR for a folder, kNotARegularFile for a pipe, a device or a socket, which are refused without
  // waiting on them). At most `maxBytes` + 1 bytes are read: a caller that bounds its input sees
  // that a file is too large without reading all of it.
  static std::optional<std::string> ReadAll(const std::filesystem::path& path, FileResult* result = nullptr,
                                            std::size_t maxBytes = std::string::npos - 1);
  // ReadAll of a regular file under its own name only: a link is refused as kNotARegularFile too,
  // and nothing but a regular file is even opened (a device may act on being opened).
  static std::optional<std::string> ReadRegular(const std::filesystem::path& path,
                                                FileResult* result = nullptr,
                                                std::size_t maxBytes = std::string::npos - 1);

  // The error of a file that exists but is neither a folder nor a regular file.
  static constexpr int kNotARegularFile = ENODEV;
  // What `result` says went wrong, for a message: the system's text, or "not a regular file".
  static std::string ErrorText(const FileResult& result);

  // Removes the temporary files that replacements of `path` left behind when their process died, of
  // those only the ones last written at least `minimumAge` ago. Nothing else in the folder is touched.
  static void RemoveLeftovers(const std::filesystem::path& path, std::chrono::seconds minimumAge = {});

  // Tests only: called at every step of every replacement; an empty hook removes it.
  static void SetStepHook(StepHook hook);
};

}  // namespace orvan
