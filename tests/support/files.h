#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <sys/resource.h>

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

/// While this lives no file can grow beyond a few bytes, so writes break off half done.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 4) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
  }

 private:
  void (*handler)(int);
  rlimit usual{};
};
