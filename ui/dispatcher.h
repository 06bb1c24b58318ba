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

// Runs `notify` once the outermost handler now running has ended (returned or
// thrown), at once when none runs: a backend gathers the many changes of one
// command into one notification. Such a function must not throw.
void AfterEvent(std::function<void()> notify);
// Runs now what waits for the end of the handler: a backend does so before it
// shows a dialog in the middle of a handler, so that the window behind the dialog
// shows the state the handler has reached.
void DeliverAfterEvent();

}  // namespace ui
