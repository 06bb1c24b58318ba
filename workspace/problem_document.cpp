/*
 * Keeps a problem's texts in plain members and moves them between the snapshot that undo and the
 * change tests compare, the record a file holds, and the readers through which others see the
 * cells. Tracking rests on shared snapshots: startTracking() comes first, stepBegan() and
 * stepEnded() then enclose each step, and undo() or redo() hands back a state that settle()
 * confirms. stored_ tells whether the problem differs from its file, calculatedProblem_ whether it
 * differs from the one last solved. The last functions are defaults for kinds that do not override
 * them.
 */
#include "workspace/problem_document.h"

#include <algorithm>
#include <filesystem>

#include "workspace/file_io.h"
#include "workspace/numbers.h"
#include "workspace/practice.h"

namespace nodra {

namespace {
// cell() returns a reference, so the empty text for a place outside the grid needs an object that
// outlives the call.
const std::string kNoText;
}

ProblemDocument::ProblemDocument(const ProblemKind& kind, const ProblemSnapshot& initial)
    : kind_(kind), cells_(std::size_t(kRecordCells)) {
  // cells_ has its columns by now, which setCell() indexes; fields_ and choices_ get their length
  // here, and setField() and setChoice() throw for an index beyond it.
  setProblem(initial);
}

ProblemSnapshot ProblemDocument::problem() const {
  ProblemSnapshot s;
  s.comment = comment_;
  s.fields = fields_;
  s.choices = choices_;
  s.colCount = colCount_;
  s.rowCount = rowCount_;
  s.cells = PackCells([this](int col, int row) -> const std::string& { return cell(col, row); });
  return s;
}

void ProblemDocument::setProblem(const ProblemSnapshot& problem) {
  comment_ = problem.comment;
  fields_ = problem.fields;
  choices_ = problem.choices;
  colCount_ = problem.colCount;
  rowCount_ = problem.rowCount;
  if (problem.cells.empty()) {  // a problem without cells: every cell empty
    cells_.assign(std::size_t(kRecordCells), {});
    return;
  }
  UnpackCells(problem.cells, [this](int col, int row, std::string text) { setCell(col, row, std::move(text)); });
}

std::vector<std::string> ProblemDocument::commentLines() const {
  std::vector<std::string> lines(static_cast<std::size_t>(kCommentLines));
  for (std::size_t i = 0; i < lines.size() && i < comment_.size(); ++i) lines[i] = comment_[i];
  return lines;
}

const std::string& ProblemDocument::cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= kRecordCells || row >= kRecordCells) return kNoText;
  return cells_[std::size_t(col)][std::size_t(row)];
}

void ProblemDocument::setCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || col >= kRecordCells || row >= kRecordCells) return;
  cells_[std::size_t(col)][std::size_t(row)] = std::move(text);
}

ProblemDocument::CellReader ProblemDocument::cells() const {
  // The return type is spelled out because the lambda would otherwise return a copy, and the
  // CellReader's reference to it would dangle. The reader looks into this document, which must
  // outlive it.
  return [this](int col, int row) -> const std::string& { return cell(col, row); };
}

GridTexts ProblemDocument::gridTexts() const {
  return {colCount_, rowCount_, [this](int col, int row) { return cell(col, row); }};
}

void ProblemDocument::setCounts(int cols, int rows) {
  colCount_ = std::max(cols, 1);
  rowCount_ = std::max(rows, 1);
}

std::optional<int> ProblemDocument::CountOfSizeText(const std::string& text, int offset) {
  const IntegerParse parsed = ParseInteger(text);
  if (!parsed.ok) return std::nullopt;
  // Only the low 16 bits count: "65539" with offset 1 gives 3 + 1 = 4, and "0" with offset 0 is
  // raised to 1.
  return std::max(LowWord(parsed.value) + offset, 1);
}

void ProblemDocument::fillWithRandomProblem(const RandomProblemOptions& options, const GeneratedProblem& problem) {
  applyRandomChoices(options);
  for (std::size_t k = 0; k < fields_.size() && k < problem.sizeTexts.size(); ++k) {
    fields_[k] = problem.sizeTexts[k];
    applySizes();
  }
  // Cells go through editCell(), after the sizes, so that the kind's cell rule applies to each as
  // if it were typed.
  for (const CellText& cell : problem.cells) editCell(cell.col, cell.row, cell.text);
  comment_ = problem.comment;
}

ProblemRecord ProblemDocument::record() const {
  ProblemRecord record;
  for (std::size_t i = 0; i < std::size_t(kCommentLines) && i < comment_.size(); ++i) record.comment[i] = comment_[i];
  storeFields(record);
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r) record.cells[std::size_t(c)][std::size_t(r)] = cell(c, r);
  return record;
}

std::optional<ProblemRecord> ProblemDocument::readRecord(const std::string& path) const {
  std::optional<std::string> bytes = ReadFileBytes(path, kind_.record->size());
  if (!bytes) return std::nullopt;
  return DecodeProblemRecord(*kind_.record, *bytes);
}

bool ProblemDocument::open(const std::string& path, CalculateRun* run) {
  const std::optional<ProblemRecord> read = readRecord(path);
  if (!read) return false;
  // As a window's memo takes them: lines 0..30 are the stored ones, the lines from
  // 31 on stay.
  if (comment_.size() < std::size_t(kCommentLines)) comment_.resize(std::size_t(kCommentLines));
  for (std::size_t i = 0; i < std::size_t(kCommentLines); ++i) comment_[i] = read->comment[i];
  for (int c = 0; c < kRecordCells; ++c)
    for (int r = 0; r < kRecordCells; ++r) setCell(c, r, read->cells[std::size_t(c)][std::size_t(r)]);
  loadFields(*read);
  fileName_ = path;
  // Taken before the Calculate below, so cells which that rewrites count as a change from the
  // file.
  stored_ = std::make_shared<const ProblemSnapshot>(problem());
  if (kind_.calculatesOnOpen) {
    CalculateRun calculated = calculate({});
    if (run) *run = std::move(calculated);
  }
  return true;
}

void ProblemDocument::save(const std::string& path) {
  // A throw here leaves fileName_ and stored_ as they were, so changes still count as unsaved.
  SaveFileAtomically(path, EncodeProblemRecord(*kind_.record, record()));
  fileName_ = path;
  stored_ = std::make_shared<const ProblemSnapshot>(problem());
}

std::string ProblemDocument::printTitle() const {
  const std::string caption = kind_.caption;
  return fileName_.empty() ? caption : caption + " - " + std::filesystem::path(fileName_).filename().string();
}

void ProblemDocument::startTracking(State current) {
  current_ = std::move(current);
  stored_ = current_;
}

void ProblemDocument::stepBegan() {
  stepFile_ = {fileName_, stored_};
  stepCalculations_ = calculationCount_;
}

bool ProblemDocument::stepEnded(const std::string& action, State after, std::string mergeKey) {
  if (*after == *current_) return false;
  std::optional<UndoHistory::StoredFile> fileBefore;
  // The snapshots are compared by pointer: a save() within the step makes a new one and counts as
  // a change of file even when the contents are equal.
  if (fileName_ != stepFile_.name || stored_ != stepFile_.stored) fileBefore = stepFile_;
  history_.record(action, current_, std::move(mergeKey), std::move(fileBefore), calculationCount_ != stepCalculations_);
  current_ = std::move(after);
  return true;
}

UndoHistory::Turn ProblemDocument::undo(State now) {
  // The present file goes along with the present problem, so that a later redo() can bring both
  // back.
  UndoHistory::Turn turn = history_.undo(std::move(now), {fileName_, stored_});
  if (turn.file) {
    fileName_ = turn.file->name;
    stored_ = turn.file->stored;
  }
  return turn;
}

UndoHistory::Turn ProblemDocument::redo(State now) {
  UndoHistory::Turn turn = history_.redo(std::move(now), {fileName_, stored_});
  if (turn.file) {
    fileName_ = turn.file->name;
    stored_ = turn.file->stored;
  }
  return turn;
}

void ProblemDocument::calculateEnded(State after, bool unchanged) {
  history_.breakMerge();
  // With current_ moved up, the next stepEnded() does not take the cells rewritten by the
  // Calculate for the user's change.
  current_ = std::move(after);
  if (unchanged) stored_ = current_;
}

void ProblemDocument::stored(const std::string& fileName, State now, bool insideStep) {
  fileName_ = fileName;
  stored_ = std::move(now);
  // Within a step current_ must stay the problem before it, or stepEnded() would find no
  // difference and record nothing.
  if (!insideStep) current_ = stored_;
}

namespace {

// The same problem: sizes, cells, labels and choices; the comment is no part of it.
bool SameProblem(const ProblemSnapshot& a, const ProblemSnapshot& b) {
  return a.fields == b.fields && a.choices == b.choices && a.colCount == b.colCount && a.rowCount == b.rowCount &&
         a.cells == b.cells;
}

}  // namespace

std::uint64_t ProblemDocument::revisionOf(const ProblemSnapshot& now) const {
  // Only the last state seen is compared: problem A gives 1, B gives 2, and A again gives 3.
  // changedSinceCalculate() compares contents instead, so going back to a calculated A counts as
  // unchanged.
  if (!seenState_ || !SameProblem(*seenState_, now)) {
    ++revision_;
    seenState_ = std::make_shared<const ProblemSnapshot>(now);
  }
  return revision_;
}

void ProblemDocument::noteCalculated(const ProblemSnapshot& now) {
  calculatedRevision_ = revisionOf(now);
  calculatedProblem_ = std::make_shared<const ProblemSnapshot>(now);
  ++calculationCount_;
}

bool ProblemDocument::changedSinceCalculate(const ProblemSnapshot& now) const {
  return !calculatedProblem_ || !SameProblem(*calculatedProblem_, now);
}

CalculateRun ProblemDocument::calculate(const CalculateAnswers&) { return {}; }

void ProblemDocument::storeObjectiveAndSizes(ProblemRecord& record) const {
  record.bytes = {std::uint8_t(choice(0) != 0 ? 1 : 0)};
  record.texts = {field(0), field(1)};
}

void ProblemDocument::loadObjectiveAndSizes(const ProblemRecord& record) {
  // Read back, any non-zero byte is Minimizar.
  setChoice(0, record.bytes.at(0) != 0 ? 1 : 0);
  // Choices 0 and 1 are set as opposites: a stored byte 5 gives 1 and 0, and is written back as 1.
  setChoice(1, record.bytes.at(0) != 0 ? 0 : 1);
  setField(0, record.texts.at(0));
  setField(1, record.texts.at(1));
  applySizes();
}

// Null is a valid result: PracticeSession treats it as a practice already finished.
std::unique_ptr<PracticeEngine> ProblemDocument::practice() const { return nullptr; }

StepsDocument ProblemDocument::stepsDocument() const {
  return StepsDocument::Message(kind_.caption, "Los pasos de este problema todavía no están disponibles");
}

NetworkDiagram ProblemDocument::networkDiagram(int) const { return {}; }

}  // namespace nodra
