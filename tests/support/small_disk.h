#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

/// A real file system of a given size, which a trial can fill and make read-only: a tmpfs in a mount
/// namespace of a child process of its own, so that it reaches neither the machine nor the other tests.
/// File modes would not stop a test that runs as root; a full device and a read-only mount do.
class SmallDisk {
 public:
  /// Runs `trial` in a forked child in which `Path()` is an empty tmpfs of `bytes`; the child's failures
  /// fail the test. Where no such namespace can be made, the test is skipped with the reason.
  static void Run(std::size_t bytes, const std::function<void(SmallDisk&)>& trial) {
    std::string folder = (std::filesystem::temp_directory_path() / "rubbleline-disk-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(folder.data())) << std::strerror(errno);
    const std::string options = fmt::format("size={},mode=0755", bytes);
    const std::string userMap = fmt::format("0 {} 1", getuid());
    const std::string groupMap = fmt::format("0 {} 1", getgid());
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    std::fflush(nullptr);

    const pid_t child = fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      close(report[0]);
      if (const char* step = Mount(folder, options, userMap, groupMap)) {
        const std::string why = fmt::format("cannot {}: {}", step, std::strerror(errno));
        (void)!write(report[1], why.data(), why.size());
        _exit(kNoNamespace);
      }
      SmallDisk disk(folder);
      try {
        trial(disk);
      } catch (const std::exception& error) {
        ADD_FAILURE() << "The trial threw: " << error.what();
      }
      std::fflush(nullptr);
      _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    close(report[1]);
    int status = 0;
    waitpid(child, &status, 0);
    char why[512] = {};
    (void)!read(report[0], why, sizeof why - 1);
    close(report[0]);
    rmdir(folder.c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace) {
      GTEST_SKIP() << "No file system of its own for the trial, since this process " << why;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
        << "The trial on a small disk failed in its own process: see above";
  }

  const std::filesystem::path& Path() const { return path; }

  /// A file takes all the room that is left.
  void Fill() {
    const int file = open((path / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(file, 0) << std::strerror(errno);
    const std::string chunk(64 * 1024, 'x');
    for (std::size_t size = chunk.size(); size > 0; size /= 2) {
      while (write(file, chunk.data(), size) == static_cast<ssize_t>(size)) {
      }
    }
    close(file);
  }

  void GiveRoomBack() { std::filesystem::remove(path / kFiller); }

  /// As a folder whose write permission is taken away: nothing can be made, replaced or deleted in it,
  /// while the files that are already open for writing can still be written.
  void MakeReadOnly() {
    ASSERT_EQ(mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
  }

  void MakeWritable() { ASSERT_EQ(umount2(path.c_str(), MNT_DETACH), 0) << std::strerror(errno); }

 private:
  static constexpr int kNoNamespace = 77;
  static constexpr const char* kFiller = "filler";

  explicit SmallDisk(std::filesystem::path path) : path(std::move(path)) {}

  /// In the child, which has no other thread. Nothing when all went well; otherwise the step that failed.
  static const char* Mount(const std::string& folder, const std::string& options, const std::string& userMap,
                           const std::string& groupMap) {
    if (getuid() == 0) {
      if (unshare(CLONE_NEWNS) != 0) return "make a mount namespace";
    } else {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "make a user and mount namespace";
      if (!WriteAll("/proc/self/setgroups", "deny") || !WriteAll("/proc/self/uid_map", userMap) ||
          !WriteAll("/proc/self/gid_map", groupMap)) {
        return "map its user into the namespace";
      }
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "keep its mounts private";
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return "mount a tmpfs";
    return nullptr;
  }

  static bool WriteAll(const char* file, const std::string& text) {
    const int descriptor = open(file, O_WRONLY);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    return written;
  }

  std::filesystem::path path;
};
