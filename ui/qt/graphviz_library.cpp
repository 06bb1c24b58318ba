#include "ui/qt/graphviz_library.h"

#include <dlfcn.h>

namespace ui::qt {

namespace {

template <class Entry>
bool Find(void* library, const char* name, Entry& entry) {
  entry = reinterpret_cast<Entry>(dlsym(library, name));
  return entry != nullptr;
}

GraphvizLibrary* Load() {
  // The library of the headers Nodra was built with (its run-time name, from the
  // build); it brings cgraph, whose functions are found through it.
  void* library = dlopen(NODRA_GRAPHVIZ_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static GraphvizLibrary gv{};
  const bool found = Find(library, "gvContext", gv.gvContext) && Find(library, "gvLayout", gv.gvLayout) &&
                     Find(library, "gvFreeLayout", gv.gvFreeLayout) && Find(library, "agseterr", gv.agseterr) &&
                     Find(library, "agopen", gv.agopen) && Find(library, "agclose", gv.agclose) &&
                     Find(library, "agattr", gv.agattr) && Find(library, "agset", gv.agset) &&
                     Find(library, "agsafeset", gv.agsafeset) && Find(library, "agnode", gv.agnode) &&
                     Find(library, "agsubnode", gv.agsubnode) && Find(library, "agsubg", gv.agsubg) &&
                     Find(library, "agedge", gv.agedge) && Find(library, "Agdirected", gv.directed) &&
                     Find(library, "Agundirected", gv.undirected);
  if (!found) return nullptr;  // the library stays loaded: it is never unloaded anyway
  gv.agseterr(AGMAX);          // placement problems are ours to handle, not to print
  gv.context = gv.gvContext();
  return gv.context ? &gv : nullptr;
}

}  // namespace

const GraphvizLibrary* Graphviz() {
  static const GraphvizLibrary* library = Load();
  return library;
}

}  // namespace ui::qt
