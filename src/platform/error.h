#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace datacopy {

// Numbers of the failures that have no fixed number of their own.
inline constexpr int kInternalError = 1;
inline constexpr int kInvalidValue = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kIndexError = 9;
inline constexpr int kFileError = 75;
inline constexpr int kXmlError = 1000;
inline constexpr int kDatabaseError = 3000;
inline constexpr int kErpError = 4000;

// One diagnostic of a database driver.
struct ProviderError {
  std::string source;
  int number = 0;
  std::string description;
};

// The one kind of failure in this program.
class Error : public std::runtime_error {
 public:
  Error(int number, std::string source, const std::string& description,
        std::vector<ProviderError> connectionErrors = {});

  // The failure itself, or an internal error for an exception of the standard library.
  static Error From(const std::exception& failure);

  int Number() const { return number_; }
  const std::string& Source() const { return source_; }
  std::string Description() const { return what(); }

  // What the database driver reported, when the failure is one of the database.
  const std::vector<ProviderError>& ConnectionErrors() const { return connectionErrors_; }

 private:
  int number_;
  std::string source_;
  std::vector<ProviderError> connectionErrors_;
};

}  // namespace datacopy
