#pragma once

#include <string>

namespace wulff {

// What each printed page is called (UTF-8): the name of its print job at the queue and the title
// of a PDF or SVG file that holds it.

// The net page, with the map diameter in cm as the window writes it: "ウルフネット 15.5 cm".
std::string net_page_title(double map_diameter_cm);

std::string calibration_page_title();

std::string stereogram_page_title();

}  // namespace wulff
