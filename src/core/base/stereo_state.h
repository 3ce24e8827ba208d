#pragma once

#include <array>

#include "core/base/array_on_first_use.h"
#include "core/base/page_geometry.h"
#include "core/base/printer_defaults.h"

namespace wulff {

class DrawingSurface;
class StereogramPictureView;

// Which device the drawing procedures place their figures on.
enum class OutDevice { ds, pr };  // ds: the picture on the screen; pr: the printer page

inline constexpr int kTableSlots = 5001;  // indices 0..5000; at most 5000 entries are filled
inline constexpr int kTableLimit = 5000;
inline constexpr int kDrSelRows = 51;  // row 0: direction index, 1: nearest zone pole, 2..50: zone
inline constexpr int kDrSelEntries = 501;  // entries 0..500

template <typename T>
using Table = ArrayOnFirstUse<T, kTableSlots>;

// The whole state of the main window. Every procedure reads and writes it directly; the values
// below are the defaults set when the window loads. The pole and direction tables take their
// memory once a calculation first fills them.
struct StereoState {
  // Lattice (cubic, edge 1) and projection direction h k l.
  double at = 1, bt = 1, ct = 1;
  double alphat = 90, betat = 90, gammat = 90;  // degrees
  double ht = 1, kt = 0, lt = 0;

  // Working and saved direct basis a, b, c (x, y, z of each).
  double dir_xa = 0, dir_ya = 0, dir_za = 0, dir_xb = 0, dir_yb = 0, dir_zb = 0;
  double dir_xc = 0, dir_yc = 0, dir_zc = 0;
  double s_dir_xa = 0, s_dir_ya = 0, s_dir_za = 0, s_dir_xb = 0, s_dir_yb = 0, s_dir_zb = 0;
  double s_dir_xc = 0, s_dir_yc = 0, s_dir_zc = 0;
  // Working and saved reciprocal basis a*, b*, c* (no factor 2 pi: a* . a = 1).
  double reci_xa = 0, reci_ya = 0, reci_za = 0, reci_xb = 0, reci_yb = 0, reci_zb = 0;
  double reci_xc = 0, reci_yc = 0, reci_zc = 0;
  double s_reci_xa = 0, s_reci_ya = 0, s_reci_za = 0, s_reci_xb = 0, s_reci_yb = 0;
  double s_reci_zb = 0, s_reci_xc = 0, s_reci_yc = 0, s_reci_zc = 0;
  // Frame basis: the reciprocal basis as handed to the frame calculation.
  double xat = 0, yat = 0, zat = 0, xbt = 0, ybt = 0, zbt = 0, xct = 0, yct = 0, zct = 0;
  // Projection frame: unit view axis and the matrix whose rows are the view axes x, y, z.
  double SL1 = 0, SL2 = 0, SL3 = 0;
  double CS11 = 0, CS12 = 0, CS13 = 0, CS21 = 0, CS22 = 0, CS23 = 0, CS31 = 0, CS32 = 0, CS33 = 0;
  // a*, b*, c* and a, b, c in view coordinates (frame applied, then the in-plane turn).
  double xatt = 0, yatt = 0, zatt = 0, xbtt = 0, ybtt = 0, zbtt = 0, xctt = 0, yctt = 0, zctt = 0;
  double z_xatt = 0, z_yatt = 0, z_zatt = 0, z_xbtt = 0, z_ybtt = 0, z_zbtt = 0;
  double z_xctt = 0, z_yctt = 0, z_zctt = 0;
  // In-plane turn of the view.
  double Coss = 1, Sins = 0;
  // Last projection: stereogram units, primitive radius 100; prj_x is 0 after every success.
  double prj_x = 0, prj_y = 0, prj_z = 0;

  // Map, pointing and flags.
  double MapD = 20;  // map diameter in cm: 2 * MapD twips per unit on screen, 2.85 * MapD on paper
  int skr = 3;       // index range of the tables
  double skr1 = 3;   // length cut-off factor of the tables
  int LastVs1 = 0, LastVs2 = 0, LastVs3 = 0;
  int fincalc = 0;
  double pointedPx = 0, pointedPy = 0;  // stereogram units, X right, Y up
  int fMouseDown = 0;
  int fWulff = 0;

  // Plane-pole table.
  Table<double> pl_prj_z, pl_prj_y;
  Table<int> pl_h, pl_k, pl_l;
  Table<double> pl_gx, pl_gy, pl_gz;
  int pl_n = 0;
  // Direction table.
  Table<double> dr_prj_z, dr_prj_y;
  Table<int> dr_u, dr_v, dr_w;
  Table<double> dr_rx, dr_ry, dr_rz;
  int dr_n = 0;
  // Low-index directions: dr_sel[row][entry].
  ArrayOnFirstUse<std::array<int, kDrSelEntries>, kDrSelRows> dr_sel;
  int dr_sel_n = 0;
  std::array<int, 4> ijk_work{};

  // Surfaces, owned elsewhere: the picture and the window live as long as the window; the
  // printer only while a print command runs.
  DrawingSurface* PictureStereo = nullptr;
  DrawingSurface* Printer = nullptr;
  DrawingSurface* Window = nullptr;
  // Draws each calculated stereogram on PictureStereo in place of the engine's marks while set.
  StereogramPictureView* picture_view = nullptr;
  // Drawing target.
  DrawingSurface* OutObj = nullptr;
  OutDevice OutDev = OutDevice::ds;

  // Net styles: intervals in degrees, palette indices, widths in pixels, DrawStyle values.
  int ThickInterval = 10, ThinInterval = 2;
  int ThickWidth = 3, ThinWidth = 1;
  int ThickColor = 0, ThinColor = 10;
  int ThickStyle = 0, ThinStyle = 0;
  int LastVs4 = 0, LastVs5 = 0, LastVs6 = 0, LastVs7 = 0;
  int LastVs8 = 0, LastVs9 = 0, LastVs10 = 0, LastVs11 = 0;

  // Printer settings, twips; Limit_r is the device radius from which a circle is drawn as a
  // chain of lines.
  double Limit_r = kDefaultLimitR;
  double pr_cnt_x = kDefaultPrintCentreX, pr_cnt_y = kDefaultPrintCentreY;
  // How pages are drawn and laid on paper: as they always were until a calibration says otherwise.
  PageGeometry page_geometry;

  bool operator==(const StereoState&) const = default;
};

}  // namespace wulff
