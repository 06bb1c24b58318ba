#pragma once
// A read-only view of one rich-text document (an HTML fragment: headings,
// paragraphs and tables with coloured cells). The backend lays the document out
// when it is set and shown; the user can select text in it and copy it.
#include <string>

#include "ui/control.h"

namespace ui {

class RichView : public Control {
 public:
  using Control::Control;

  const std::string& html() const { return html_; }
  // Shows a new document from its top.
  void setHtml(std::string html);

 private:
  std::string html_;
};

}  // namespace ui
