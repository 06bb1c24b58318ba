#pragma once
// The methods whose steps a problem can show, the defined one first: the steps
// window offers them under "Método:" and `nodra --pasos --metodo NOMBRE` takes their
// names. The choice changes only the steps (and the diagram that follows them):
// Calculate, its results and exports keep the defined method.
//
//   std::vector<StepMethod> methods = window.stepMethods();   // {"prim", "Prim"}, {"kruskal", "Kruskal"}
//   window.setStepMethod("kruskal");
//   StepsDocument doc = window.stepsDocument();                // Kruskal's steps
#include <string>
#include <vector>

namespace nodra {

struct StepMethod {
  std::string name;     // the --metodo word
  std::string caption;  // as the steps window lists it
};

// `names`, joined by ", " for a message.
inline std::string MethodNameList(const std::vector<StepMethod>& methods) {
  std::string list;
  for (const StepMethod& m : methods) list += (list.empty() ? "" : ", ") + m.name;
  return list;
}

// The index of `name` among `methods`; 0 (the defined method) when it is not one.
inline int MethodIndex(const std::vector<StepMethod>& methods, const std::string& name) {
  for (std::size_t k = 0; k < methods.size(); ++k)
    if (methods[k].name == name) return int(k);
  return 0;
}

inline bool HasMethod(const std::vector<StepMethod>& methods, const std::string& name) {
  for (const StepMethod& m : methods)
    if (m.name == name) return true;
  return false;
}

}  // namespace nodra
