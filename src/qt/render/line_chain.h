#pragma once

#include <QPointF>
#include <QPolygonF>
#include <utility>

#include "core/base/drawing_surface.h"

namespace wulff {

// Lines that join end to start, collected into one polyline so that a dash pattern runs on along
// the chain. The chain keeps the pen of its first line: its surface flushes it whenever the pen
// is set, so a pen comparison here would only cost time on every line.
class LineChain {
 public:
  // Adds the line from `from` to `to`. A line that does not start where the chain ends (as
  // QPointF compares, within Qt's fuzzy tolerance) begins a new chain in `pen`, after `flush`
  // has taken the chain so far, which may be empty.
  template <typename Flush>
  void add(QPointF from, QPointF to, const Pen& pen, Flush flush) {
    if (points_.isEmpty() || points_.back() != from) {
      flush();
      points_ << from;
      pen_ = pen;
    }
    points_ << to;
  }

  bool empty() const { return points_.isEmpty(); }
  const Pen& pen() const { return pen_; }
  // The chain's points, leaving it empty.
  QPolygonF take() { return std::exchange(points_, {}); }
  // Drops the chain but keeps its storage for the next one.
  void clear() { points_.clear(); }

 private:
  QPolygonF points_;  // none, or two and more
  Pen pen_;
};

}  // namespace wulff
