/*
 * Looks a key up in the message file, which is read at the first lookup and kept from then on, and
 * puts the arguments into the text found.
 */
#include "support/messages.h"

#include "platform/error.h"
#include "platform/text.h"
#include "platform/xml.h"

namespace datacopy {

Messages::Messages(FileSystem& files, const std::string& programDirectory)
    : files_(files), path_(programDirectory + "/I18nText.xml") {}

std::string Messages::GetText(std::string_view key, const std::vector<std::string>& arguments) {
  auto text = LookupI18nText(key);
  int placeholder = 0;
  for (const auto& argument : arguments) {
    text = ReplaceAll(text, "%" + std::to_string(++placeholder), argument);
  }
  return text;
}

std::string Messages::LookupI18nText(std::string_view key) {
  if (!I18nLoaded) {
    try {
      I18nDocument = ReadXmlChildTexts(files_.ReadFile(path_), "I18NTEXT");
      I18nLoaded = true;
    } catch (const Error&) {
      // The flag stays false, so the next lookup tries the file again and a failure to read it is
      // not lasting.
      return std::string(key);
    }
  }
  const auto found = I18nDocument.find(key);
  return found != I18nDocument.end() ? found->second : std::string(key);
}

}  // namespace datacopy
