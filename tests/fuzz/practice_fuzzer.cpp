// Fuzzes practice: a kind of the kinds table, a small problem of it (a random one
// drawn with options and a seed from the input, a few cells typed over it, or a
// file of the open_* seed corpora), Calculate, one of its step methods, and then a
// practice session fed answer lines from the input: arbitrary text, cell texts,
// "pista", "mostrar", the method's own answer and small changes of it. A kind whose
// document gives no practice engine is skipped, so every kind is covered as soon as
// its engine exists. Checks, besides that nothing crashes or throws:
//   - every question has its text and its form; the replies begin as the session
//     promises and a Wrong reply or a hint keeps the question;
//   - the method's own answer is right, and "mostrar" always moves on;
//   - fed the method's answers, the practice ends within kMaxQuestions questions;
//   - stepsSoFar() builds every step as the steps window and --pasos show it, and
//     never loses a step reached;
//   - a problem that Calculate refuses gives nothing to practise.
//
// The input: the kind, the source (bits 0-1: 0 a corpus file, chosen by the next
// byte; otherwise a random problem), the answer to the origin question (a cell
// text), for a random problem its options (rows, columns, decimals, shares, model,
// range, a 32-bit seed) and up to three cells typed (column, row, cell text), the
// step method, then answer lines, each an operation byte and what it reads. Past
// the end of the input the method's own answers finish the practice.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/console_desktop.h"
#include "app/headless_problem.h"
#include "app/problem_kinds.h"
#include "fuzz_window.h"
#include "problem_description.h"
#include "ui/dispatcher.h"
#include "ui/toolkit.h"
#include "workspace/practice.h"
#include "workspace/problem_document.h"
#include "workspace/steps_html.h"
#include "workspace/steps_text.h"

namespace nodra::fuzz {
namespace {

// Answer lines taken from the input; a practice of small problems has fewer questions.
constexpr int kMaxLines = 160;
// Questions answered by the method's own answers before the practice counts as hung.
constexpr int kMaxQuestions = 4000;

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "practice: %s\n", what);
  std::abort();
}

bool StartsWith(const std::string& text, std::string_view head) { return text.rfind(head, 0) == 0; }

// With NODRA_PRACTICE_TRACE set, every question, line and reply goes to standard
// error: what an input that fails did, in the words of a practice on a terminal.
void Trace(const std::string& what, const std::string& text) {
  static const bool tracing = std::getenv("NODRA_PRACTICE_TRACE") != nullptr;
  if (tracing) std::fprintf(stderr, "%s%s\n", what.c_str(), text.c_str());
}

// The problem files of the seed corpora of the open_* targets with `kind`'s extension.
const std::vector<std::string>& CorpusFiles(const ProblemKind& kind) {
  static std::map<const ProblemKind*, std::vector<std::string>> files;
  auto [at, added] = files.try_emplace(&kind);
  if (added) {
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(NODRA_FUZZ_CORPUS_DIR, error)) {
      if (!StartsWith(folder.path().filename().string(), "open_")) continue;
      for (const auto& file : std::filesystem::directory_iterator(folder.path(), error))
        if (file.path().extension() == std::string(".") + kind.extension) at->second.push_back(file.path().string());
    }
    std::sort(at->second.begin(), at->second.end());
  }
  return at->second;
}

// A random problem of `kind` drawn with options from the input, a few cells typed
// over it, and calculated; null when the options are refused.
std::unique_ptr<ProblemDocument> RandomProblem(Description& in, const ProblemKind& kind,
                                               const std::optional<std::string>& origin) {
  RandomProblemOptions o = DefaultRandomProblemOptions(kind.id);
  const RandomProblemLimits& limits = kind.randomLimits;
  o.rows = std::clamp(limits.minRows + in.byte() % 5, limits.minRows, limits.maxRows);
  o.cols = std::clamp(limits.minCols + in.byte() % 5, limits.minCols, limits.maxCols);
  if (kind.id == RandomProblemKind::Flow || kind.id == RandomProblemKind::Distance) o.cols = o.rows;
  o.decimals = in.byte() % 3;
  const unsigned shares = in.byte();
  static constexpr std::array<int, 4> kForbidden{0, 0, 1500, 4000};
  o.forbiddenShare = kForbidden[shares & 3];
  o.arcShare = 3000 + int((shares >> 2) & 7) * 1000;
  o.equalTotals = (shares & 0x20) != 0;
  o.symmetric = (shares & 0x40) != 0;
  o.model = in.byte() % 3;
  // Narrow ranges give ties, where the valid alternatives are.
  static constexpr std::array<std::int64_t, 4> kTo{300, 900, 2000, 9900};
  const unsigned range = in.byte();
  o.from = 100;
  o.to = kTo[range & 3];
  o.amountTo = (range & 4) ? 9 : 100;
  o.seed = std::uint64_t(in.word()) << 16 | in.word();
  if (CheckRandomProblemOptions(o, limits)) return nullptr;
  const std::optional<GeneratedProblem> generated = kind.generateRandom(o);
  if (!generated) return nullptr;
  std::unique_ptr<ProblemDocument> document = kind.createDocument();
  document->fillWithRandomProblem(o, *generated);
  for (unsigned edits = in.byte() % 4; edits > 0; --edits) {
    const int col = in.byte() % std::max(1, document->colCount());
    const int row = in.byte() % std::max(1, document->rowCount());
    const std::string text = CellText(in);
    // As the window types it: a value beyond the stored reals ends the edit in the
    // standard error box.
    ui::RaiseEvent([&] { document->editCell(col, row, text); });
  }
  CalculateRun run;
  ui::RaiseEvent([&] { run = document->calculate({origin}); });
  if (!run.calculated) Check(!document->practice(), "a problem Calculate refused gives a practice");
  return document;
}

std::unique_ptr<ProblemDocument> Problem(Description& in, const ProblemKind& kind, ConsoleDesktop& desktop) {
  const unsigned source = in.byte();
  const std::string originText = CellText(in);
  const std::optional<std::string> origin = originText.empty() ? std::nullopt : std::optional(originText);
  const std::vector<std::string>& files = CorpusFiles(kind);
  if ((source & 3) != 0 || files.empty()) return RandomProblem(in, kind, origin);
  HeadlessProblem opened = OpenAndCalculate(desktop, files[in.byte() % files.size()], origin);
  if (opened.status != HeadlessStatus::Calculated && opened.document)
    Check(!opened.document->practice(), "a problem Calculate refused gives a practice");
  return std::move(opened.document);
}

// Small changes of a right answer: a character dropped, added or replaced, the text
// cut, doubled, with its points and commas swapped, in capitals, a digit changed.
std::string Mutated(std::string answer, Description& in) {
  static constexpr std::array<std::string_view, 14> kInserted{" ", ",", ";", "-", "/",    "=", "→",
                                                              "x", "0", "9", "Ñ", "\xC3", "(", "ningún"};
  for (unsigned changes = 1 + in.byte() % 3; changes > 0; --changes) {
    const unsigned what = in.byte();
    const std::size_t at = answer.empty() ? 0 : in.byte() % (answer.size() + 1);
    switch (what % 9) {
      case 0:
        if (at < answer.size()) answer.erase(at, 1);
        break;
      case 1: answer.insert(at, kInserted[(what / 9) % kInserted.size()]); break;
      case 2:
        if (at < answer.size()) answer[at] = char(in.byte());
        break;
      case 3: answer.resize(at); break;
      case 4: answer += " " + answer; break;
      case 5:
        for (char& c : answer) c = c == ',' ? '.' : c == '.' ? ',' : c;
        break;
      case 6:
        for (char& c : answer) c = char(std::toupper(static_cast<unsigned char>(c)));
        break;
      case 7: {
        const std::size_t digit = answer.find_first_of("0123456789", at);
        if (digit != std::string::npos) answer[digit] = char('0' + (answer[digit] - '0' + 1 + what / 9 % 9) % 10);
        break;
      }
      default: answer = "\t " + answer + " \r\n"; break;
    }
  }
  return answer;
}

// The steps so far, built as the steps window and --pasos show them; they never
// lose a step once reached.
void CheckStepsSoFar(const PracticeEngine& engine, int& stepsReached) {
  const StepsDocument steps = engine.stepsSoFar();
  WriteStepsText(steps);
  WriteStepsHtml(steps);
  if (steps.empty()) MessageHtml(steps.message());
  for (int k = 0; k < steps.stepCount(); ++k) StepScreenHtml(steps.step(k));
  Check(steps.stepCount() >= stepsReached, "stepsSoFar() lost a step reached");
  stepsReached = steps.stepCount();
}

void CheckQuestion(const PracticeSession& session) {
  const PracticeQuestion q = session.question();
  Check(!q.text.empty(), "a question without its text");
  Check(!q.form.empty(), "a question without the form of its answer");
  Check(StartsWith(session.prompt(), "Pregunta " + std::to_string(session.questionNumber()) + ": "),
        "a prompt without its number");
}

// What the reply to `line` for question `asked` (number `before`) must be: its
// opening words, whether the question moved on, and for a blank line or an answer
// that cannot be read the form the question expects.
void CheckReply(const PracticeSession& session, const std::string& line, const PracticeReply& reply, int before,
                const PracticeQuestion& asked) {
  const bool movedOn = session.finished() || session.questionNumber() == before + 1;
  switch (reply.kind) {
    case PracticeReply::Kind::Right:
      Check(StartsWith(reply.text, "Correcto."), "a right reply that does not say Correcto");
      Check(movedOn, "a right answer that does not move on");
      break;
    case PracticeReply::Kind::Shown:
      Check(StartsWith(reply.text, "Respuesta: ") && reply.text.size() > 11, "a shown answer without the answer");
      Check(movedOn, "mostrar that does not move on");
      break;
    case PracticeReply::Kind::Hint:
      Check(StartsWith(reply.text, "Pista: ") && reply.text.size() > 7, "a hint without text");
      Check(session.questionNumber() == before && !session.finished(), "a hint that moves on");
      break;
    case PracticeReply::Kind::Wrong:
      if (line.find_first_not_of(" \t\n\v\f\r") == std::string::npos)  // blank as the session reads it
        Check(StartsWith(reply.text, "Escriba una respuesta") && reply.text.find(asked.form) != std::string::npos,
              "a blank line not asked for an answer in its form");
      else
        Check(StartsWith(reply.text, "Incorrecto: ") && reply.text.size() > 12, "a wrong reply without its reason");
      Check(session.questionNumber() == before && !session.finished(), "a wrong answer that moves on");
      if (StartsWith(reply.text, "Incorrecto: no se entiende"))
        Check(reply.text.find(asked.form) != std::string::npos, "an unreadable answer without the expected form");
      break;
  }
  Check(session.rightCount() <= session.askedCount(), "more right answers than questions");
}

void Practise(Description& in, std::unique_ptr<PracticeEngine> engine) {
  PracticeSession session(std::move(engine));
  const PracticeEngine& e = *session.engine();
  int stepsReached = 0;
  CheckStepsSoFar(e, stepsReached);
  static constexpr std::array<std::string_view, 4> kHint{"pista", "Pista", " PISTA ", "pista\r"};
  static constexpr std::array<std::string_view, 4> kShow{"mostrar", "Mostrar", "\tMOSTRAR ", "mostrar\n"};
  for (int lines = 0; lines < kMaxLines && !in.exhausted() && !session.finished(); ++lines) {
    CheckQuestion(session);
    const int before = session.questionNumber();
    const unsigned op = in.byte();
    std::string line;
    switch (op % 8) {
      case 0: line = in.bytes(in.byte() % 64); break;
      case 1: line = CellText(in); break;
      case 2: line = kHint[op / 8 % kHint.size()]; break;
      case 3: line = kShow[op / 8 % kShow.size()]; break;
      case 4:
      case 5: line = e.methodAnswer(); break;
      default: line = Mutated(e.methodAnswer(), in); break;
    }
    const PracticeQuestion asked = session.question();
    Trace("", session.prompt());
    Trace("> ", line);
    const PracticeReply reply = session.reply(line);
    Trace("", reply.text);
    switch (op % 8) {
      case 2: Check(reply.kind == PracticeReply::Kind::Hint, "pista gives no hint"); break;
      case 3: Check(reply.kind == PracticeReply::Kind::Shown, "mostrar does not show the answer"); break;
      case 4:
      case 5: Check(reply.kind == PracticeReply::Kind::Right, "the method's own answer is not right"); break;
      default: break;
    }
    CheckReply(session, line, reply, before, asked);
    if (session.questionNumber() != before || session.finished()) CheckStepsSoFar(e, stepsReached);
  }
  for (int questions = 0; !session.finished(); ++questions) {
    Check(questions < kMaxQuestions, "the method's own answers do not end the practice");
    CheckQuestion(session);
    const int before = session.questionNumber();
    const std::string line = e.methodAnswer();
    const PracticeQuestion asked = session.question();
    Trace("", session.prompt());
    Trace("> ", line);
    const PracticeReply reply = session.reply(line);
    Trace("", reply.text);
    Check(reply.kind == PracticeReply::Kind::Right, "the method's own answer is not right");
    CheckReply(session, line, reply, before, asked);
  }
  CheckStepsSoFar(e, stepsReached);
  Check(session.reply("mostrar").kind == PracticeReply::Kind::Wrong, "an answer taken after the end");
  Check(StartsWith(session.summary(), session.score()), "a summary without the score");
}

}  // namespace
}  // namespace nodra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nodra;
  fuzz::SkipFsync();
  fuzz::Description in(data, size);
  const std::vector<const ProblemKind*>& kinds = ProblemKinds();
  const ProblemKind& kind = *kinds[in.byte() % kinds.size()];
  std::ostringstream messages;
  ConsoleDesktop desktop(messages);
  ui::Application app(desktop);
  const std::unique_ptr<ProblemDocument> document = fuzz::Problem(in, kind, desktop);
  if (!document) return 0;
  for (int row = 0; row < document->rowCount(); ++row) {
    std::string cells;
    for (int col = 0; col < document->colCount(); ++col) cells += (col ? " | " : "") + document->cell(col, row);
    fuzz::Trace("", cells);
  }
  const std::vector<StepMethod> methods = document->stepMethods();
  const unsigned method = in.byte();
  if (!methods.empty()) document->setStepMethod(methods[method % methods.size()].name);
  fuzz::Trace("método: ", document->stepMethod());
  std::unique_ptr<PracticeEngine> engine = document->practice();
  if (!engine) return 0;  // nothing to practise, or no engine for this kind yet
  fuzz::Practise(in, std::move(engine));
  return 0;
}
