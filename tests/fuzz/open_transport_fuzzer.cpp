// Fuzzes Open, Calculate and Export of the transport window with the bytes of a file.
#include "fuzz_open.h"
#include "transport/transport_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return nodra::fuzz::OpenCalculateExport<nodra::TransportWindow>(data, size);
}
