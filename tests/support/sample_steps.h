#pragma once
// A small steps document of three steps (a table with headings, cells on the path
// and saturated ones, and texts that HTML must escape), and a problem window that
// gives it after a Calculate: the fixture of the steps window and its writers
// while no problem module is needed.
#include <string>
#include <vector>

#include "workspace/problem_record.h"
#include "workspace/steps_document.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/show_message.h"

namespace nodra::testing {

inline StepTable SampleTable(const std::string& value) {
  using R = CellRole;
  return {"Flujos",
          {{{"", R::Heading}, {"A", R::Heading}, {"B", R::Heading}},
           {{"A", R::Heading}, {"0", R::None}, {value, R::OnPath}},
           {{"B", R::Heading}, {"1 & 2", R::Saturated}, {"", R::None}}}};
}

// `built` counts the steps made, to see that they are made only when asked for.
inline StepsDocument SampleSteps(int* built = nullptr, int steps = 3) {
  std::vector<std::string> titles;
  for (int k = 0; k < steps; ++k)
    titles.push_back(k == 0 ? "Red inicial" : "Iteración " + std::to_string(k) + ": A → B");
  return StepsDocument("Flujo máximo", titles, [titles, built](int k) {
    if (built) ++*built;
    Step s;
    s.title = titles.at(std::size_t(k));
    s.blocks.push_back(StepBlock::Sentence("Se etiqueta <A> desde el origen."));
    s.blocks.push_back(StepBlock::Key("Flujo acumulado: " + std::to_string(k)));
    s.blocks.push_back(StepBlock::Of(SampleTable(std::to_string(k + 1))));
    return s;
  });
}

// One size text between the comment and the cells, as a node count is kept.
inline const RecordLayout kSampleRecord{{RecordField::SizeText}};

inline ProblemWindowSettings SampleSettings() {
  ProblemWindowSettings t;
  t.formName = "muestra";
  t.caption = "flujo";
  t.helpContext = 400;
  t.gridName = "capacidad";
  t.openFilter = "Flujos|*.flu";
  t.saveFilter = "Flujo|*.flu";
  t.defaultExt = "flu";
  t.record = &kSampleRecord;
  return t;
}

// Calculate refuses a size field that is not 2..50 (as the node count does) and
// otherwise gives `stepCount` steps.
class SampleStepsWindow : public ProblemWindow {
 public:
  SampleStepsWindow() : ProblemWindow(SampleSettings(), "SpeedButton6") {
    nodeCount.setText("3");
    nodeCount.setBounds(122, 33, 41, 21);
    trackProblemChanges({&nodeCount}, {}, {});
  }
  void fillDefaults() override {}
  void newClicked() override {}
  void calculateClicked() override {
    const int n = std::atoi(nodeCount.text().c_str());
    if (n < 2 || n > 50) {
      ShowMessage("La cantidad de nodos debe estar entre 2 y 50");
      return;
    }
    steps_ = n;
    ++calculations;
    noteCalculated();
  }
  void exportTextClicked() override {}
  TextReport exportReport() override { return {}; }
  StepsDocument stepsDocument() override { return SampleSteps(nullptr, steps_); }

  ui::Edit nodeCount{this, "nnodos"};
  int calculations = 0;

 protected:
  void storeFields(ProblemRecord& record) const override { record.texts = {nodeCount.text()}; }
  void loadRecord(const ProblemRecord&) override {}

 private:
  int steps_ = 0;
};

}  // namespace nodra::testing
