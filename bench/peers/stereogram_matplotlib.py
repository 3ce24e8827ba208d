"""A cubic crystal's stereogram by matplotlib, what `wulffnet --stereogram-figure --cell
1,1,1,90,90,90 --direction 0,0,1 --index 6 --label-index 2 --zones --net --diameter 20` draws:
the Wulff net under the zone circles, the primitive circle 20 cm across, the plane poles as dots
with an "(hkl)" label beside each whose indices lie within ±2 (here all), the centre ring and the
two legend lines.
Writes stereogram.pdf in the current folder or, given a resolution in dpi as the argument,
stereogram.png."""

import itertools
import math
import sys

import matplotlib.pyplot as plt
import numpy as np
from matplotlib.patches import Circle

from wulff_net_matplotlib import CM, MARGIN_CM, RADIUS_CM, draw

INDEX_RANGE = 6
# wulffnet's tables keep a normal no longer than this many times the shortest reciprocal axis;
# --index leaves that cut-off as it is.
LENGTH_CUT_OFF = 3
LABEL_INDEX = 2
LEGEND_CM = 1.0
LEGEND = ["単位胞　a = 1, b = 1, c = 1　α = 90°, β = 90°, γ = 90°",
          "中心 (001)　直径 20 cm　上半球　右端 (100)"]
# The ⟨100⟩ and ⟨110⟩ zone axes apart from [001], whose zone is the primitive circle: one of each
# pair ±[uvw], as both draw the same great circle.
ZONE_AXES = [(1, 0, 0), (0, 1, 0), (1, 1, 0), (1, -1, 0),
             (1, 0, 1), (-1, 0, 1), (0, 1, 1), (0, -1, 1)]


def plane_poles():
    """The poles wulffnet's tables hold for a cubic cell of edge 1 seen along [001]: indices
    within the range with no common divisor, the normal at most LENGTH_CUT_OFF long, on the upper
    hemisphere (l >= 0, both ends of a normal that lies on the primitive): 57 poles."""
    steps = range(-INDEX_RANGE, INDEX_RANGE + 1)
    return [(h, k, l) for h, k, l in itertools.product(steps, steps, range(INDEX_RANGE + 1))
            if math.gcd(h, k, l) == 1 and h * h + k * k + l * l <= LENGTH_CUT_OFF ** 2]


def projected(x, y, z):
    """Stereographic projection of a unit vector from the lower pole: +h right, +k up."""
    return x / (1 + z), y / (1 + z)


def label(pole):
    """(hkl) with an overbar over each negative index: a combining overline in plain text, since
    mathtext's \\bar would time its parser (some 0.5 s a figure here) rather than the drawing."""
    return "(" + "".join(f"{-i}\u0305" if i < 0 else str(i) for i in pole) + ")"


def zone_circle(axis):
    """The great circle normal to the axis, upper half: from one rim point through the top."""
    u = np.array(axis, float) / np.linalg.norm(axis)
    rim = np.cross(u, (0, 0, 1))
    rim /= np.linalg.norm(rim)
    top = np.cross(u, rim)
    if top[2] < 0:
        top = -top
    t = np.linspace(0, np.pi, 361)[:, None]
    points = np.cos(t) * rim + np.sin(t) * top
    return projected(points[:, 0], points[:, 1], points[:, 2])


def stereogram_figure():
    width = 2 * (RADIUS_CM + MARGIN_CM)
    height = width + LEGEND_CM
    figure = plt.figure(figsize=(width * CM, height * CM))
    axes = figure.add_axes([MARGIN_CM / width, (MARGIN_CM + LEGEND_CM) / height,
                            2 * RADIUS_CM / width, 2 * RADIUS_CM / height])
    axes.set_xlim(-1, 1)
    axes.set_ylim(-1, 1)
    axes.set_axis_off()
    draw(axes, 2, color=(0, 1, 0), linewidth=0.25)
    draw(axes, 10, color="black", linewidth=0.75)
    for axis in ZONE_AXES:
        axes.plot(*zone_circle(axis), color="black", linewidth=0.25)
    axes.add_patch(Circle((0, 0), 1, fill=False, linewidth=0.7))
    axes.add_patch(Circle((0, 0), 0.01, fill=False, linewidth=0.25))  # the centre ring, 1 mm
    poles = plane_poles()
    normals = np.array(poles, float)
    normals /= np.linalg.norm(normals, axis=1)[:, None]
    x, y = projected(normals[:, 0], normals[:, 1], normals[:, 2])
    axes.plot(x, y, "o", color="black", markersize=0.8 / 25.4 * 72)  # dots 0.8 mm across
    for pole, px, py in zip(poles, x, y):
        if max(abs(i) for i in pole) <= LABEL_INDEX:
            axes.text(px + 0.012, py, label(pole), fontsize=7, va="center")
    for row, line in enumerate(LEGEND):
        figure.text(0.5, (LEGEND_CM - 0.4 * (row + 1)) / height, line, fontsize=10,
                    family="IPAPGothic", ha="center")
    return figure


if __name__ == "__main__":
    if len(sys.argv) > 1:
        stereogram_figure().savefig("stereogram.png", dpi=int(sys.argv[1]))
    else:
        stereogram_figure().savefig("stereogram.pdf")
