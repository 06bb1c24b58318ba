#pragma once
// A read-only view of one rich-text document (an HTML fragment: headings,
// paragraphs and tables with coloured cells). The backend lays the document out
// when it is set and shown; the user can select text in it and copy it. A link
// of the document (<a href="...">) clicked raises OnLinkClick with its address.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class RichView : public Control {
 public:
  using Control::Control;

  const std::string& html() const { return html_; }
  // Shows a new document from its top.
  void setHtml(std::string html);

  // A link of the document clicked (the backend or a test calls it).
  void clickLink(const std::string& href);
  std::function<void(const std::string& href)> onLinkClick;

 private:
  std::string html_;
};

}  // namespace ui
