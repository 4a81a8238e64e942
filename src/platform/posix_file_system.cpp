/*
 * Reads, appends to and publishes files through POSIX calls, and turns their failures into errors
 * that name the action, the path and the cause. OpenFile owns a descriptor for as long as one
 * operation lasts. Draft adds a hidden file, which PublishFile fills and flushes before it gives
 * it a visible name.
 */
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/error.h"

namespace datacopy {
namespace {

// Made right after the system call that failed.
Error FileError(const std::string& action, const std::string& path) {
  // Read before the message is put together, since an allocation may change errno.
  const auto cause = std::generic_category().message(errno);
  return {kFileError, "File system", "Cannot " + action + " " + path + ": " + cause};
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    // When this throws, the destructor does not run, so no invalid descriptor is closed.
    if (descriptor_ < 0) {
      throw FileError("open", path);
    }
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string ReadAll() const {
    std::string text;
    std::array<char, 16384> buffer{};
    while (const auto count = read(descriptor_, buffer.data(), buffer.size())) {
      if (count < 0) {
        throw FileError("read", path_);
      }
      text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
  }

  void Write(std::string_view text) const {
    while (!text.empty()) {
      // The system may take only a part of the text; the loop goes on with what is left.
      const auto count = write(descriptor_, text.data(), text.size());
      if (count < 0) {
        throw FileError("write", path_);
      }
      text.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  // Gathers small pieces, so that they do not cost one system call each.
  void WriteAll(const std::vector<std::string_view>& pieces) const {
    constexpr std::size_t kGatherLimit = 65536;
    std::string gathered;
    for (const auto piece : pieces) {
      if (gathered.size() + piece.size() <= kGatherLimit) {
        gathered += piece;
      } else {
        // What was gathered goes first, to keep the order: pieces of 40000, 30000 and 10 bytes are
        // written as 40000, 30000 and, at the end, 10.
        Write(gathered);
        Write(piece);
        gathered.clear();
      }
    }
    Write(gathered);
  }

  void Flush() const {
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (fsync(descriptor_) != 0 && errno != EINVAL) {
      throw FileError("flush", path_);
    }
  }

 private:
  std::string path_;
  int descriptor_;
};

// A hidden file that takes its real name only when it is complete.
class Draft {
 public:
  // O_EXCL refuses a name that exists, so two drafts never share a file. The draft lies in the
  // target folder because neither a rename nor a link can cross file systems.
  explicit Draft(const std::string& folder)
      : path_(folder + "/.datacopy-" + std::to_string(std::random_device{}()) + ".tmp"),
        file_(path_, O_WRONLY | O_CREAT | O_EXCL) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  // After a rename there is nothing left under this name; after a link this removes the second
  // name; after a failure it removes the unfinished file.
  ~Draft() { unlink(path_.c_str()); }

  const OpenFile& File() const { return file_; }

  // False when the name is taken.
  bool TakeName(const std::string& path) const {
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
      return true;
    }
    // Network file systems do not know that flag; a link does not replace either.
    if ((errno == EINVAL || errno == ENOSYS) && link(path_.c_str(), path.c_str()) == 0) {
      return true;
    }
    // This is the errno of whichever call failed last, the rename or the link.
    if (errno != EEXIST) {
      throw FileError("create", path);
    }
    return false;
  }

 private:
  std::string path_;
  OpenFile file_;
};

}  // namespace

bool PosixFileSystem::FolderExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::string PosixFileSystem::ReadFile(const std::string& path) {
  return OpenFile(path, O_RDONLY).ReadAll();
}

void PosixFileSystem::AppendToFile(const std::string& path, std::string_view text) {
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(text);
}

void PosixFileSystem::RequireAppendable(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) {
    // Opened without O_CREAT and closed at once, so the check leaves the file as it is.
    const OpenFile existing(path, O_WRONLY | O_APPEND);
    return;
  }
  // The added "." makes a bare file name stand for the current folder: "a.log" gives ".", and
  // "/x/a.log" gives "/x/.".
  const auto folder = std::filesystem::path(path).parent_path() / ".";
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    throw FileError("create", path);
  }
}

void PosixFileSystem::PublishFile(const std::string& folder,
                                  const std::function<std::string(int)>& nameOf,
                                  const std::vector<std::string_view>& content) {
  const Draft draft(folder);
  draft.File().WriteAll(content);
  draft.File().Flush();
  int attempt = 0;
  // Must get another name for each attempt, or a taken one would be tried forever.
  while (!draft.TakeName(folder + "/" + nameOf(attempt))) {
    ++attempt;
  }
  // The new name is an entry of the folder, which needs a flush of its own to survive a crash.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace datacopy
