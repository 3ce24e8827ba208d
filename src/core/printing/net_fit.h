#pragma once

#include <string>
#include <variant>
#include <vector>

namespace wulff {

struct StereoState;

// A rectangle on paper in twips from the printable area's top-left corner, y downwards.
struct SheetRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The net's outer circle as it lands on paper, in twips from the printable area's top-left
// corner; a calibrated page stretches it per axis.
struct NetOnSheet {
  double centre_x = 0;
  double centre_y = 0;
  double radius_x = 0;
  double radius_y = 0;
};

// What a page prints beside its net.
enum class PagePart { heading, picture };

struct TakenArea {
  PagePart part;
  SheetRect rect;
};

enum class SheetSide { top, bottom, left, right };

// One way the net does not fit: it runs off the printable area at a side, or reaches into a part
// of the page; by so many millimetres, rounded to a tenth.
struct FitProblem {
  std::variant<SheetSide, PagePart> where;
  double millimetres = 0;
  friend bool operator==(const FitProblem&, const FitProblem&) = default;
};

// The net of a page drawn from the state, where the calibration puts it on paper.
NetOnSheet net_on_sheet(const StereoState& state);

// Every way the net does not fit: the sides it runs off (top, bottom, left, right), then each
// part of the page it reaches into, by the most it reaches into any of that part's areas: the
// least it would have to move up, down or sideways to clear it. Less than would show as 0.1 mm
// is no problem.
std::vector<FitProblem> net_fit_problems(const NetOnSheet& net, const SheetRect& printable,
                                         const std::vector<TakenArea>& taken);

// Millimetres with one decimal, as the problems are told: "12.3".
std::string millimetre_text(double millimetres);

// The problem in one sentence of the window's Japanese.
std::string fit_problem_message(const FitProblem& problem);

}  // namespace wulff
