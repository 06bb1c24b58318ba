// Fuzzes a maximum-flow problem built from a description: the choices byte (bit 1:
// the diagram draws every arc), the node count, then the cells of
// rows 0..n, labels included. Open, Calculate, Export, steps and drawings.
#include "flow/flow_settings.h"
#include "fuzz_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra::fuzz;
  Description in(data, size);
  const unsigned choices = in.byte();
  nodra::ProblemRecord record;
  int nodes = 0;
  record.texts = {SizeText(in, nodes)};
  FillCells(in, record, nodes + 1, nodes + 1);
  RunDescribedProblem(nodra::flow::kFlowRecord, record, "problema.flu", std::nullopt, choices & 2);
  return 0;
}
