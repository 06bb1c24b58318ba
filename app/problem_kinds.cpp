/*
 * Keeps one list of pointers to the kinds' rows, built on first use, which the lookups scan from
 * the front. Lookups by file or command word return nullptr when nothing matches, since that is
 * user input; the lookup by id throws, since a missing row there is a program error. The list's
 * order is also the order of the names in messages.
 */
#include "app/problem_kinds.h"

#include <stdexcept>

#include "assignment/assignment_kind.h"
#include "distance/distance_kind.h"
#include "flow/flow_kind.h"
#include "transport/transport_kind.h"
#include "workspace/problem_file_opener.h"

namespace nodra {

const std::vector<const ProblemKind*>& ProblemKinds() {
  static const std::vector<const ProblemKind*> kinds{&FlowKind(), &AssignmentKind(), &TransportKind(), &DistanceKind()};
  return kinds;
}

const ProblemKind* KindOfFile(const std::string& path) {
  const std::string ext = ExtensionOf(path);
  for (const ProblemKind* kind : ProblemKinds())
    if (ext == kind->extension) return kind;
  return nullptr;
}

const ProblemKind* KindNamed(std::string_view commandName) {
  for (const ProblemKind* kind : ProblemKinds())
    if (commandName == kind->commandName) return kind;
  return nullptr;
}

const ProblemKind& KindOf(RandomProblemKind id) {
  for (const ProblemKind* kind : ProblemKinds())
    if (kind->id == id) return *kind;
  throw std::logic_error("a problem kind without its row");
}

std::string NamesOfKinds(const std::function<std::string(const ProblemKind&)>& name) {
  std::string names;
  const std::vector<const ProblemKind*>& all = ProblemKinds();
  for (std::size_t k = 0; k < all.size(); ++k) {
    // With four kinds, k = 1 and 2 add ", " and k = 3 adds " o "; a single name gets no separator.
    if (k > 0) names += k + 1 == all.size() ? " o " : ", ";
    names += name(*all[k]);
  }
  return names;
}

}  // namespace nodra
