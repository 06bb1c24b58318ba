/*
 * Turns a network diagram into graphics items and keeps the arc texts readable as the view zooms.
 * A diagram enters by showDiagram, which either restyles the items it has or goes on to rebuild;
 * both then place the texts and set the bounds. drawing_ holds the geometry, drawn_ tells which
 * arcs show, and nodes_ and arcs_ run parallel to diagram_.nodes and diagram_.arcs, so one index
 * serves them all. Text items are not reused: showTexts deletes them and makes new ones after each
 * placing, then calls textsChanged.
 */
#include "ui/qt/diagram_scene.h"

#include <QGraphicsSimpleTextItem>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/diagram_visibility.h"
#include "ui/qt/diagram_items.h"
#include "ui/qt/diagram_layout.h"
#include "ui/qt/diagram_look.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {
constexpr double kMargin = 24;
constexpr double kTitleGap = 14;
// On screen an arc's text is drawn 12 pixels high times the zoom, kept within these.
constexpr double kSmallestTextZoom = 0.85, kLargestTextZoom = 1.5;
// Texts placed again when the scale moves by more than this share.
constexpr double kScaleStep = 0.04;
// Beyond so many arcs drawn, a drag places the texts again once the events settle.
constexpr int kArcsPlacedAtOnce = 400;

QPointF ToQPoint(ui::Point p) { return {p.x, p.y}; }
}  // namespace

double LabelScaleForZoom(double zoom) {
  if (zoom <= 0) return 1;
  return std::clamp(zoom, kSmallestTextZoom, kLargestTextZoom) / zoom;
}

DiagramScene::DiagramScene(QObject* parent) : QGraphicsScene(parent) {
  setBackgroundBrush(Qt::white);
  // Thousands of arcs change their look at every step: an index costs more than it saves.
  setItemIndexMethod(QGraphicsScene::NoIndex);
}

// Labels are not compared here: showDiagram tests them apart, because a changed label needs a new
// layout although the grid is the same.
bool DiagramScene::sameNodes(const NetworkDiagram& other) const {
  if (other.layout != diagram_.layout || other.nodes.size() != diagram_.nodes.size()) return false;
  for (std::size_t i = 0; i < other.nodes.size(); ++i)
    if (other.nodes[i].column != diagram_.nodes[i].column) return false;
  return true;
}

void DiagramScene::showDiagram(const NetworkDiagram& diagram) {
  const bool keep = !nodes_.empty() && sameNodes(diagram);
  // Nodes of the same place in the grid keep where the user last saw them; a
  // network that gained nodes keeps the old ones and places the new.
  std::vector<std::optional<ui::Point>> known(diagram.nodes.size());
  // Places are matched by index, not by label. Going from 5 nodes to 7 fills known[0] to known[4]
  // and leaves the last two empty for the layout to place. A bipartite diagram hands over no
  // places at all.
  if (diagram.layout == diagram_.layout && diagram.layout != DiagramLayout::Bipartite && !nodes_.empty())
    for (std::size_t i = 0; i < diagram.nodes.size() && i < nodes_.size(); ++i)
      known[i] = ui::Point{nodes_[i]->pos().x(), nodes_[i]->pos().y()};
  // The sizes are compared before std::equal, which reads as many elements of the second range as
  // the first one has. For the labels below, keep already implies equal node counts.
  const bool sameArcs = keep && diagram.arcs.size() == diagram_.arcs.size() &&
                        std::equal(diagram.arcs.begin(), diagram.arcs.end(), diagram_.arcs.begin(),
                                   [](const DiagramArc& a, const DiagramArc& b) {
                                     return a.from == b.from && a.to == b.to && a.directed == b.directed;
                                   });
  const bool sameLabels =
      keep && std::equal(diagram.nodes.begin(), diagram.nodes.end(), diagram_.nodes.begin(),
                         [](const DiagramNode& a, const DiagramNode& b) { return a.label == b.label; });
  if (sameArcs && sameLabels) {
    // Only texts and roles changed (a new step, a new amount): the same picture,
    // restyled in place, its texts placed again.
    diagram_ = diagram;
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->restyle(diagram_.nodes[i]);
    for (std::size_t k = 0; k < arcs_.size(); ++k) arcs_[k]->restyle(diagram_.arcs[k]);
    // drawn_ is worked out anew before placeTexts and updateBounds, which both read it: new roles
    // can change which arcs are drawn.
    drawn_ = ui::ArcsDrawn(diagram_, showAll_);
    for (std::size_t k = 0; k < arcs_.size(); ++k) arcs_[k]->setVisible(drawn_[k]);
    if (title_) title_->setText(ToQt(diagram_.title));
    placeTexts(drawing_.labelScale);
    updateBounds();
    return;
  }
  diagram_ = diagram;
  rebuild(known);
}

void DiagramScene::relayout() { rebuild({}); }

void DiagramScene::setShowAllArcs(bool show) {
  if (show == showAll_) return;
  showAll_ = show;
  // Before the first build there is nothing to restyle; the flag is kept and rebuild reads it.
  if (arcs_.empty()) return;
  drawn_ = ui::ArcsDrawn(diagram_, showAll_);
  for (std::size_t k = 0; k < arcs_.size(); ++k) arcs_[k]->setVisible(drawn_[k]);
  placeTexts(drawing_.labelScale);
  updateBounds();
}

void DiagramScene::setViewZoom(double zoom) {
  const double scale = LabelScaleForZoom(zoom);
  // Remembered even when the change is too small to place the texts again, since rebuild and
  // restoreViewTexts go by the view's scale.
  viewScale_ = scale;
  // The threshold is relative: with a label scale of 2, a move of up to 0.08 is ignored. This
  // spares a full placing of the texts at each small step of the zoom.
  if (std::abs(scale - drawing_.labelScale) <= kScaleStep * drawing_.labelScale) return;
  placeTexts(scale);
}

// At scale 0.5 the texts get max(1, 0.85 / 0.5) = 1.7, at scale 2 they get 1. viewScale_ is left
// alone, so that restoreViewTexts can go back to it.
void DiagramScene::placeTextsForScale(double scale) {
  // A picture on paper keeps one proportion between its texts and its nodes, unless
  // drawn so small that the texts would fall below their smallest size.
  placeTexts(scale > 0 ? std::max(1.0, kSmallestTextZoom / scale) : 1.0);
}

void DiagramScene::restoreViewTexts() {
  if (drawing_.labelScale != viewScale_) placeTexts(viewScale_);
}

void DiagramScene::rebuild(const std::vector<std::optional<ui::Point>>& known) {
  // While this is set nodeMoved returns at once, so a node item that reports its first setPos
  // cannot reach the half-filled vectors.
  building_ = true;
  hoverLabel_ = nullptr;
  labels_.clear();
  // clear() deletes the items of the scene, so the pointers held here are dropped around it
  // without a delete of their own.
  clear();
  nodes_.clear();
  arcs_.clear();
  title_ = nullptr;
  const ui::MeasureText measure = DiagramTextMeasure();
  drawn_ = ui::ArcsDrawn(diagram_, showAll_);
  // The layout spreads the picture for the texts of every arc in a small network
  // (any step or the switch may show them all), for those drawn at first in a large one.
  const std::vector<bool> spreadFor = ui::ArcsDrawn(diagram_, !ui::IsLargeDiagram(diagram_));
  drawing_ = ui::LayOutDiagram(diagram_, measure, spreadFor, GraphvizFreePlacer(), known);
  // The layout placed the texts for the arcs in spreadFor; when other arcs are drawn, the texts
  // are placed again for those, with the nodes where they are.
  if (spreadFor != drawn_) ui::PlaceArcTexts(diagram_, drawing_, measure, drawn_, 1);
  const QSizeF nodeSize(drawing_.nodeSize.width, drawing_.nodeSize.height);
  for (std::size_t i = 0; i < diagram_.nodes.size(); ++i) {
    auto* item =
        new DiagramNodeItem(*this, int(i), diagram_.nodes[i], drawing_.shownLabels[i], nodeSize, drawing_.boxes);
    item->setPos(ToQPoint(drawing_.centres[i]));
    addItem(item);
    nodes_.push_back(item);
  }
  // Hidden arcs get an item too, which keeps arcs_[k] in step with diagram_.arcs[k] and lets
  // setShowAllArcs switch them without a rebuild.
  for (std::size_t k = 0; k < diagram_.arcs.size(); ++k) {
    auto* item = new DiagramArcItem(*this, int(k), diagram_.arcs[k]);
    item->setCurve(drawing_.curves[k]);
    item->setVisible(drawn_[k]);
    addItem(item);
    arcs_.push_back(item);
  }
  title_ = addSimpleText(ToQt(diagram_.title), DiagramTitleFont());
  title_->setZValue(4);
  building_ = false;
  // The bounds come before the texts: updateBounds puts the title in place and may fill
  // drawing_.reserved, which then calls for another placing. Otherwise the texts placed above at
  // scale 1 are shown as they are.
  updateBounds();
  if (showAll_ || viewScale_ != 1 || !drawing_.reserved.empty())
    placeTexts(viewScale_);
  else
    showTexts();
}

void DiagramScene::placeTexts(double scale) {
  // Clearing the flag turns a placing still queued by nodeMoved into a no-op.
  textsPending_ = false;
  ui::PlaceArcTexts(diagram_, drawing_, DiagramTextMeasure(), drawn_, scale);
  showTexts();
}

void DiagramScene::showTexts() {
  if (hoverLabel_) {
    // removeItem gives the item back to the caller, so it must be deleted here.
    removeItem(hoverLabel_);
    delete hoverLabel_;
    hoverLabel_ = nullptr;
  }
  for (DiagramLabelItem* item : labels_) {
    removeItem(item);
    delete item;
  }
  labels_.clear();
  for (DiagramNodeItem* node : nodes_) node->setTextScale(drawing_.nodeTextScale, drawing_.labelScale);
  for (std::size_t k = 0; k < diagram_.arcs.size() && k < drawing_.labels.size(); ++k) {
    const ui::LabelPlace& place = drawing_.labels[k];
    if (!drawn_[k] || !place.placed) continue;
    auto* item = new DiagramLabelItem(diagram_.arcs[k], place, drawing_.labelScale);
    addItem(item);
    labels_.push_back(item);
  }
  // Called last, when labels_ is complete. The callback may come back here through a new fit and
  // setViewZoom, so nothing may follow that relies on the old labels.
  if (textsChanged) textsChanged();
}

void DiagramScene::updateBounds() {
  QRectF items;
  const ui::Box b = drawing_.bounds(drawn_);
  if (!b.empty()) items = QRectF(b.left, b.top, b.width, b.height);
  if (title_) {
    const QRectF t = title_->boundingRect();
    if (diagram_.layout == DiagramLayout::Circular && diagram_.nodes.size() >= 5) {
      // A tour's length stands inside its circle.
      QPointF centre;
      // The title is centred on the mean of the node centres, and its rectangle is recorded as
      // reserved. With fewer than five nodes, or another layout, it goes above the left edge of
      // the picture instead.
      for (const ui::Point& c : drawing_.centres) centre += QPointF(c.x, c.y);
      centre /= double(drawing_.centres.size());
      title_->setPos(centre - QPointF(t.width() / 2, t.height() / 2));
      const QRectF r = title_->sceneBoundingRect();
      drawing_.reserved = {ui::Box{r.left(), r.top(), r.width(), r.height()}};
    } else {
      title_->setPos(items.left(), items.top() - t.height() - kTitleGap);
      drawing_.reserved.clear();
    }
    items = items.united(title_->sceneBoundingRect());
  }
  bounds_ = items.adjusted(-kMargin, -kMargin, kMargin, kMargin);
  setSceneRect(bounds_);
}

// at() throws for an index out of range; a negative one becomes a huge unsigned value and throws
// as well.
QPointF DiagramScene::nodeCentre(int i) const { return nodes_.at(std::size_t(i))->pos(); }

void DiagramScene::moveNode(int i, QPointF centre) { nodes_.at(std::size_t(i))->setPos(centre); }

int DiagramScene::visibleArcCount() const {
  return int(std::count_if(arcs_.begin(), arcs_.end(), [](const DiagramArcItem* a) { return a->isVisible(); }));
}

int DiagramScene::hiddenTextCount() const { return drawing_.textsLeftOut(diagram_, drawn_); }

QRectF DiagramScene::pictureRect() const { return bounds_; }

std::vector<ui::LegendEntry> DiagramScene::legend() const { return ui::DiagramLegend(diagram_, drawn_); }

std::vector<std::pair<std::string, std::string>> DiagramScene::shortenedLabels() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i < diagram_.nodes.size() && i < drawing_.shownLabels.size(); ++i)
    if (drawing_.shownLabels[i] != diagram_.nodes[i].label)
      out.push_back({drawing_.shownLabels[i], diagram_.nodes[i].label});
  return out;
}

void DiagramScene::nodeMoved(int index) {
  if (building_ || index < 0 || std::size_t(index) >= nodes_.size()) return;
  const QPointF p = nodes_[std::size_t(index)]->pos();
  // The drawing is updated first, because the curves handed to the arc items below are read from
  // it.
  ui::MoveDiagramNode(diagram_, drawing_, index, {p.x(), p.y()});
  for (std::size_t k = 0; k < diagram_.arcs.size(); ++k)
    if (diagram_.arcs[k].from == index || diagram_.arcs[k].to == index) arcs_[k]->setCurve(drawing_.curves[k]);
  if (visibleArcCount() <= kArcsPlacedAtOnce) {
    placeTexts(drawing_.labelScale);
  } else if (!textsPending_) {
    textsPending_ = true;
    // A zero timer fires when control is back in the event loop, so many moves in a row share one
    // placing. With the scene as context the call is dropped if the scene is destroyed first.
    QTimer::singleShot(0, this, [this] {
      if (textsPending_) placeTexts(drawing_.labelScale);
    });
  }
  updateBounds();
}

void DiagramScene::arcHovered(int arc, QPointF at) {
  if (hoverLabel_) {
    removeItem(hoverLabel_);
    delete hoverLabel_;
    hoverLabel_ = nullptr;
  }
  // An index outside the arcs, such as -1, just takes the hover text away.
  if (arc < 0 || std::size_t(arc) >= diagram_.arcs.size()) return;
  const DiagramArc& a = diagram_.arcs[std::size_t(arc)];
  const std::string caption = ui::ArcCaption(a);
  if (caption.empty()) return;
  ui::LabelPlace place;
  if (std::size_t(arc) < drawing_.labels.size() && drawing_.labels[std::size_t(arc)].placed) {
    place = drawing_.labels[std::size_t(arc)];
  } else {
    // A text without a place shows beside the mouse, over everything.
    const ui::Size t = DiagramTextMeasure()(caption);
    const double s = drawing_.labelScale;
    const ui::Size size{(t.width + ui::kLabelPadX) * s, (t.height + ui::kLabelPadY) * s};
    place.placed = true;
    place.box = ui::Box::Around({at.x(), at.y() - size.height}, size);
    place.anchor = {at.x(), at.y()};
  }
  hoverLabel_ = new DiagramLabelItem(a, place, drawing_.labelScale, true);
  addItem(hoverLabel_);
}

}  // namespace ui::qt
