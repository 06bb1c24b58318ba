#include "ui/memo.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

namespace {

const std::string kEmpty;

// Byte offsets of the characters of a UTF-8 text, plus its size at the end.
std::vector<std::size_t> CharStarts(const std::string& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

}  // namespace

std::vector<std::string> Memo::Wrap(const std::string& paragraph, int columns) {
  // A character takes at least one byte: a paragraph of no more bytes fits.
  if (columns <= 0 || paragraph.size() <= std::size_t(columns)) return {paragraph};
  std::vector<std::string> out;
  std::vector<std::size_t> starts = CharStarts(paragraph);
  std::size_t count = starts.size() - 1;
  if (columns <= 0 || count <= std::size_t(columns)) return {paragraph};
  std::size_t first = 0;  // character index where the current line starts
  while (count - first > std::size_t(columns)) {
    // Break after the last blank that still fits; blanks stay at the end of the
    // line they follow, as the platform's edit control does.
    std::size_t limit = first + std::size_t(columns);
    std::size_t cut = 0;
    for (std::size_t k = limit; k > first; --k)
      if (paragraph[starts[k - 1]] == ' ') {
        cut = k;
        break;
      }
    if (cut == 0) cut = limit;  // a word wider than the memo is broken where it overflows
    while (cut < count && paragraph[starts[cut]] == ' ') ++cut;
    out.push_back(paragraph.substr(starts[first], starts[cut] - starts[first]));
    first = cut;
  }
  out.push_back(paragraph.substr(starts[first]));
  return out;
}

std::vector<std::string> Memo::wrapped(std::vector<std::string> paragraphs) const {
  if (wrapColumns_ <= 0) return paragraphs;
  std::vector<std::string> out;
  out.reserve(paragraphs.size());
  for (auto& p : paragraphs) {
    if (p.size() <= std::size_t(wrapColumns_)) {  // fits: moved, not copied
      out.push_back(std::move(p));
      continue;
    }
    for (auto& l : Wrap(p, wrapColumns_)) out.push_back(std::move(l));
  }
  return out;
}

const std::string& Memo::line(std::size_t i) const { return i < lines_.size() ? lines_[i] : kEmpty; }

void Memo::setLine(std::size_t i, const std::string& text) {
  if (i >= lines_.size()) return;
  std::vector<std::string> parts = Wrap(text, wrapColumns_);
  lines_[i] = std::move(parts[0]);
  lines_.insert(lines_.begin() + std::ptrdiff_t(i) + 1, parts.begin() + 1, parts.end());
  notifyChanged();
}

void Memo::addLine(const std::string& text) {
  for (auto& l : Wrap(text, wrapColumns_)) lines_.push_back(std::move(l));
  notifyChanged();
}

void Memo::setLines(std::vector<std::string> lines) {
  lines_ = wrapped(std::move(lines));
  notifyChanged();
}

void Memo::clear() {
  lines_.clear();
  notifyChanged();
}

void Memo::setText(const std::string& text) {
  std::vector<std::string> paragraphs;
  if (!text.empty()) {
    std::size_t from = 0;
    for (;;) {
      std::size_t nl = text.find('\n', from);
      std::string p = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
      if (!p.empty() && p.back() == '\r') p.pop_back();
      paragraphs.push_back(std::move(p));
      if (nl == std::string::npos) break;
      from = nl + 1;
    }
  }
  lines_ = wrapped(std::move(paragraphs));
  notifyChanged();
  if (onChange) RaiseEvent(onChange);
}

std::string Memo::text() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) out += '\n';
    out += lines_[i];
  }
  return out;
}

void Memo::setWrapColumns(int columns) {
  wrapColumns_ = columns;
  lines_ = wrapped(std::move(lines_));
  notifyChanged();
}

void Memo::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  notifyChanged();
}
void Memo::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  notifyChanged();
}
void Memo::setVerticalScrollBar(bool on) {
  verticalScrollBar_ = on;
  notifyChanged();
}

void Memo::dblClick() {
  if (onDblClick) RaiseEvent(onDblClick);
}

}  // namespace ui
