/*
 * Tests LineChain, which gathers line segments into polylines drawn in one pen. chains_of replays
 * a list of steps through add, collecting each chain that the take callback hands back and one
 * last chain after the loop. Each case lists the chains, pens included, expected in that order.
 */
#include "qt/render/line_chain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace wulff {
namespace {

struct Step {
  QPointF from, to;
  Pen pen;
  bool cleared_before = false;  // the chain is dropped before this line
};

struct Chain {
  Pen pen;
  QPolygonF points;
  friend bool operator==(const Chain&, const Chain&) = default;
};

// GoogleTest calls PrintTo for failure messages, so a mismatched Chain shows its pen and points.
void PrintTo(const Chain& chain, std::ostream* out) {
  *out << "pen(" << chain.pen.color << "," << chain.pen.width << "," << chain.pen.style << ")";
  for (const QPointF& p : chain.points) *out << " (" << p.x() << "," << p.y() << ")";
}

// The chains the steps make, in the order they are taken: each time a line does not continue the
// chain, and the last one at the end.
std::vector<Chain> chains_of(const std::vector<Step>& steps) {
  LineChain chain;
  std::vector<Chain> taken;
  // Skipping empty chains means the call after the loop adds nothing when no steps were given.
  const auto take = [&] {
    if (!chain.empty()) taken.push_back({chain.pen(), chain.take()});
  };
  for (const Step& step : steps) {
    // Clearing drops the chain without taking it, so its points never reach taken.
    if (step.cleared_before) chain.clear();
    chain.add(step.from, step.to, step.pen, take);
  }
  take();
  return taken;
}

TEST(LineChain, ContinuesOnlyWhereTheChainEnds) {
  // The pens differ in their first and last fields, so each expected chain's pen shows which line
  // began it.
  const Pen solid{0, 1, 0};
  const Pen dashed{3, 1, 1};
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<Chain> chains;
  };
  // The tolerance cases follow qFuzzyCompare's rule |a - b| * 1e12 <= min(|a|, |b|): 1e-12 next to
  // 100 gives 1 <= 100 and continues, 1e-6 gives 1e6 and begins a chain.
  const std::vector<Case> cases{
      {"a single line", {{{0, 0}, {10, 0}, solid}}, {{solid, {{0, 0}, {10, 0}}}}},
      {"lines joined end to start",
       {{{0, 0}, {10, 0}, solid}, {{10, 0}, {10, 10}, solid}, {{10, 10}, {0, 0}, solid}},
       {{solid, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}}}},
      {"a gap begins a chain in the new line's pen",
       {{{0, 0}, {10, 0}, solid}, {{20, 0}, {30, 0}, dashed}},
       {{solid, {{0, 0}, {10, 0}}}, {dashed, {{20, 0}, {30, 0}}}}},
      {"a line from the chain's start begins a chain",
       {{{0, 0}, {10, 0}, solid}, {{0, 0}, {0, 10}, solid}},
       {{solid, {{0, 0}, {10, 0}}}, {solid, {{0, 0}, {0, 10}}}}},
      {"a start within Qt's fuzzy tolerance continues",
       {{{0, 0}, {100, 200}, solid}, {{100 + 1e-12, 200}, {0, 0}, solid}},
       {{solid, {{0, 0}, {100, 200}, {0, 0}}}}},
      {"a start just beyond the tolerance begins a chain",
       {{{0, 0}, {100, 200}, solid}, {{100 + 1e-6, 200}, {0, 0}, solid}},
       {{solid, {{0, 0}, {100, 200}}}, {solid, {{100 + 1e-6, 200}, {0, 0}}}}},
      {"a cleared chain is dropped",
       {{{0, 0}, {10, 0}, solid}, {{10, 0}, {20, 0}, dashed, true}},
       {{dashed, {{10, 0}, {20, 0}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chains_of(c.steps), c.chains);
  }
}

}  // namespace
}  // namespace wulff
