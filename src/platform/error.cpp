#include "platform/error.h"

#include <utility>

namespace datacopy {

Error::Error(int number, std::string source, const std::string& description,
             std::vector<ProviderError> connectionErrors)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      connectionErrors_(std::move(connectionErrors)) {}

Error Error::From(const std::exception& failure) {
  if (const auto* error = dynamic_cast<const Error*>(&failure)) {
    return *error;
  }
  return {kInternalError, "datacopy", failure.what()};
}

}  // namespace datacopy
