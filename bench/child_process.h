#pragma once

#include <string>
#include <vector>

namespace orvan::bench {

// What a program run to its end took.
struct ChildRun {
  double seconds = 0;   // wall-clock time from start to exit
  int exitStatus = -1;  // the program's exit status; -1 when it did not exit normally
};

// Runs `program` with `arguments` and waits for it. Its standard output goes to the file `output`
// (replaced), its errors nowhere.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& output = "/dev/null");

// A fresh folder under the system's temporary folder, removed with everything in it at the end of
// the object's life.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes `text` to the file `path`, replacing it.
void WriteFile(const std::string& path, const std::string& text);
// The text of the file `path`.
std::string ReadFile(const std::string& path);

}  // namespace orvan::bench
