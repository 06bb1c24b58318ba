/*
 * Walks fixed lists of roles and adds one entry for each role in use, so the legend keeps its
 * order whatever the order of the arcs and nodes in the diagram. Arc entries depend on which arcs
 * are drawn, node entries on the nodes alone. Each role's text comes from the diagram's own
 * meanings when they name the role, and from GeneralMeaning otherwise.
 */
#include "ui/diagram_legend.h"

namespace ui {

namespace {

// DiagramLegend looks only for the roles listed here, so a role added to the enum needs a place in
// this list to be explained.
constexpr ArcRole kArcOrder[] = {ArcRole::OnPath,    ArcRole::LoopPlus, ArcRole::LoopMinus,
                                 ArcRole::Labelling, ArcRole::Solution, ArcRole::Saturated,
                                 ArcRole::Cut,       ArcRole::Normal,   ArcRole::Faint};
// NodeRole::Normal is absent, so plain nodes get no entry.
constexpr NodeRole kNodeOrder[] = {NodeRole::Source, NodeRole::Sink,     NodeRole::InCut,
                                   NodeRole::InTree, NodeRole::Labelled, NodeRole::Dummy};

}  // namespace

std::string GeneralMeaning(ArcRole role) {
  switch (role) {
    case ArcRole::Normal: return "arco, con su costo o capacidad";
    case ArcRole::Faint: return "no lleva nada en la solución";
    case ArcRole::Solution: return "forma parte de la solución";
    case ArcRole::Saturated: return "arco saturado: el flujo llena su capacidad";
    case ArcRole::Cut: return "arco del corte mínimo";
    case ArcRole::OnPath: return "camino de este paso";
    case ArcRole::LoopPlus: return "+ del ciclo: la ruta recibe la cantidad";
    case ArcRole::LoopMinus: return "− del ciclo: la ruta cede la cantidad";
    case ArcRole::Labelling: return "arco por el que un nodo recibió su etiqueta";
  }
  return {};
}

std::string GeneralMeaning(NodeRole role) {
  switch (role) {
    case NodeRole::Normal: return "nodo";
    case NodeRole::Source: return "origen";
    case NodeRole::Sink: return "destino";
    case NodeRole::InCut: return "lado S del corte mínimo";
    case NodeRole::InTree: return "ya en el árbol o el recorrido";
    case NodeRole::Labelled: return "nodo etiquetado en este paso";
    case NodeRole::Dummy: return "ficticio: equilibra la oferta y la demanda";
  }
  return {};
}

std::vector<LegendEntry> DiagramLegend(const NetworkDiagram& d, const std::vector<bool>& drawn) {
  std::vector<LegendEntry> entries;
  // The first pair for the role wins; a later duplicate is ignored.
  auto arcMeaning = [&](ArcRole role) {
    for (const auto& [r, text] : d.arcMeanings)
      if (r == role) return text;
    return GeneralMeaning(role);
  };
  auto nodeMeaning = [&](NodeRole role) {
    for (const auto& [r, text] : d.nodeMeanings)
      if (r == role) return text;
    return GeneralMeaning(role);
  };
  bool forbidden = false, anyDirected = false;
  // Arcs past the end of `drawn` count as not drawn, which keeps the index in range.
  for (std::size_t k = 0; k < d.arcs.size(); ++k)
    if (k < drawn.size() && drawn[k]) {
      forbidden = forbidden || d.arcs[k].forbidden;
      // One directed arc among those drawn gives every arc entry its arrowhead.
      anyDirected = anyDirected || d.arcs[k].directed;
    }
  for (ArcRole role : kArcOrder) {
    // Forbidden arcs are passed over: if the only Solution arc drawn is forbidden, the legend gets
    // the forbidden entry below and none for Solution.
    for (std::size_t k = 0; k < d.arcs.size(); ++k)
      if (k < drawn.size() && drawn[k] && d.arcs[k].role == role && !d.arcs[k].forbidden) {
        LegendEntry e;
        e.arcRole = role;
        e.directed = anyDirected;
        e.text = arcMeaning(role);
        entries.push_back(std::move(e));
        break;
      }
  }
  if (forbidden) {
    LegendEntry e;
    e.forbidden = true;
    e.arcRole = ArcRole::Solution;
    e.directed = anyDirected;
    e.text = "prohibido (x): la solución tuvo que usarlo";
    entries.push_back(std::move(e));
  }
  for (NodeRole role : kNodeOrder)
    for (const DiagramNode& n : d.nodes)
      if (n.role == role) {
        LegendEntry e;
        e.kind = LegendEntry::Kind::Node;
        e.nodeRole = role;
        e.text = nodeMeaning(role);
        entries.push_back(std::move(e));
        break;
      }
  return entries;
}

}  // namespace ui
