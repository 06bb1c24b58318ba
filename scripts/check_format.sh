#!/usr/bin/env bash
# Lists every C++ file that clang-format (with the .clang-format at the root)
# would change, and fails when there is one. Without arguments it checks every
# C++ file of the tree that git knows or would add (build folders and other
# ignored files stay out); with arguments, only those files.
# To mend a file: clang-format -i FILE.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The style is pinned to the clang-format of Debian 12 (14): other versions
# break some lines differently. CI installs it when it is missing.
if ! command -v clang-format-14 >/dev/null 2>&1 && ! command -v clang-format >/dev/null 2>&1; then
  source scripts/common.sh
  nodra_install_packages "${NODRA_TOOL_PACKAGES[@]}"
fi
if command -v clang-format-14 >/dev/null 2>&1; then
  CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
else
  CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
fi
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
  echo "check_format: no se encuentra $CLANG_FORMAT (apt-get install clang-format)" >&2
  exit 2
fi

cpp_files() {
  if [ $# -gt 0 ]; then
    printf '%s\n' "$@"
  elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
  else
    find . \( -name 'build*' -o -name .git -o -name .cache \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
      -print | sed 's|^\./||'
  fi
}

# One clang-format per file, on every core; each prints its file's name when
# the formatted text differs.
unformatted=$(cpp_files "$@" | grep -E '\.(cpp|h)$' | sort -u |
  CLANG_FORMAT=$CLANG_FORMAT xargs -r -d '\n' -P "$(nproc)" -n 16 sh -c '
    for f in "$@"; do
      [ -f "$f" ] || continue
      "$CLANG_FORMAT" --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"
    done' sh | sort)

if [ -n "$unformatted" ]; then
  count=$(printf '%s\n' "$unformatted" | wc -l)
  echo "check_format: $count archivos no siguen .clang-format (corríjalos con clang-format -i):" >&2
  printf '%s\n' "$unformatted" | sed 's/^/  /' >&2
  exit 1
fi
echo "check_format: todos los archivos C++ siguen .clang-format"
