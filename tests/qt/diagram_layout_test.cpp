// The drawings of random problems of every kind and size, laid out as the
// diagram window lays them out: no arc text covers another or a node, every text
// finds a place up to 12 nodes or 6 x 6 (and all but 2 % in the largest, where
// the state shown has arcs that matter), the
// picture keeps within an aspect ratio of 2.5, and a tour never crosses itself.
// Each problem is drawn solved and then at its steps, in the same scene, as the
// steps window shows them; small ones also as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/random_diagrams.h"
#include "tests/qt/qt_test_support.h"
#include "ui/diagram_circle.h"
#include "ui/diagram_visibility.h"
#include "ui/qt/diagram_scene.h"

namespace {

using nodra::RandomProblemKind;

struct Case {
  const char* name;
  RandomProblemKind kind;
  int rows, cols;
  int model = 0;  // distance: 0 routes, 1 tree, 2 tour
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

bool Small(const Case& c) {
  return c.kind == RandomProblemKind::Flow || c.kind == RandomProblemKind::Distance ? c.rows <= 12
                                                                                    : c.rows <= 6 && c.cols <= 6;
}

// What is wrong with the scene's picture, or nothing.
std::string Faults(const ui::qt::DiagramScene& scene, bool small, const std::string& what) {
  std::string faults;
  const ui::DiagramDrawing& p = scene.drawing();
  const ui::NetworkDiagram& d = scene.diagram();
  const std::vector<bool>& drawn = scene.drawnArcs();
  const int overlaps = ui::OverlappingLabels(p.labels, p.obstacles());
  if (overlaps) faults += what + ": " + std::to_string(overlaps) + " texts overlap\n";
  // A large network in a state where no arc matters more than another (as typed,
  // before the first augmentation) draws every arc, and the texts that do not
  // fit wait for the zoom: only the overlaps count there.
  const bool anyMatters =
      std::any_of(d.arcs.begin(), d.arcs.end(), [](const ui::DiagramArc& a) { return ui::RoleMatters(a.role); });
  const int wanted = p.textsWanted(d, drawn), left = p.textsLeftOut(d, drawn);
  if (small ? left > 0 : anyMatters && left > 0.02 * wanted)
    faults += what + ": " + std::to_string(left) + " of " + std::to_string(wanted) + " texts left out\n";
  const QRectF r = scene.pictureRect();
  const double aspect = std::max(r.width() / r.height(), r.height() / r.width());
  if (aspect > ui::kMaxAspect) faults += what + ": aspect ratio " + std::to_string(aspect) + "\n";
  if (d.layout == ui::DiagramLayout::Circular && !d.order.empty()) {
    std::vector<ui::Point> corners;
    for (int k : d.order)
      if (corners.empty() || !(p.centres[std::size_t(k)] == corners.back()))
        corners.push_back(p.centres[std::size_t(k)]);
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (const int c = ui::CountCrossings(corners))
      faults += what + ": the tour crosses itself " + std::to_string(c) + " times\n";
  }
  return faults;
}

class DiagramLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(DiagramLayoutTest, TextsNeverHideEachOtherAndThePictureKeepsItsShape) {
  nodra_test::TestQtApplication();
  const Case& c = GetParam();
  const bool small = Small(c);
  const nodra::testing::RandomDiagrams drawn =
      nodra::testing::DrawRandomProblem(c.kind, c.rows, c.cols, 7, c.model, small ? 0 : 5);
  ASSERT_TRUE(drawn.calculated);
  std::string faults;
  if (small) {
    ui::qt::DiagramScene typed;
    typed.showDiagram(drawn.typed);
    faults += Faults(typed, true, "typed");
  }
  ui::qt::DiagramScene scene;
  scene.showDiagram(drawn.solved);
  faults += Faults(scene, small, "solved");
  for (std::size_t k = 0; k < drawn.steps.size(); ++k) {
    scene.showDiagram(drawn.steps[k]);
    faults += Faults(scene, small, "step " + std::to_string(k) + " (" + drawn.steps[k].title + ")");
  }
  // Every arc asked for: the texts that fit still never overlap.
  scene.setShowAllArcs(true);
  if (ui::OverlappingLabels(scene.drawing().labels, scene.drawing().obstacles()))
    faults += "every arc: texts overlap\n";
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(RandomProblems, DiagramLayoutTest,
                         ::testing::Values(Case{"Flow5", RandomProblemKind::Flow, 5, 5},
                                           Case{"Flow12", RandomProblemKind::Flow, 12, 12},
                                           Case{"Flow30", RandomProblemKind::Flow, 30, 30},
                                           Case{"Flow50", RandomProblemKind::Flow, 50, 50},
                                           Case{"Assignment6x6", RandomProblemKind::Assignment, 6, 6},
                                           Case{"Assignment12x12", RandomProblemKind::Assignment, 12, 12},
                                           Case{"Assignment50x50", RandomProblemKind::Assignment, 50, 50},
                                           Case{"Transport3x3", RandomProblemKind::Transport, 3, 3},
                                           Case{"Transport6x6", RandomProblemKind::Transport, 6, 6},
                                           Case{"Transport6x7", RandomProblemKind::Transport, 6, 7},
                                           Case{"Transport12x12", RandomProblemKind::Transport, 12, 12},
                                           Case{"Transport48x48", RandomProblemKind::Transport, 48, 48},
                                           Case{"Routes6", RandomProblemKind::Distance, 6, 6, 0},
                                           Case{"Routes12", RandomProblemKind::Distance, 12, 12, 0},
                                           Case{"Routes50", RandomProblemKind::Distance, 50, 50, 0},
                                           Case{"Tree12", RandomProblemKind::Distance, 12, 12, 1},
                                           Case{"Tree50", RandomProblemKind::Distance, 50, 50, 1},
                                           Case{"Tour12", RandomProblemKind::Distance, 12, 12, 2},
                                           Case{"Tour50", RandomProblemKind::Distance, 50, 50, 2}),
                         CaseName);

}  // namespace
