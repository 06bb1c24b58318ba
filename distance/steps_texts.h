#pragma once
// Small pieces of text the distance steps share: amounts, signed changes, node
// sets and chains of nodes.
#include <string>
#include <vector>

#include "workspace/real6.h"

namespace nodra::distance::steps {

inline constexpr const char* kArrow = " → ";

// As the report writes amounts.
std::string Amount(Extended value);
// "+3", "-1", "+0".
std::string Signed(Extended value);
// "{A, B, D}" for the given nodes.
std::string NodeSet(const std::vector<std::string>& names, const std::vector<int>& nodes);
// "A → B → C"; a node reached by a forbidden link is marked "** " as the report marks it.
std::string Chain(const std::vector<std::string>& names, const std::vector<int>& nodes,
                  const std::vector<bool>& reachedByForbidden = {});

}  // namespace nodra::distance::steps
