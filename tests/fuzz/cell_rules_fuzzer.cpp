// Fuzzes the cell rules of the four windows: the first byte chooses the window, the
// rest is a sequence of typing and pasting into cells, label editing switched on and
// off, size fields changed and left, and Calculate.
#include <vector>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "fuzz_window.h"
#include "transport/transport_window.h"

namespace nodra::fuzz {
namespace {

std::vector<ui::Edit*> SizeFields(FlowWindow& w) { return {&w.nodeCount}; }
std::vector<ui::Edit*> SizeFields(DistanceWindow& w) { return {&w.nodeCount}; }
std::vector<ui::Edit*> SizeFields(TransportWindow& w) { return {&w.originCount, &w.destinationCount}; }
std::vector<ui::Edit*> SizeFields(AssignmentWindow& w) { return {&w.taskCount, &w.serverCount}; }

template <class W>
void Play(Bytes& in) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  W& w = app.createForm<W>();
  ui::StringGrid& grid = w.dataGrid();
  const std::vector<ui::Edit*> fields = SizeFields(w);
  for (int step = 0; step < 64 && !in.empty(); ++step) {
    switch (in.below(8)) {
      case 0:
      case 1:
      case 2: {  // typing, keystroke by keystroke
        const int col = in.below(std::min(grid.colCount(), 12)), row = in.below(std::min(grid.rowCount(), 12));
        ui::TypeIntoCell(grid, col, row, in.text(8));
        break;
      }
      case 3: {  // a paste arrives as one edit
        const int col = in.below(std::min(grid.colCount(), 12)), row = in.below(std::min(grid.rowCount(), 12));
        ui::PasteIntoCell(grid, col, row, in.text(30));
        break;
      }
      case 4: w.editLabels.setChecked(!w.editLabels.checked()); break;
      case 5:
      case 6: {  // a size typed and the field left
        ui::Edit& field = *fields[std::size_t(in.below(int(fields.size())))];
        field.enter();
        field.setText(in.text(3));
        field.exit();
        break;
      }
      case 7:
        desktop.inputAnswers = {in.text(3)};
        w.calculateButton.click();
        break;
    }
  }
}

}  // namespace
}  // namespace nodra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nodra::fuzz::Bytes in(data, size);
  switch (in.below(4)) {
    case 0: nodra::fuzz::Play<nodra::FlowWindow>(in); break;
    case 1: nodra::fuzz::Play<nodra::DistanceWindow>(in); break;
    case 2: nodra::fuzz::Play<nodra::TransportWindow>(in); break;
    default: nodra::fuzz::Play<nodra::AssignmentWindow>(in); break;
  }
  return 0;
}
