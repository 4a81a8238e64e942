#pragma once

#include <string>
#include <vector>

#include "job/run_state.h"

namespace datacopy {

// The fields of the one command-line string, which "{}" separates.
class CommandLine {
 public:
  CommandLine(const std::string& text, Messages& messages);

  // Throws the error of the first field that is missing or wrong. Leaves the table id at 0.
  JobSettings ValidateCommandLine() const;

  // The leading number of the table id's field. Throws an overflow error when it does not fit.
  Integer TableID() const;

  // As it was given; blank when the line is too short to have one.
  std::string LogDirectory() const;

 private:
  const std::string& Field(std::size_t index) const;
  int RequireOneOrTwo(std::size_t index, int errorNumber, const char* messageKey) const;
  Error FieldError(std::size_t index, int errorNumber, const char* messageKey) const;

  std::vector<std::string> fields_;
  Messages& messages_;
};

}  // namespace datacopy
