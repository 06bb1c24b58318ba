// Fuzzes a transportation problem built from a description: the choices byte (bit
// 0: maximise; bit 1: the diagram draws every route), the origin and
// destination counts, then the cells of rows 0..origins + 1, columns 0..destinations
// + 1: amounts, labels and costs. Open (which calculates), Export, steps, drawings.
#include "fuzz_problem.h"
#include "transport/transport_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra::fuzz;
  Description in(data, size);
  const unsigned choices = in.byte();
  nodra::ProblemRecord record;
  int origins = 0, destinations = 0;
  record.bytes = {std::uint8_t(choices & 1)};
  record.texts = {SizeText(in, origins), SizeText(in, destinations)};
  FillCells(in, record, destinations + 2, origins + 2);
  RunDescribedProblem(nodra::transport::kTransportRecord, record, "problema.trp", std::nullopt, choices & 2);
  return 0;
}
