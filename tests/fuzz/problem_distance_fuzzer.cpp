// Fuzzes a distance problem built from a description: the choices byte (bit 0: a
// symmetric matrix; bit 1: the diagram draws every link; bits 2-3: the model,
// 3 standing for a stored index past the last model), the node count, the answer to
// the origin question (a cell text), then the cells of rows 0..n, labels included.
// Open, Calculate, Export, steps and drawings.
#include "distance/distance_settings.h"
#include "fuzz_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra::fuzz;
  Description in(data, size);
  const unsigned choices = in.byte();
  nodra::ProblemRecord record;
  int nodes = 0;
  const unsigned model = (choices >> 2) & 3;
  record.bytes = {std::uint8_t(model == 3 ? 3 + (choices >> 4) : model), std::uint8_t(choices & 1)};
  record.texts = {SizeText(in, nodes)};
  const std::string origin = CellText(in);
  FillCells(in, record, nodes + 1, nodes + 1);
  RunDescribedProblem(nodra::distance::kDistanceRecord, record, "problema.dis", origin, choices & 2);
  return 0;
}
