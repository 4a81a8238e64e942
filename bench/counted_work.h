// The work of a whole process, counted rather than timed, so that it comes out the same in every
// run and whatever else the machine is doing.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace datacopy::bench {

using Command = std::vector<std::string>;

// What a run of a command executed, counted under valgrind.
struct Instructions {
  double total = 0;
  // When they were asked for: the instructions executed in each file of code, by its name without
  // folder or version ("datacopy", "libc", "libpq"), and those of each function with all that it
  // called, by the function's name without its parameters.
  std::map<std::string, double> inFile;
  std::map<std::string, double> inFunction;

  double InFiles(const std::vector<std::string>& files) const;
  double InFunction(const std::string& function) const;
};

enum class Profile { TotalOnly, ByFileAndFunction };

// Runs the command in the folder under callgrind. Throws when it fails.
Instructions CountInstructions(const Command& command, const std::filesystem::path& folder,
                               Profile profile = Profile::TotalOnly);

// Runs the command in the folder under strace, and gives the number of its calls that wait for the
// disk to hold what was written: fsync and fdatasync, in every thread.
int CountSyncs(const Command& command, const std::filesystem::path& folder);

}  // namespace datacopy::bench
