#pragma once

class QLineEdit;

namespace wulff {

class Spinner;
struct StereoState;

// What a net-style box shows: a number, or a colour or line-type name.
enum class StyleBoxShows { kNumber, kName };

// One of the window's eight net-style spinners, with the box that shows its setting and the state
// it steps.
struct NetStyleSpinner {
  Spinner* spinner;
  int number;  // the spinner's number, as step_net_style knows it
  QLineEdit* box;
  StyleBoxShows shows;
  int StereoState::*last_position;  // where the spinner was at its last change
  int StereoState::*setting;
  int start;  // the setting at start-up
};

}  // namespace wulff
