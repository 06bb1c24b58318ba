#pragma once
// The network diagrams of a random problem, as its window draws them: the
// problem typed, its solution, and each step of its steps document. Made by the
// kind's own generator with a fixed seed, filled in as the random-problem dialog
// fills the window, and calculated by the window's Calculate (the shortest route
// from node 1).
//
//   RandomDiagrams d = DrawRandomProblem(RandomProblemKind::Flow, 12, 12, 7);
//   d.solved;  d.steps[3];  d.typed;
//
// Header only: the test executables and the drawing benchmark that use it link
// the problem windows.
#include <memory>
#include <string>
#include <vector>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "ui/toolkit.h"
#include "workspace/random_problem.h"

namespace nodra::testing {

struct RandomDiagrams {
  NetworkDiagram typed, solved;
  std::vector<NetworkDiagram> steps;
  bool calculated = false;
};

// `model` for distance: 0 routes, 1 tree, 2 tour. `stepsWanted`: at most so many
// steps, spread over the document (all when 0 or more than it has).
inline RandomDiagrams DrawRandomProblem(RandomProblemKind kind, int rows, int cols, std::uint64_t seed, int model = 0,
                                        int stepsWanted = 0) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  app.title = "Nodra";
  ProblemWindow* window = nullptr;
  switch (kind) {
    case RandomProblemKind::Flow: window = &app.createForm<FlowWindow>(); break;
    case RandomProblemKind::Assignment: window = &app.createForm<AssignmentWindow>(); break;
    case RandomProblemKind::Transport: window = &app.createForm<TransportWindow>(); break;
    case RandomProblemKind::Distance: {
      auto& distance = app.createForm<DistanceWindow>();
      distance.setOriginAnswer("1");
      window = &distance;
      break;
    }
  }
  RandomDiagrams out;
  window->fillDefaults();
  RandomProblemOptions o = DefaultRandomProblemOptions(kind);
  o.rows = rows;
  o.cols = kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance ? rows : cols;
  o.seed = seed;
  o.model = model;
  if (!window->fillWithRandomProblem(o)) return out;
  out.typed = window->networkDiagram(-1);
  window->calculateClicked();
  out.calculated = window->calculatedRevision() && !window->changedSinceCalculate();
  if (!out.calculated) return out;
  out.solved = window->networkDiagram(-1);
  const int count = window->stepsDocument().stepCount();
  const int wanted = stepsWanted <= 0 || stepsWanted > count ? count : stepsWanted;
  for (int k = 0; k < wanted; ++k) {
    const int step = wanted == count ? k : int((long long)k * (count - 1) / std::max(wanted - 1, 1));
    out.steps.push_back(window->networkDiagram(step));
  }
  return out;
}

}  // namespace nodra::testing
