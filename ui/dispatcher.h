#pragma once
// Every event handler runs through RaiseEvent. At the outermost level a run-time
// error (any std::runtime_error) ends the handler and is shown in the standard
// error box; the window keeps the state it reached. Events raised from inside a
// handler (a field whose text a handler sets) run directly, so an error there
// ends the whole command, once.
#include <functional>

namespace ui {

void RaiseEvent(const std::function<void()>& handler);

// True while an event handler runs.
bool InEvent();

}  // namespace ui
