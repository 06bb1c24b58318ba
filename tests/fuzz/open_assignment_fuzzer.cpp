// Fuzzes Open, Calculate and Export of the assignment window with the bytes of a file.
#include "assignment/assignment_window.h"
#include "fuzz_open.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return nodra::fuzz::OpenCalculateExport<nodra::AssignmentWindow>(data, size);
}
