/*
 * Stores the document and announces it, and hands a clicked address to the handler, if set.
 */
#include "ui/rich_view.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void RichView::setHtml(std::string html) {
  html_ = std::move(html);
  notifyChanged();
}

void RichView::clickLink(const std::string& href) {
  if (onLinkClick) RaiseEvent([this, href] { onLinkClick(href); });
}

}  // namespace ui
