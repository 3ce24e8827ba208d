"""The Wulff net by matplotlib: the stereographic projection in equatorial aspect, 20 cm across,
thin green lines every 2 degrees and thick black lines every 10 degrees.
Writes net.pdf (the net centred on an A4 page) in the current folder or, given a resolution in
dpi as the argument, net.png (the net alone with a 2 mm margin)."""

import sys

import matplotlib

matplotlib.use("agg")

import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

CM = 1 / 2.54
RADIUS_CM = 10
MARGIN_CM = 0.2


def project(longitude, latitude):
    """Equatorial stereographic projection, degrees in, unit primitive circle out."""
    lam, phi = np.radians(longitude), np.radians(latitude)
    k = 1 / (1 + np.cos(phi) * np.cos(lam))
    return k * np.cos(phi) * np.sin(lam), k * np.sin(phi)


def draw(axes, step, **pen):
    sweep = np.linspace(-90, 90, 721)
    for angle in range(-90, 91, step):
        axes.plot(*project(np.full_like(sweep, angle), sweep), **pen)  # meridian
        axes.plot(*project(sweep, np.full_like(sweep, angle)), **pen)  # parallel


def net_figure(width_cm, height_cm):
    """A figure of that size with the net's axes centred on it."""
    figure = plt.figure(figsize=(width_cm * CM, height_cm * CM))
    axes = figure.add_axes([(width_cm / 2 - RADIUS_CM) / width_cm,
                            (height_cm / 2 - RADIUS_CM) / height_cm,
                            2 * RADIUS_CM / width_cm, 2 * RADIUS_CM / height_cm])
    axes.set_xlim(-1, 1)
    axes.set_ylim(-1, 1)
    axes.set_axis_off()
    draw(axes, 2, color=(0, 1, 0), linewidth=0.25)
    draw(axes, 10, color="black", linewidth=0.75)
    return figure


if __name__ == "__main__":
    if len(sys.argv) > 1:
        side = 2 * (RADIUS_CM + MARGIN_CM)
        net_figure(side, side).savefig("net.png", dpi=int(sys.argv[1]))
    else:
        net_figure(21, 29.7).savefig("net.pdf")
