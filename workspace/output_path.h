#pragma once
// The file a save writes, found the way the kernel finds it when it opens a path:
// each part of the path in turn, every symbolic link on the way followed (a
// relative one from its own folder, at most 40 of them), ".." from the folder
// reached. A link the kernel's protection of shared folders would not follow is
// refused even where that protection is off: one in a sticky folder anyone may
// write (/tmp) whose owner is neither this user nor the folder's owner, which
// would let another user send a program run as root to any file.
//
//   ResolvedOutput target = ResolveOutputPath("informes/red.txt");  // throws RunTimeError
//   if (target.kernelFollows) ...   // /dev/stdout: only the kernel can open it
#include <string>

namespace nodra {

struct ResolvedOutput {
  // No link in it; its last part may not exist yet (a new file, or the missing
  // target of a link). With kernelFollows, the name as given.
  std::string path;
  // A link of /proc (/dev/stdout, /dev/fd/3) names an open file, not a path: the
  // name is left for the kernel to open, and what it opens is written in place.
  bool kernelFollows = false;
};

// Throws RunTimeError: a protected link, a loop of links, a missing folder, a part
// of the path that is a file.
ResolvedOutput ResolveOutputPath(const std::string& path);

}  // namespace nodra
