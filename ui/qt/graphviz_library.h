#pragma once
// Graphviz, loaded when the first diagram is laid out rather than when Nodra
// starts: most sessions draw no diagram, and its libraries cost start-up time
// and memory. The entries are Graphviz's own functions, called as usual.
#include <graphviz/gvc.h>

namespace ui::qt {

struct GraphvizLibrary {
  decltype(&::gvContext) gvContext;
  decltype(&::gvLayout) gvLayout;
  decltype(&::gvFreeLayout) gvFreeLayout;
  decltype(&::agseterr) agseterr;
  decltype(&::agopen) agopen;
  decltype(&::agclose) agclose;
  decltype(&::agattr) agattr;
  decltype(&::agset) agset;
  decltype(&::agsafeset) agsafeset;
  decltype(&::agnode) agnode;
  decltype(&::agsubnode) agsubnode;
  decltype(&::agsubg) agsubg;
  decltype(&::agedge) agedge;
  Agdesc_t* directed;
  Agdesc_t* undirected;
  // The one context of the program: its layout plugins are loaded once.
  GVC_t* context;
};

// Graphviz, loaded on the first call; nullptr when it cannot be loaded (the
// diagrams are then placed without it).
const GraphvizLibrary* Graphviz();

}  // namespace ui::qt
