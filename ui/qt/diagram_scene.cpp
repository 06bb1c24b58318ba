/*
 * Holds the diagram on show and its items, where nodes_[i] and arcs_[k] stand for node i and arc k
 * of diagram_. showDiagram compares the new diagram with the old one, then restyles the items,
 * rebuilds them around the kept positions, or rebuilds with a fresh layout. rebuild gets a
 * placement and creates nodes, then arcs, then the title. Later moves return through nodeMoved,
 * which lays the touching arcs again.
 */
#include "ui/qt/diagram_scene.h"

#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <algorithm>
#include <map>
#include <utility>

#include "ui/qt/diagram_items.h"
#include "ui/qt/diagram_layout.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {
constexpr double kPairBend = 16;  // how far the two arcs of a pair i -> j, j -> i bow apart
constexpr double kMargin = 24;
}  // namespace

DiagramScene::DiagramScene(QObject* parent) : QGraphicsScene(parent) {
  setBackgroundBrush(Qt::white);
  // Thousands of arcs change their look at every step: an index costs more than it saves.
  setItemIndexMethod(QGraphicsScene::NoIndex);
}

// Labels are left out on purpose of this test: showDiagram compares them apart, since a new label
// changes a node's size but not its place.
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
  std::vector<std::optional<QPointF>> known(diagram.nodes.size());
  bool anyKnown = false;
  // Nodes are matched by index. Going from 5 nodes to 7 keeps the first 5 and leaves two places
  // unknown. Bipartite diagrams record none and return to their grid on a rebuild.
  if (diagram.layout == diagram_.layout && diagram.layout != DiagramLayout::Bipartite)
    for (std::size_t i = 0; i < diagram.nodes.size() && i < nodes_.size(); ++i) {
      known[i] = nodes_[i]->pos();
      anyKnown = true;
    }
  // Arcs are compared in order, because arcs_[k] is restyled from arc k; the same arcs in another
  // order cause a rebuild. All comparisons must precede the assignment to diagram_.
  const bool sameArcs = keep && diagram.arcs.size() == diagram_.arcs.size() &&
                        std::equal(diagram.arcs.begin(), diagram.arcs.end(), diagram_.arcs.begin(),
                                   [](const DiagramArc& a, const DiagramArc& b) { return a.from == b.from && a.to == b.to; });
  const bool sameLabels = keep && std::equal(diagram.nodes.begin(), diagram.nodes.end(), diagram_.nodes.begin(),
                                             [](const DiagramNode& a, const DiagramNode& b) { return a.label == b.label; });
  if (sameArcs && sameLabels) {
    // Only texts and roles changed (a new step, a new amount): the same picture,
    // restyled in place.
    diagram_ = diagram;
    for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->restyle(diagram_.nodes[i]);
    for (std::size_t k = 0; k < arcs_.size(); ++k) arcs_[k]->restyle(diagram_.arcs[k]);
    // An arc may have become Faint or stopped being so, hence visibility is worked out again from
    // the new roles.
    setShowFaint(showFaint_);
    if (title_) title_->setText(ToQt(diagram_.title));
    return;
  }
  diagram_ = diagram;
  rebuild(known, !anyKnown);
}

// Discards the places the user dragged nodes to.
void DiagramScene::relayout() { rebuild({}, true); }

void DiagramScene::setShowFaint(bool show) {
  showFaint_ = show;
  for (std::size_t k = 0; k < arcs_.size(); ++k) arcs_[k]->setVisible(show || diagram_.arcs[k].role != ArcRole::Faint);
}

void DiagramScene::rebuild(const std::vector<std::optional<QPointF>>& known, bool freshLayout) {
  // clear() deletes the items, so the pointers kept here dangle until the next three lines drop
  // them.
  clear();
  nodes_.clear();
  arcs_.clear();
  title_ = nullptr;
  std::vector<QSizeF> sizes;
  for (const DiagramNode& node : diagram_.nodes) sizes.push_back(DiagramNodeSize(node, diagram_.layout));
  const DiagramPlacement placement =
      freshLayout ? PlaceDiagram(diagram_, sizes) : PlaceDiagramKeeping(diagram_, sizes, known);
  for (std::size_t i = 0; i < diagram_.nodes.size(); ++i) {
    auto* item = new DiagramNodeItem(*this, int(i), diagram_.nodes[i], diagram_.layout);
    // setPos already reports to nodeMoved, which finds arcs_ empty at this point and does nothing.
    item->setPos(i < placement.centres.size() ? placement.centres[i] : QPointF());
    addItem(item);
    nodes_.push_back(item);
  }
  std::map<std::pair<int, int>, int> drawn;
  for (const DiagramArc& arc : diagram_.arcs) ++drawn[{arc.from, arc.to}];
  for (std::size_t k = 0; k < diagram_.arcs.size(); ++k) {
    const DiagramArc& arc = diagram_.arcs[k];
    const bool valid = arc.from >= 0 && arc.to >= 0 && arc.from < int(nodes_.size()) && arc.to < int(nodes_.size());
    // Only directed arcs with a counterpart bow. Both get the same bend, and their opposite
    // directions send them to opposite sides. An arc with a route ignores the bend until one of
    // its nodes moves.
    const bool paired = arc.directed && drawn.count({arc.to, arc.from});
    auto* item = new DiagramArcItem(arc, paired ? kPairBend : 0);
    if (valid && arc.from != arc.to)
      item->place(*nodes_[std::size_t(arc.from)], *nodes_[std::size_t(arc.to)],
                  k < placement.routes.size() ? placement.routes[k] : std::vector<QPointF>{});
    else
      item->setVisible(false);
    addItem(item);
    // Stored whether or not the arc was placed, so that indices keep matching diagram_.arcs.
    arcs_.push_back(item);
  }
  setShowFaint(showFaint_);
  {
    title_ = addSimpleText(ToQt(diagram_.title), [] {
      QFont f = DiagramFont();
      f.setPointSizeF(11);
      f.setBold(true);
      return f;
    }());
    QRectF items;
    for (DiagramNodeItem* n : nodes_) items = items.united(n->sceneBoundingRect());
    title_->setPos(items.left(), items.top() - title_->boundingRect().height() - 14);
  }
  // Comes last because the rectangle is measured from all the items, title included.
  setSceneRect(pictureRect());
}

QPointF DiagramScene::nodeCentre(int i) const { return nodes_.at(std::size_t(i))->pos(); }

// setPos triggers the same notification as dragging, so arcs follow. An index out of range,
// negative ones included, throws from at().
void DiagramScene::moveNode(int i, QPointF centre) { nodes_.at(std::size_t(i))->setPos(centre); }

int DiagramScene::visibleArcCount() const {
  return int(std::count_if(arcs_.begin(), arcs_.end(), [](const DiagramArcItem* a) { return a->isVisible(); }));
}

QRectF DiagramScene::pictureRect() const {
  // Computed anew at each call, so an export includes nodes dragged beyond the original area.
  return itemsBoundingRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

void DiagramScene::nodeMoved(int index) {
  for (std::size_t k = 0; k < arcs_.size() && k < diagram_.arcs.size(); ++k) {
    const DiagramArc& arc = diagram_.arcs[k];
    if (arc.from != index && arc.to != index) continue;
    if (arc.from == arc.to || arc.from >= int(nodes_.size()) || arc.to >= int(nodes_.size())) continue;
    // The empty route drops Graphviz's curve, which ended at the old place; from now on the arc is
    // straight, or bent if paired.
    arcs_[k]->place(*nodes_[std::size_t(arc.from)], *nodes_[std::size_t(arc.to)], {});
  }
}

}  // namespace ui::qt
