// Fuzzes an assignment problem built from a description: the choices byte (bit 0:
// maximise; bit 1: the diagram draws every pair), the task and
// server counts, then the cells of rows 0..servers, columns 0..tasks, labels
// included. Open (which calculates), Export, steps and drawings.
#include "assignment/assignment_settings.h"
#include "fuzz_problem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra::fuzz;
  Description in(data, size);
  const unsigned choices = in.byte();
  nodra::ProblemRecord record;
  int tasks = 0, servers = 0;
  record.bytes = {std::uint8_t(choices & 1)};
  record.texts = {SizeText(in, tasks), SizeText(in, servers)};
  FillCells(in, record, tasks + 1, servers + 1);
  RunDescribedProblem(nodra::assignment::kAssignmentRecord, record, "problema.asg", std::nullopt, choices & 2);
  return 0;
}
