/*
 * Lists the modes; RunNodra adds their options in this order.
 */
#include "app/cli_mode.h"

namespace nodra::cli {

std::vector<Mode> Modes() {
  return {WindowsMode(), StepsMode(), PracticeMode(), SolveMode(), GenerateMode(), DrawMode(), SheetMode()};
}

}  // namespace nodra::cli
