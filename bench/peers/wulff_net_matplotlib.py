"""The Wulff net by matplotlib: the stereographic projection in equatorial aspect, 20 cm across
on an A4 page, thin green lines every 2 degrees and thick black lines every 10 degrees.
Writes net.pdf in the current folder."""

import matplotlib

matplotlib.use("pdf")

import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

CM = 1 / 2.54
RADIUS_CM = 10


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


figure = plt.figure(figsize=(21 * CM, 29.7 * CM))
axes = figure.add_axes([(10.5 - RADIUS_CM) / 21, (14.85 - RADIUS_CM) / 29.7,
                        2 * RADIUS_CM / 21, 2 * RADIUS_CM / 29.7])
axes.set_xlim(-1, 1)
axes.set_ylim(-1, 1)
axes.set_axis_off()
draw(axes, 2, color=(0, 1, 0), linewidth=0.25)
draw(axes, 10, color="black", linewidth=0.75)
figure.savefig("net.pdf")
