// Fuzzes Open, Calculate and Export of the flow window with the bytes of a file.
#include "flow/flow_window.h"
#include "fuzz_open.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return nodra::fuzz::OpenCalculateExport<nodra::FlowWindow>(data, size);
}
