#include "core/geometry/vector_primitives.h"

#include <cmath>

namespace wulff {

double d_sin(double X) { return std::sin(X * kPi / 180); }

double d_cos(double X) { return std::cos(X * kPi / 180); }

double zero_adj(double X) { return std::abs(X) < 0.00001 ? 0 : X; }

double DotPro(double x1, double y1, double z1, double x2, double y2, double z2) {
  return x1 * x2 + y1 * y2 + z1 * z2;
}

double CrossProX(double, double a2, double a3, double, double b2, double b3, double dv) {
  return (a2 * b3 - a3 * b2) / dv;
}

double CrossProY(double a1, double, double a3, double b1, double, double b3, double dv) {
  return (a3 * b1 - a1 * b3) / dv;
}

double CrossProZ(double a1, double a2, double, double b1, double b2, double, double dv) {
  return (a1 * b2 - a2 * b1) / dv;
}

double determinant(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                   double c2, double c3) {
  return a1 * b2 * c3 + a3 * b1 * c2 + a2 * b3 * c1 - a3 * b2 * c1 - a2 * b1 * c3 - a1 * b3 * c2;
}

}  // namespace wulff
