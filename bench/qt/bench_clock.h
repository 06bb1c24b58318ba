#pragma once
// What the two start-up and memory probes report: the wall clock (to compare with
// the time the runner started the process) and the resident memory.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {

// Nanoseconds of the realtime clock, the clock the runner reads before it starts us.
inline long long WallNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// VmRSS of this process in kB.
inline long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace bench
