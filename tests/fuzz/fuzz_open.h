#pragma once
// Open, then Calculate, then Export, through a headless window of kind W: the input
// is the file Open reads. Every failure must end as a message box, never a crash.
#include "fuzz_window.h"

namespace nodra::fuzz {

template <class W>
int OpenCalculateExport(const std::uint8_t* data, std::size_t size) {
  SkipFsync();
  const std::string problem = ScratchFile("problema");
  const std::string report = ScratchFile("informe.txt");
  std::ofstream(problem, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));

  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  W& window = app.createForm<W>();
  desktop.fileAnswers = {problem};
  window.openItem.click();
  desktop.inputAnswers = {"1"};  // an origin, when the window asks for one
  window.calculateButton.click();
  desktop.fileAnswers = {report};
  window.exportTextItem.click();
  return 0;
}

}  // namespace nodra::fuzz
