/*
 * Declares the file system that works on the real disk; it has no state of its own, and no file
 * stays open from one call to the next.
 */
#pragma once

#include "platform/file_system.h"

namespace datacopy {

class PosixFileSystem final : public FileSystem {
 public:
  bool FolderExists(const std::string& path) override;
  std::string ReadFile(const std::string& path) override;
  void AppendToFile(const std::string& path, std::string_view text) override;
  void RequireAppendable(const std::string& path) override;
  void PublishFile(const std::string& folder, const std::function<std::string(int)>& nameOf,
                   const std::vector<std::string_view>& content) override;
};

}  // namespace datacopy
