/*
 * Raises onTimer through RaiseEvent; a disabled timer or an empty handler does nothing.
 */
#include "ui/timer.h"

#include "ui/dispatcher.h"

namespace ui {

void Timer::fire() {
  if (enabled && onTimer) RaiseEvent(onTimer);
}

}  // namespace ui
