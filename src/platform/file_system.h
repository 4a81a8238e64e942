#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace datacopy {

// Unless it says otherwise, each operation throws an error that names the path and the cause.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Never throws.
  virtual bool FolderExists(const std::string& path) = 0;

  virtual std::string ReadFile(const std::string& path) = 0;

  // Appends the text in one piece, and creates the file when it is missing.
  virtual void AppendToFile(const std::string& path, std::string_view text) = 0;

  // Throws when AppendToFile could not open the file. Creates nothing.
  virtual void RequireAppendable(const std::string& path) = 0;

  // Writes a new file into the folder, under the first free name of nameOf(0), nameOf(1), ...
  // It appears whole and flushed to disk, and replaces no other file.
  virtual void PublishFile(const std::string& folder, const std::function<std::string(int)>& nameOf,
                           const std::vector<std::string_view>& content) = 0;
};

}  // namespace datacopy
