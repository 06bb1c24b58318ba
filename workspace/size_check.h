#pragma once
// The one check of a problem's size (nodes, origins, tasks, ...) that every window
// makes when a size field is left and at Calculate: a range, the message a refusal
// shows (caption "Error") and the text the field is reset to.
//
//   inline constexpr SizeRange kTaskRange{2, 50, "El número de tareas ...", "5"};
//   if (auto refusal = CheckSize(costos.colCount() - 1, kTaskRange)) refuseSize(ntareas, *refusal);
#include <optional>
#include <string>

namespace nodra {

struct SizeRange {
  long long min = 0;
  long long max = 0;
  const char* message = "";    // shown with caption "Error" when a size lies outside
  const char* resetText = "";  // the size field's text after a refusal
};

struct SizeRefusal {
  const SizeRange* range = nullptr;  // the range refused: it names the field
  std::string message;
  std::string resetText;
  bool operator==(const SizeRefusal&) const = default;
};

// Nothing when min <= size <= max; otherwise RefuseSize(range).
std::optional<SizeRefusal> CheckSize(long long size, const SizeRange& range);

// The refusal of a size outside `range`, or of a text that is no size at all.
SizeRefusal RefuseSize(const SizeRange& range);

// The message of every node-count refusal.
inline constexpr const char* kNodeCountMessage = "El número de nodos debe ser un número entre 2 y 50";

}  // namespace nodra
