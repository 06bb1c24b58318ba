#pragma once
// The transportation window: a grid of supplies (column 0), demands (row 0) and
// unit costs or benefits of every route from an origin (a row) to a destination (a
// column), the objective, and the solution grid and value that Calculate fills.
#include <memory>
#include <string>

#include "transport/transport_document.h"
#include "ui/toolkit.h"
#include "workspace/windows/objective_solution_window.h"

namespace nodra {

inline constexpr const char* kClearProblemQuestion = "¿Borrar todos los datos del problema?";

class TransportWindow : public ObjectiveSolutionWindow {
 public:
  TransportWindow();

  // Default labels, amounts and costs.
  void fillDefaults() override;
  // A double click on the grid itself: once the user confirms, every label, amount
  // and cost goes back to its initial value (one undo step); No changes nothing.
  void costsDoubleClicked();
  void newClicked() override;
  void calculateClicked() override;
  TextReport exportReport() override;
  void originCountChanged();
  void destinationCountChanged();
  // The size checks, run when a field loses the focus; then the grid's scroll bars.
  void originCountExited();
  void destinationCountExited();
  void costsEdited(int col, int row, const std::string& value);

  ui::StringGrid& costs;
  ui::Label originCountLabel{this, "label1"};
  ui::Edit originCount{this, "norigenes"};
  ui::Label destinationCountLabel{this, "Label2"};
  ui::Edit destinationCount{this, "ndestinos"};
  ui::Label matrixLabel{this, "Label5"};
  // Under the value: where a dummy's costs other than 0 came from; shown only then.
  ui::Memo dummyNote{this, "nota"};

 protected:
  void loadRecord(const ProblemRecord& record) override;
  // The solution, the value and the sentence about a dummy's hidden costs.
  void clearResults() override;

 private:
  void showDummyNote(const std::string& note);
  ui::Edit& sizeField(bool origins) { return origins ? originCount : destinationCount; }
  TransportDocument& transportDocument() { return static_cast<TransportDocument&>(document()); }
};

}  // namespace nodra
