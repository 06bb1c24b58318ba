/*
 * Tests a size against an inclusive range; the refusal points at that range, which must outlive
 * it.
 */
#include "workspace/size_check.h"

namespace nodra {

std::optional<SizeRefusal> CheckSize(long long size, const SizeRange& range) {
  if (size >= range.min && size <= range.max) return std::nullopt;
  return RefuseSize(range);
}

SizeRefusal RefuseSize(const SizeRange& range) { return {&range, range.message, range.resetText}; }

}  // namespace nodra
