/*
 * Stores the document and notifies, even when the text is the same.
 */
#include "ui/rich_view.h"

#include <utility>

namespace ui {

void RichView::setHtml(std::string html) {
  html_ = std::move(html);
  notifyChanged();
}

}  // namespace ui
