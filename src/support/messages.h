#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace datacopy {

// The texts of the message file, "I18nText.xml" in the program's directory.
class Messages {
 public:
  Messages(FileSystem& files, const std::string& programDirectory);

  // The text of a label key, with "%1", "%2", ... replaced in turn by the arguments. A key without
  // a text stands for itself, as every key does while the file cannot be read. Never throws.
  std::string GetText(std::string_view key, const std::vector<std::string>& arguments = {});

 private:
  std::string LookupI18nText(std::string_view key);

  FileSystem& files_;
  std::string path_;
  std::map<std::string, std::string, std::less<>> I18nDocument;
  bool I18nLoaded = false;
};

}  // namespace datacopy
