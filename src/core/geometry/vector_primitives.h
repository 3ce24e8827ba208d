#pragma once

namespace wulff {

inline constexpr double kPi = 3.141592653589793;

// Sine and cosine of an angle in degrees.
double d_sin(double X);
double d_cos(double X);
// 0 when |X| < 0.00001, else X: snaps rounding noise such as cos 90 degrees to zero.
double zero_adj(double X);
double DotPro(double x1, double y1, double z1, double x2, double y2, double z2);
// Components of (a x b) / dv.
double CrossProX(double a1, double a2, double a3, double b1, double b2, double b3, double dv);
double CrossProY(double a1, double a2, double a3, double b1, double b2, double b3, double dv);
double CrossProZ(double a1, double a2, double a3, double b1, double b2, double b3, double dv);
// Determinant of the matrix with rows (a1 a2 a3), (b1 b2 b3), (c1 c2 c3).
double determinant(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                   double c2, double c3);

}  // namespace wulff
