/*
 * Runs a command line to its end and collects what it printed and how it exited.
 */
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

struct Outcome {
  int status = -1;     ///< The exit status; -1 after a crash.
  std::string output;  ///< Both streams.
};

inline Outcome RunInShell(const std::string& command) {
  Outcome outcome;
  // The braces make the redirection cover the whole command line, not only its last command.
  std::FILE* pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
  for (std::array<char, 256> line; std::fgets(line.data(), line.size(), pipe);) outcome.output += line.data();
  if (const int ended = pclose(pipe); WIFEXITED(ended)) outcome.status = WEXITSTATUS(ended);
  return outcome;
}
