// Practice of the maximum flow: the augmenting paths, their amounts and the
// minimum cut asked one by one, checked, and continued from the student's path.
#include "flow/flow_practice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flow/capacity_grid.h"
#include "flow/flow_steps.h"
#include "flow/max_flow.h"
#include "workspace/numbers.h"
#include "workspace/steps_text.h"

namespace nodra::flow {
namespace {

using testing::CapacityGrid;
using Lines = std::vector<std::string>;

// A -> C 2, A -> D 3, B -> E 1, C -> B 3, C -> E 2, D -> B 3: the steps' textbook
// network. The method: A C B E (1), A C E (1), then in round 2 A D B ← C E (1).
const CapacityGrid kFiveNodes(
    5, {{'A', 'C', "2"}, {'A', 'D', "3"}, {'B', 'E', "1"}, {'C', 'B', "3"}, {'C', 'E', "2"}, {'D', 'B', "3"}});

std::unique_ptr<PracticeEngine> Practice(const CapacityGrid& grid,
                                         FlowPracticeMethod method = FlowPracticeMethod::Labelling) {
  return MakeFlowPractice(grid.problem(), grid.labels(), method);
}

Lines Titles(const StepsDocument& doc) {
  Lines titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  return titles;
}

// Answers `answers` in turn, each expected Right.
void AnswerAll(PracticeEngine& engine, const Lines& answers) {
  for (const std::string& a : answers) {
    ASSERT_FALSE(engine.finished()) << a;
    const AnswerCheck c = engine.check(a);
    ASSERT_EQ(c.verdict, Verdict::Right) << engine.question().text << " <- " << a << ": " << c.explanation;
  }
}

TEST(FlowPractice, TheMethodsOwnAnswersWalkTheStepsOfTheFiveNodeNetwork) {
  PracticeSession session(Practice(kFiveNodes));
  Lines prompts;
  Lines answers;
  while (!session.finished()) {
    prompts.push_back(session.prompt());
    const std::string shown = session.engine()->methodAnswer();
    answers.push_back(shown);
    EXPECT_EQ(session.reply(shown).kind, PracticeReply::Kind::Right) << shown;
  }
  EXPECT_EQ(answers, (Lines{"A → C → B → E", "1", "A → C → E", "1", "A → D → B → C → E", "1", "A, B, D", "3"}));
  EXPECT_EQ(prompts.front(),
            "Pregunta 1: ¿Por qué camino de A a E puede pasar todavía flujo? (los nodos en orden, del "
            "origen al destino, separados por espacios o por flechas)");
  EXPECT_EQ(prompts[1], "Pregunta 2: ¿Cuánto flujo se envía por A → C → B → E? (un número, con coma o punto decimal)");
  EXPECT_EQ(session.score(), "Puntaje: 8 de 8");

  // At the end the practice's steps are the method's, word for word.
  MaxFlowTrace trace;
  SolveMaxFlow(kFiveNodes.problem(), &trace);
  EXPECT_EQ(WriteStepsText(session.engine()->stepsSoFar()),
            WriteStepsText(BuildFlowSteps(kFiveNodes.problem(), kFiveNodes.labels(), trace)));
}

TEST(FlowPractice, StepsSoFarShowOnlyTheStepsReached) {
  auto engine = Practice(kFiveNodes);
  EXPECT_EQ(Titles(engine->stepsSoFar()), (Lines{"Red inicial"}));
  AnswerAll(*engine, {"A C B E"});
  EXPECT_EQ(Titles(engine->stepsSoFar()), (Lines{"Red inicial"}));  // the amount is still asked
  AnswerAll(*engine, {"1", "A C E", "1", "A D B C E", "1"});
  EXPECT_EQ(Titles(engine->stepsSoFar()), (Lines{"Red inicial", "Iteración 1: A → C → B → E", "Iteración 2: A → C → E",
                                                 "Iteración 3: A → D → B ← C → E"}));
  AnswerAll(*engine, {"A B D"});
  EXPECT_EQ(engine->stepsSoFar().stepCount(), 4);  // the cut once its capacity is answered
  AnswerAll(*engine, {"3"});
  EXPECT_TRUE(engine->finished());
  EXPECT_EQ(Titles(engine->stepsSoFar()).back(), "Corte mínimo");
}

struct Case {
  const char* answer;
  Verdict verdict;
  const char* explanation;  // a part of it
};

// Checks each case against a fresh practice brought to one question by `before`.
void CheckCases(const Lines& before, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    auto engine = Practice(kFiveNodes);
    AnswerAll(*engine, before);
    const AnswerCheck check = engine->check(c.answer);
    EXPECT_EQ(check.verdict, c.verdict) << c.answer << ": " << check.explanation;
    EXPECT_NE(check.explanation.find(c.explanation), std::string::npos) << c.answer << ": " << check.explanation;
  }
}

TEST(FlowPractice, PathsAreReadInEveryFormAndWrongOnesSayWhy) {
  CheckCases({}, {
                     {"A C B E", Verdict::Right, "Es el camino que toma el método"},
                     {"a → c → b → e", Verdict::Right, "Es el camino"},
                     {"A-C-B-E", Verdict::Right, "Es el camino"},
                     {"1 3 2 5", Verdict::Right, "Es el camino"},
                     {"nodo 1, nodo 3, nodo 2, nodo 5", Verdict::Right, "Es el camino"},
                     {"A D B E", Verdict::Right, "El método toma A → C → B → E"},
                     {"A C E", Verdict::Right, "el suyo también tiene lugar"},
                     {"A B E", Verdict::Wrong, "no hay arco entre A y B"},
                     {"C B E", Verdict::Wrong, "empieza en el origen, A"},
                     {"A C B", Verdict::Wrong, "termina en el destino, E"},
                     {"A", Verdict::Wrong, "termina en el destino"},
                     {"A C B D B E", Verdict::Wrong, "el nodo B aparece dos veces"},
                     {"A C B D E", Verdict::Wrong, "de B a D solo se llega hacia atrás, y el arco D → B no lleva"},
                     {"A ? E", Verdict::Unreadable, "no se entiende «? E»: escriba los nodos"},
                     {"A Z E", Verdict::Unreadable, "no se entiende «Z E»"},
                     {"", Verdict::Unreadable, "no se entiende «»"},
                     {"\x01\xff\xfe A", Verdict::Unreadable, "no se entiende"},
                     {"A 99 E", Verdict::Unreadable, "no se entiende «99 E»"},
                 });
  // After A C B E the arc B -> E is full; in round 2, with C -> E full too, the
  // arc C -> B carries flow that D B C E sends back.
  CheckCases({"A C B E", "1"}, {{"A D B E", Verdict::Wrong, "el arco B → E no tiene capacidad libre: lleva 1"}});
  CheckCases({"A C B E", "1", "A C E", "1"}, {
                                                 {"A D B C E", Verdict::Right, "Es el camino"},
                                                 {"A C E", Verdict::Wrong, "el arco A → C no tiene capacidad libre"},
                                             });
}

TEST(FlowPractice, AmountsAreTheBottleneckOfTheStudentsPath) {
  CheckCases({"A C B E"}, {
                              {"1", Verdict::Right, "El camino A → C → B → E lleva 1 más; el flujo acumulado es 1"},
                              {"1,0", Verdict::Right, "lleva 1 más"},
                              {" 1.00 ", Verdict::Right, "lleva 1 más"},
                              {"2", Verdict::Wrong, "no cabe tanto: el arco B → E tiene solo 1 de capacidad libre"},
                              {"0,5", Verdict::Wrong, "por el camino cabe más"},
                              {"0", Verdict::Wrong, "es positivo"},
                              {"-1", Verdict::Wrong, "es positivo"},
                              {"uno", Verdict::Unreadable, "no se entiende «uno»: escriba un número"},
                              {"1 2", Verdict::Unreadable, "no se entiende «2»"},
                              {"", Verdict::Unreadable, "no se entiende"},
                          });
  // The student's own path A D B E carries min(3, 3, 1) = 1 too; A C E carries 2.
  CheckCases({"A C E"}, {{"2", Verdict::Right, "El camino A → C → E lleva 2 más"},
                         {"3", Verdict::Wrong, "el arco A → C tiene solo 2"}});
  // Sending back: in round 2 the arc C -> B returns the 1 it carries.
  CheckCases({"A C B E", "1", "A C E", "1", "A D B C E"},
             {{"1", Verdict::Right, "el flujo acumulado es 3"},
              {"2", Verdict::Wrong, "el arco C → B lleva 1, y eso es lo más que se le puede devolver"}});
}

TEST(FlowPractice, AnyMinimumCutIsRightAndItsCapacityIsAsked) {
  const Lines maximal{"A C B E", "1", "A C E", "1", "A D B C E", "1"};
  CheckCases(maximal, {
                          {"A B D", Verdict::Right, "S = {A, B, D}: los nodos que todavía se etiquetan"},
                          {"{A, D, B}", Verdict::Right, "S = {A, B, D}"},
                          {"A B C D", Verdict::Right, "El método da S = {A, B, D}"},
                          {"A C", Verdict::Wrong, "el arco A → D sale de S y todavía tiene 2 de capacidad libre"},
                          {"A", Verdict::Wrong, "el arco A → D sale de S"},
                          {"B D", Verdict::Wrong, "S contiene siempre el origen, A"},
                          {"A B D E", Verdict::Wrong, "el destino, E, queda fuera de S"},
                          {"A B X", Verdict::Unreadable, "no se entiende «X»: escriba los nodos de S"},
                      });
  Lines cut = maximal;
  cut.push_back("A B C D");
  CheckCases(cut, {
                      {"3", Verdict::Right, "La capacidad del corte, 3, es igual al flujo"},
                      {"3,0", Verdict::Right, "es igual al flujo"},
                      {"8", Verdict::Wrong, "la suma de las capacidades de los arcos que salen de S no es 8"},
                      {"tres", Verdict::Unreadable, "escriba un número"},
                  });
}

TEST(FlowPractice, GoingOnFromTheStudentsPathEndsAtAMaximumFlow) {
  // A D B E first (the method takes A C B E): the later paths are the method's
  // from the flow it left, and the end is still a maximum flow of 3.
  auto engine = Practice(kFiveNodes);
  AnswerAll(*engine, {"A D B E", "1"});
  EXPECT_EQ(engine->methodAnswer(), "A → C → E");
  AnswerAll(*engine, {engine->methodAnswer(), "2"});
  EXPECT_EQ(engine->question().text,
            "Ya no hay camino aumentante: el flujo, 3, es máximo. ¿Qué nodos forman el conjunto S del corte mínimo?");
  EXPECT_EQ(engine->methodAnswer(), "A, B, D");
  AnswerAll(*engine, {"A B D", "3"});
  EXPECT_TRUE(engine->finished());
  const StepsDocument steps = engine->stepsSoFar();
  EXPECT_EQ(Titles(steps),
            (Lines{"Red inicial", "Iteración 1: A → D → B → E", "Iteración 2: A → C → E", "Corte mínimo"}));
  // The student's path is labelled along itself.
  const std::string text = WriteStepsText(steps);
  EXPECT_NE(text.find("Camino aumentante 1: A → D → B → E (aumento 1)"), std::string::npos) << text;
  EXPECT_NE(text.find("Capacidad del corte = 3 = Flujo máximo"), std::string::npos) << text;
}

// Whatever is typed at any question, the practice says something and goes on.
TEST(FlowPractice, AnyInputGetsAReplyAndNeverBreaksThePractice) {
  std::mt19937_64 rng(7);
  const std::vector<std::string> pieces{"A",    "b", "C", "e",           "1",   "5",    "9",    " ",
                                        ",",    "→", "-", "0,5",         "1e3", "nodo", "\xff", "\x00",
                                        "\xc3", "{", "«", "99999999999", ".",   "x"};
  auto engine = Practice(kFiveNodes);
  std::size_t questions = 0;
  while (!engine->finished()) {
    ++questions;
    for (int trial = 0; trial < 300; ++trial) {
      std::string typed;
      for (int k = std::uniform_int_distribution<int>(0, 8)(rng); k > 0; --k)
        typed += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
      const std::string before = engine->question().text;
      const AnswerCheck c = engine->check(typed);
      EXPECT_FALSE(c.explanation.empty()) << typed;
      if (c.verdict == Verdict::Right) break;  // an answer that happens to be right moves on
      EXPECT_EQ(engine->question().text, before) << typed;
    }
    const std::string huge(1 << 20, 'A');
    const AnswerCheck c = engine->check(huge);
    EXPECT_LT(c.explanation.size(), 400u) << "a huge answer is quoted short";
    if (!engine->finished() && c.verdict != Verdict::Right) engine->check(engine->methodAnswer());
  }
  EXPECT_GE(questions, 2u);
}

TEST(FlowPractice, HintsDoNotGiveTheAnswerAway) {
  auto engine = Practice(kFiveNodes);
  EXPECT_NE(engine->hint().find("empieza por A → C"), std::string::npos) << engine->hint();
  EXPECT_EQ(engine->hint().find("A → C → B → E"), std::string::npos);
  AnswerAll(*engine, {"A C B E"});
  EXPECT_NE(engine->hint().find("lo menos que tienen libre"), std::string::npos);
  AnswerAll(*engine, {"1", "A C E", "1"});
  EXPECT_NE(engine->hint().find("etiquete por capas"), std::string::npos) << engine->hint();
}

TEST(FlowPractice, ANetworkWithoutAPathAsksOnlyTheCut) {
  const CapacityGrid apart(3, {{'A', 'B', "4"}});
  auto engine = Practice(apart);
  EXPECT_NE(engine->question().text.find("el flujo, 0, es máximo"), std::string::npos);
  AnswerAll(*engine, {"A B", "0"});
  EXPECT_TRUE(engine->finished());
  EXPECT_EQ(Titles(engine->stepsSoFar()), (Lines{"Red inicial", "Corte mínimo"}));
}

TEST(FlowPractice, DecimalAmountsAreExact) {
  const CapacityGrid tenths(3, {{'A', 'B', "0.1"}, {'B', 'C', "0.3"}, {'A', 'C', "0.2"}});
  auto engine = Practice(tenths);
  AnswerAll(*engine, {"A B C", "0,1", "A C", "0.2", "A", "0,3"});
  EXPECT_TRUE(engine->finished());
}

// A random network of n nodes: about half the arcs, integer or tenths capacities.
FlowProblem RandomNetwork(std::mt19937_64& rng, int n) {
  FlowProblem p{n, Matrix<Real6>(n + 1, n + 1)};
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> amount(1, 60);
  const bool tenths = percent(rng) < 50;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j && percent(rng) < 45) {
        const int a = amount(rng);
        p.capacity(i, j) = tenths ? Real6(ParseNumber(std::to_string(a / 10) + "." + std::to_string(a % 10)).value)
                                  : Real6(Extended(a));
      }
  return p;
}

FlowLabels NodeLabels(int n) {
  FlowLabels labels{{""}, {""}};
  for (int k = 1; k <= n; ++k) {
    labels.rows.push_back("N" + std::to_string(k));
    labels.columns.push_back(labels.rows.back());
  }
  return labels;
}

// Mostrar all the way: the practice's steps are those of the solver, for both methods.
// A source labelled "-2" (read as the number 2) and a sink labelled "1": neither the
// labels nor the bare numbers name the method's path, "nodo k" does, and Mostrar goes
// on to the end.
TEST(FlowPractice, LabelsThatShadowNodeNumbersStillGiveAReadableAnswer) {
  FlowLabels labels{{"", "-2", "B", "C", "D", "1"}, {"", "-2", "B", "C", "D", "1"}};
  PracticeSession session(MakeFlowPractice(kFiveNodes.problem(), labels, FlowPracticeMethod::Labelling));
  ASSERT_FALSE(session.finished());
  EXPECT_EQ(session.engine()->methodAnswer(), "nodo 1 → nodo 3 → nodo 2 → nodo 5");
  while (!session.finished()) ASSERT_EQ(session.show().kind, PracticeReply::Kind::Shown) << session.prompt();
}

TEST(FlowPractice, TheMethodsAnswersGiveTheSolversStepsOnRandomNetworks) {
  std::mt19937_64 rng(31);
  for (int trial = 0; trial < 150; ++trial) {
    const int n = std::uniform_int_distribution<int>(2, 9)(rng);
    const FlowProblem problem = RandomNetwork(rng, n);
    const FlowLabels labels = NodeLabels(n);
    for (FlowPracticeMethod method : {FlowPracticeMethod::Labelling, FlowPracticeMethod::ShortestPaths}) {
      auto engine = MakeFlowPractice(problem, labels, method);
      int questions = 0;
      while (!engine->finished() && questions++ < 1000) {
        const std::string shown = engine->methodAnswer();
        ASSERT_EQ(engine->check(shown).verdict, Verdict::Right) << trial << ": " << shown;
      }
      MaxFlowTrace trace;
      if (method == FlowPracticeMethod::Labelling)
        SolveMaxFlow(problem, &trace);
      else
        SolveMaxFlowByShortestPaths(n, problem.capacity, &trace);
      ASSERT_EQ(WriteStepsText(engine->stepsSoFar()), WriteStepsText(BuildFlowSteps(problem, labels, trace)))
          << "trial " << trial;
    }
  }
}

// Every path with room (the student's, found here by a search of its own) is taken,
// and the practice still ends with the maximum flow and a cut of its capacity.
TEST(FlowPractice, RandomAlternativesEndAtTheMaximumFlow) {
  std::mt19937_64 rng(1031);
  for (int trial = 0; trial < 150; ++trial) {
    const int n = std::uniform_int_distribution<int>(2, 9)(rng);
    const FlowProblem problem = RandomNetwork(rng, n);
    MaxFlowTrace best;
    SolveMaxFlow(problem, &best);
    auto engine = MakeFlowPractice(problem, NodeLabels(n), FlowPracticeMethod::Labelling);
    // The student's residual network, kept from the capacities and the paths sent.
    Matrix<double> residual(n + 1, n + 1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) residual(i, j) = i == j ? 0 : std::max(0.0, double(problem.capacity(i, j)));
    std::vector<int> path;
    for (int questions = 0; !engine->finished() && questions < 1000; ++questions) {
      const std::string question = engine->question().text;
      std::string answer = engine->methodAnswer();
      if (question.find("camino") != std::string::npos && question.find("Cuánto") == std::string::npos &&
          question.find("corte") == std::string::npos) {
        // A random depth-first search from the source through arcs with room.
        std::vector<int> order(std::size_t(n) + 1);
        std::vector<int> seen(std::size_t(n) + 1, 0);
        std::function<bool(int)> search = [&](int node) {
          path.push_back(node);
          seen[std::size_t(node)] = 1;
          if (node == n) return true;
          std::vector<int> next;
          for (int j = 1; j <= n; ++j)
            if (!seen[std::size_t(j)] && residual(node, j) > 1e-9) next.push_back(j);
          std::shuffle(next.begin(), next.end(), rng);
          for (int j : next)
            if (search(j)) return true;
          path.pop_back();
          return false;
        };
        path.clear();
        ASSERT_TRUE(search(1)) << trial;
        answer.clear();
        for (int node : path) answer += "N" + std::to_string(node) + " ";
      }
      const AnswerCheck check = engine->check(answer);
      ASSERT_EQ(check.verdict, Verdict::Right)
          << trial << ": " << question << " <- " << answer << ": " << check.explanation;
      if (question.find("Cuánto") != std::string::npos) {
        const double sent = std::stod(answer);
        for (std::size_t k = 1; k < path.size(); ++k) {
          residual(path[k - 1], path[k]) -= sent;
          residual(path[k], path[k - 1]) += sent;
        }
      }
    }
    ASSERT_TRUE(engine->finished()) << trial;
    const std::string text = WriteStepsText(engine->stepsSoFar());
    const std::string value =
        best.augmentations.empty() ? std::string("0") : FormatExactFlow(best.augmentations.back().value);
    EXPECT_NE(text.find("Capacidad del corte = " + value + " = Flujo máximo"), std::string::npos) << trial << "\n"
                                                                                                  << text;
  }
}

}  // namespace
}  // namespace nodra::flow
