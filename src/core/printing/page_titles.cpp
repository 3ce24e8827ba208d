#include "core/printing/page_titles.h"

#include "core/base/number_text.h"

namespace wulff {

std::string net_page_title(double map_diameter_cm) {
  return "ウルフネット " + plain_decimal_text(map_diameter_cm) + " cm";
}

std::string calibration_page_title() { return "校正ページ"; }

std::string stereogram_page_title() { return "ステレオ投影図"; }

}  // namespace wulff
