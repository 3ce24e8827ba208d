#!/usr/bin/python3
"""Random user input against the whole program under X, to find crashes and hangs.

Starts Xvfb (on a free display) with icewm, and the given wulffnet binary in a fresh working
folder with nothing on the clipboard; sends clicks weighted to the visible controls, wheel
turns, key presses, nasty texts in the diameter box, pastes, the printer settings frame with
OK, and print dialogs cancelled or accepted to a PDF file. It opens the stereogram panel (Ctrl+T
or the print button's menu) and works it: its controls by their mnemonics and by clicks, nasty
texts in its cell and index boxes, picks on the picture, Escape, and its print like the
window's. The program is started again whenever 終了 ends it. The first half of the time runs a
fixed seed, the second half a random one, which is printed.

Fails (exit status 1) on a sanitizer report, an end by a signal or with a failing status, a
window that answers no ping for 10 s, or a prset.dat that is not one complete settings line.
"""

import argparse
import math
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from desktop_session import (CALIBRATE_BUTTON, CAPTION, CRYSTAL_LIST_KEY, FRAME_CONTROLS,
                             FRAME_LEFT, FRAME_TOP, MAIN_CONTROLS, PANEL_CAPTION, PANEL_MNEMONICS,
                             PICTURE, PRINT_BUTTON, PRINTER_OK, QUIT_BUTTON, TWIPS_PER_PIXEL,
                             Desktop)

FIXED_SEED = 20261213
HANG_SECONDS = 10

SANITIZER_REPORT = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
    r"UndefinedBehaviorSanitizer|SUMMARY: \w+Sanitizer")
# One line: three numbers, each after a blank (or its minus sign), padded to 14-column zones.
PRSET_NUMBER = r"[ -]\d+(?:\.\d+)?(?:E[+-]\d+)? "
PRSET_LINE = re.compile(rf"({PRSET_NUMBER}) *({PRSET_NUMBER}) *({PRSET_NUMBER})\r\n")
PRSET_RANGES = (32767, 10000, 30000)

NASTY_TEXTS = [
    "", "１２．５", "２０", "－３", "７e1", "1" * 400, "1e400", "-1e400", "1e-400", "nan",
    "inf", "-0", "0", "25", "7.5", "  7.5x", "😀", "0x1F", ".", "-", "e5", "1,5", "\t3",
    "ｎａｎ", "1.7976931348623157e308",
]
KEYS = [
    "Return", "KP_Enter", "Tab", "ISO_Left_Tab", "Escape", "space", "BackSpace", "Delete",
    "Up", "Down", "Left", "Right", "Page_Up", "Page_Down", "Home", "End", "a", "z", "1", "0",
    "period", "minus", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "shift+Insert", "ctrl+z",
    "ctrl+shift+z", "alt+F4", "F1", "Menu", "shift+F10",
]
# What follows a mnemonic in the panel: steps of a list, a spin box or the direction boxes, a
# toggle, a menu entry taken, the next control.
PANEL_KEYS = [
    "Up", "Down", "Page_Up", "Page_Down", "Home", "End", "space", "Return", "Escape", "Tab",
    "ISO_Left_Tab", "1", "minus",
]
# The panel's mnemonics but its print's, whose dialog panel_print handles.
PANEL_KEYS_OF_CONTROLS = sorted(set(PANEL_MNEMONICS.values()) - {PANEL_MNEMONICS["印刷(P)"]} |
                                {CRYSTAL_LIST_KEY})
# The boxes of the panel that take text: the cell's constants and the direction's indices.
PANEL_TEXT_BOXES = [name for name in PANEL_MNEMONICS if name.startswith(("格子定数", "軸角", "投影方位"))]
# The stereogram on the picture: its centre in twips of the picture, and the primitive's radius
# at the diameter the program starts with (MapD 20: 2 MapD twips to each of 100 units).
STEREOGRAM_CENTRE = (4500, 4050)
PRIMITIVE_TWIPS = 4000



class Finding(Exception):
    pass


class NoWindow(Exception):
    """The window has no place on the screen just now (it is being replaced or hidden)."""


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


class Program:
    """One run of wulffnet in the working folder, with its sanitizer output in a log."""

    def __init__(self, binary, folder, desktop, run_number):
        self.desktop = desktop
        self.log_path = os.path.join(folder, f"run{run_number}.log")
        env = dict(desktop.env,
                   # See sanitize.sh for intercept_tls_get_addr=0.
                   ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1",
                   LSAN_OPTIONS=f"suppressions={ROOT}/scripts/lsan.supp:print_suppressions=0",
                   # No CUPS server: the print dialog offers the PDF file in the working folder.
                   CUPS_SERVER=os.path.join(folder, "no-cups.sock"),
                   QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        self.process = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(self.log_path, "w"))
        self.window = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and self.window is None:
            self.check_alive()
            self.window = self.find_window()
            time.sleep(0.3)
        if self.window is None:
            raise Finding("the window did not appear within 60 s")
        time.sleep(2)  # the splash

    def find_window(self):
        """The main window's id, or None while there is none."""
        found = self.desktop.windows(self.process.pid, CAPTION)
        return found[0] if found else None

    def panel_window(self):
        """The stereogram panel's id, or None while it is not shown."""
        found = self.desktop.windows(self.process.pid, PANEL_CAPTION)
        return found[0] if found else None

    def restore_hidden_window(self):
        """A main window that exists but is not shown (minimized by the window manager) is shown
        again; True when that brought it back."""
        found = self.desktop.xdotool("search", "--all", "--pid", self.process.pid, "--name",
                                     f"^{CAPTION}$").split()
        for window in found:
            self.desktop.xdotool("windowmap", window)
            self.desktop.xdotool("windowactivate", window)
        time.sleep(1)
        return self.find_window() is not None

    def check_alive(self):
        status = self.process.poll()
        if status is not None:
            raise Finding(f"the program ended with status {status}")

    def sanitizer_report(self):
        with open(self.log_path, errors="replace") as log_file:
            text = log_file.read()
        return text if SANITIZER_REPORT.search(text) else None

    def client_rect(self, window=None):
        """Left, top, width and height of the client area of the window (the main one unless
        another is given) on the screen."""
        out = self.desktop.xdotool("getwindowgeometry", "--shell", window or self.window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return tuple(int(values.get(key, 0)) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def record_hang(self):
        """What the desktop and the program's threads look like, for a window that hangs."""
        if shutil.which("import"):
            shot = os.path.join(os.path.dirname(self.log_path), "hang.png")
            subprocess.run(["import", "-window", "root", shot], env=self.desktop.env,
                           capture_output=True, timeout=60)
        if shutil.which("gdb"):
            with open(self.log_path + ".stacks", "w") as stacks:
                subprocess.run(["gdb", "-batch", "-p", str(self.process.pid), "-ex",
                                "thread apply all bt"], stdout=stacks, stderr=subprocess.STDOUT,
                               timeout=120)

    def other_windows(self):
        """The dialogs and messages: the windows but the main one and the panel."""
        keep = {self.window, self.panel_window()}
        return [w for w in self.desktop.windows(self.process.pid) if w not in keep]


class Monkey:
    def __init__(self, binary, folder, seconds, display):
        self.binary = binary
        self.folder = folder
        self.seconds = seconds
        self.events = 0
        self.restarts = 0
        self.counts = {}
        self.printer_frame_shown = False
        self.print_button_shown = False
        self.desktop = Desktop(folder, display)
        self.program = None
        self.runs = 0

    def start_program(self):
        self.runs += 1
        self.program = Program(self.binary, self.folder, self.desktop, self.runs)
        self.printer_frame_shown = False
        self.print_button_shown = False

    def count(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    # Input.
    def point_in(self, control, rng, left=0, top=0):
        """A point of the control on the screen, kept inside the window: a click outside it
        would reach the window manager instead."""
        _, x, y, width, height = control
        ox, oy, client_width, client_height = self.program.client_rect()
        if client_width <= 0 or client_height <= 0:
            raise NoWindow()
        px = (left + x + rng.uniform(0.1, 0.9) * width) / TWIPS_PER_PIXEL
        py = (top + y + rng.uniform(0.1, 0.9) * height) / TWIPS_PER_PIXEL
        px = min(max(int(px), 1), max(client_width - 2, 1))
        py = min(max(int(py), 1), max(client_height - 2, 1))
        return ox + px, oy + py

    def click(self, control, rng, button=1, left=0, top=0):
        x, y = self.point_in(control, rng, left, top)
        self.desktop.xdotool("mousemove", x, y, "click", button)

    def visible_controls(self):
        controls = list(MAIN_CONTROLS)
        if self.print_button_shown:
            controls.append(PRINT_BUTTON)
        return controls

    def act(self, rng):
        actions = [
            (30, self.click_control), (10, self.click_picture), (10, self.wheel),
            (12, self.press_key), (10, self.type_diameter), (6, self.paste),
            (5, self.settings_frame), (4, self.print_net), (1, self.quit),
            (3, self.open_panel), (14, self.panel_key), (6, self.panel_text),
            (8, self.panel_click), (6, self.pick), (2, self.panel_print),
        ]
        total = sum(weight for weight, _ in actions)
        pick = rng.uniform(0, total)
        for weight, action in actions:
            pick -= weight
            if pick <= 0:
                action(rng)
                return

    def click_control(self, rng):
        control = rng.choice(self.visible_controls())
        if self.printer_frame_shown and rng.random() < 0.4:
            control = rng.choice(FRAME_CONTROLS)
            self.click(control, rng, left=FRAME_LEFT, top=FRAME_TOP)
            self.count("click in the settings frame")
            return
        self.click(control, rng)
        if control[0] == "ウルフネット":
            self.print_button_shown = True
        self.count(f"click {control[0]}")

    def click_picture(self, rng):
        self.click(PICTURE, rng, button=rng.choice([1, 1, 2, 3]))
        self.count("click in the picture")

    def wheel(self, rng):
        targets = self.visible_controls() + [PICTURE]
        x, y = self.point_in(rng.choice(targets), rng)
        button = rng.choice([4, 5, 6, 7])
        self.desktop.xdotool("mousemove", x, y, "click", "--repeat", rng.randint(1, 8), button)
        self.count("wheel")

    def press_key(self, rng):
        self.desktop.xdotool("key", "--clearmodifiers", rng.choice(KEYS))
        self.count("key")

    def type_diameter(self, rng):
        self.click(("Map径", 4560, 1200, 495, 270), rng)
        self.desktop.xdotool("key", "ctrl+a", "BackSpace")
        text = rng.choice(NASTY_TEXTS)
        if text:
            self.desktop.xdotool("type", "--delay", "2", "--", text)
        self.desktop.xdotool("key", "Return")
        self.count("text in Map径")

    def paste(self, rng):
        box = ("Map径", 4560, 1200, 495, 270)
        way = rng.choice(["ctrl+v", "shift+Insert", "middle", "copy then paste"])
        if way == "middle":
            self.click(box, rng, button=2)
        else:
            self.click(box, rng)
            if way == "copy then paste":
                self.desktop.xdotool("key", "ctrl+a", "ctrl+c", "End", "ctrl+v")
            else:
                self.desktop.xdotool("key", way)
        self.count(f"paste ({way})")

    def settings_frame(self, rng):
        self.click(("印刷設定", 7920, 1080, 1095, 375), rng)
        self.printer_frame_shown = True
        time.sleep(0.2)
        self.check_prset()
        for _ in range(rng.randint(0, 6)):
            control = rng.choice(FRAME_CONTROLS)
            if rng.random() < 0.5:
                x, y = self.point_in(control, rng, FRAME_LEFT, FRAME_TOP)
                self.desktop.xdotool("mousemove", x, y, "click", "--repeat", rng.randint(1, 20),
                                     rng.choice([4, 5]))
            else:
                self.click(control, rng, left=FRAME_LEFT, top=FRAME_TOP)
        if rng.random() < 0.3:
            self.calibrate(rng)
        self.click(PRINTER_OK, rng, left=FRAME_LEFT, top=FRAME_TOP)
        self.printer_frame_shown = False
        time.sleep(0.2)
        self.dismiss_dialogs(rng)
        self.check_prset()
        self.count("settings frame with OK")

    def calibrate(self, rng):
        """The calibration dialog with random measurements, then Return or Escape."""
        self.click(CALIBRATE_BUTTON, rng, left=FRAME_LEFT, top=FRAME_TOP)
        time.sleep(0.3)
        for _ in range(rng.randint(0, 6)):
            text = rng.choice(["0", "30", "96.5", "100", "300", "105", "-1", "１０１", "abc", ""])
            self.desktop.xdotool("key", "ctrl+a")
            if text:
                self.desktop.xdotool("type", "--delay", "2", "--", text)
            self.desktop.xdotool("key", rng.choice(["Tab", "Tab", "ISO_Left_Tab"]))
        self.desktop.xdotool("key", rng.choice(["Return", "Escape"]))
        time.sleep(0.2)
        self.dismiss_dialogs(rng)
        self.check_prset()
        self.count("calibration dialog")

    def print_net(self, rng):
        if not self.print_button_shown:
            self.click(MAIN_CONTROLS[0], rng)
            self.print_button_shown = True
        self.click(PRINT_BUTTON, rng)
        self.answer_print_dialog(rng, "print")

    def answer_print_dialog(self, rng, what):
        """The print dialog, once it shows, cancelled or accepted into the PDF file."""
        dialog = self.wait_for_dialog()
        if dialog is None:
            self.count(f"{what}: no dialog")
            return
        accept = rng.random() < 0.5
        self.desktop.xdotool("windowactivate", "--sync", dialog)
        self.desktop.xdotool("key", "Return" if accept else "Escape")
        time.sleep(1.5 if accept else 0.3)
        self.dismiss_dialogs(rng)
        self.check_prset()
        self.count(f"{what} accepted" if accept else f"{what} cancelled")

    # The stereogram panel.
    def open_panel(self, rng):
        """Ctrl+T in the window, or the print button's menu entry, the last but one."""
        self.activate(self.program.window)
        if rng.random() < 0.5:
            self.desktop.xdotool("key", "ctrl+t")
            self.count("panel opened by Ctrl+T")
        else:
            if not self.print_button_shown:
                self.click(MAIN_CONTROLS[0], rng)
                self.print_button_shown = True
            self.click(PRINT_BUTTON, rng, button=3)
            time.sleep(0.3)
            self.desktop.xdotool("key", "Up", "Up", "Return")
            self.count("panel opened by the menu")
        deadline = time.monotonic() + 5
        while self.program.panel_window() is None and time.monotonic() < deadline:
            time.sleep(0.2)
        if self.program.panel_window() is None:
            self.count("panel not shown")

    def panel(self, rng):
        """The panel's id, active, opened first when it is not shown; None when it does not
        show."""
        if self.program.panel_window() is None:
            self.open_panel(rng)
        panel = self.program.panel_window()
        if panel is not None:
            self.activate(panel)
        return panel

    def activate(self, window):
        """The window made the active one, without waiting for it: a window under a modal dialog
        may never be."""
        self.desktop.xdotool("windowactivate", window)
        time.sleep(0.2)

    def panel_key(self, rng):
        """A control of the panel by its mnemonic, then a few keys for it."""
        if self.panel(rng) is None:
            return
        key = rng.choice(PANEL_KEYS_OF_CONTROLS)
        keys = [f"alt+{key}"] + [rng.choice(PANEL_KEYS) for _ in range(rng.randint(0, 4))]
        self.desktop.xdotool("key", "--clearmodifiers", *keys)
        self.count(f"panel Alt+{key.upper()}")

    def panel_text(self, rng):
        """A nasty text in a box of the panel, the cell's boxes taking it when 格子定数を入力 is
        chosen, ended with Enter or Tab."""
        if self.panel(rng) is None:
            return
        if rng.random() < 0.7:
            self.desktop.xdotool("key", f"alt+{CRYSTAL_LIST_KEY}", "End")
        box = rng.choice(PANEL_TEXT_BOXES)
        self.desktop.xdotool("key", f"alt+{PANEL_MNEMONICS[box]}", "ctrl+a", "BackSpace")
        text = rng.choice(NASTY_TEXTS)
        if text:
            self.desktop.xdotool("type", "--delay", "2", "--", text)
        self.desktop.xdotool("key", rng.choice(["Return", "Return", "Tab"]))
        self.count(f"text in {box}")

    def panel_click(self, rng):
        """A click or a wheel turn anywhere in the panel, whose controls fill it."""
        panel = self.panel(rng)
        if panel is None:
            return
        ox, oy, width, height = self.program.client_rect(panel)
        if width <= 0 or height <= 0:
            raise NoWindow()
        x = ox + int(rng.uniform(0.02, 0.98) * width)
        y = oy + int(rng.uniform(0.02, 0.98) * height)
        if rng.random() < 0.8:
            self.desktop.xdotool("mousemove", x, y, "click", 1)
            self.count("click in the panel")
        else:
            self.desktop.xdotool("mousemove", x, y, "click", "--repeat", rng.randint(1, 5),
                                 rng.choice([4, 5]))
            self.count("wheel in the panel")

    def pick(self, rng):
        """A pick inside the primitive with the panel shown, then now and then Escape, in the
        window or in the panel."""
        if self.panel(rng) is None:
            return
        radius = PRIMITIVE_TWIPS * rng.random() ** 0.5
        angle = rng.uniform(0, 2 * math.pi)
        _, left, top, _, _ = PICTURE
        spot = ("極", left + STEREOGRAM_CENTRE[0] + radius * math.cos(angle),
                top + STEREOGRAM_CENTRE[1] - radius * math.sin(angle), 1, 1)
        self.click(spot, rng)
        self.count("pick on the picture")
        if rng.random() < 0.3:
            if rng.random() < 0.5:
                self.panel(rng)
            self.desktop.xdotool("key", "Escape")
            self.count("Escape after a pick")

    def panel_print(self, rng):
        """The panel's 印刷 by its mnemonic, its dialog taken as the window's print's is."""
        if self.panel(rng) is None:
            return
        self.desktop.xdotool("key", f"alt+{PANEL_MNEMONICS['印刷(P)']}")
        self.answer_print_dialog(rng, "panel print")

    def quit(self, rng):
        self.click(QUIT_BUTTON, rng)
        self.count("click 終了")

    def wait_for_dialog(self, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.program.check_alive()
            others = self.program.other_windows()
            if others:
                return others[0]
            time.sleep(0.2)
        return None

    def dismiss_dialogs(self, rng):
        """Closes whatever dialogs or messages are open, with Enter or Escape."""
        for _ in range(10):
            if self.program.process.poll() is not None:
                return
            others = self.program.other_windows()
            if not others:
                return
            self.desktop.xdotool("windowactivate", "--sync", others[0])
            self.desktop.xdotool("key", rng.choice(["Return", "Escape"]))
            time.sleep(0.5)
            self.count("dialog dismissed")

    # Checks.
    def check_prset(self):
        path = os.path.join(self.folder, "prset.dat")
        if not os.path.exists(path):
            return
        with open(path, "rb") as file:
            data = file.read()
        match = PRSET_LINE.fullmatch(data.decode("ascii", errors="replace"))
        if not match:
            raise Finding(f"prset.dat is not one complete settings line: {data!r}")
        for number, highest in zip(match.groups(), PRSET_RANGES):
            if not 0 <= float(number) <= highest:
                raise Finding(f"prset.dat holds {number.strip()}, out of range: {data!r}")

    def check_program(self):
        self.check_sanitizer()
        status = self.program.process.poll()
        if status is None and not self.answers():
            # A window that is gone may belong to a program that is ending (leak checks at the
            # exit take a while); one still running after that does not respond.
            try:
                status = self.program.process.wait(30)
            except subprocess.TimeoutExpired:
                self.program.record_hang()
                found = "shown" if self.program.find_window() else "not shown"
                raise Finding(f"the window did not answer for {HANG_SECONDS} s (window {found}; "
                              "screenshot and thread stacks kept)") from None
            self.check_sanitizer()
        if status is not None:
            if status != 0:
                raise Finding(f"the program ended with status {status}" +
                              (f" (signal {signal.Signals(-status).name})" if status < 0 else ""))
            log(f"the program ended with status 0 (終了 or its window closed); restart {self.restarts + 1}")
            self.restarts += 1
            self.start_program()
            return
        # A message left open would keep every later click from the window.
        self.dismiss_dialogs(random.Random(self.events))
        self.check_prset()

    def check_sanitizer(self):
        report = self.program.sanitizer_report()
        if report:
            raise Finding("sanitizer report:\n" + report[-6000:])

    def answers(self):
        """True when the program's main window answers a ping within HANG_SECONDS."""
        window = self.program.find_window()
        if window is None and self.program.restore_hidden_window():
            log("the window was hidden; shown again")
            self.count("window shown again")
            window = self.program.find_window()
        if window is None:
            return False
        self.program.window = window
        return self.desktop.pings_back(window, HANG_SECONDS)

    def run(self, seed, seconds):
        rng = random.Random(seed)
        log(f"seed {seed} for {seconds:.0f} s")
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.program is None:
                self.start_program()
            try:
                self.act(rng)
            except NoWindow:
                self.count("action skipped: no window on the screen")
            self.events += 1
            time.sleep(rng.choice([0, 0.02, 0.1]))
            if self.events % 5 == 0 or self.program.process.poll() is not None:
                self.check_program()
        self.check_program()
        self.check_prset()

    def stop(self):
        if self.program and self.program.process.poll() is None:
            self.program.process.terminate()
            try:
                self.program.process.wait(10)
            except subprocess.TimeoutExpired:
                self.program.process.kill()
        self.desktop.close()


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the wulffnet program (the sanitizer build)")
    parser.add_argument("seconds", type=float, help="how long to run in all")
    parser.add_argument("--seed", type=int, help="the second half's seed (random by default)")
    parser.add_argument("--keep", action="store_true", help="keep the working folder")
    parser.add_argument("--display", help="the X display to start Xvfb on (a free one by default)")
    args = parser.parse_args()

    random_seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**31)
    folder = tempfile.mkdtemp(prefix="wulffnet-monkey-")
    log(f"working folder {folder}; seeds {FIXED_SEED} (fixed) and {random_seed} (random)")
    monkey = Monkey(os.path.abspath(args.binary), folder, args.seconds, args.display)
    failed = False
    try:
        monkey.run(FIXED_SEED, args.seconds / 2)
        monkey.run(random_seed, args.seconds / 2)
    except Finding as finding:
        failed = True
        log(f"FINDING after {monkey.events} events (seeds {FIXED_SEED}, {random_seed}): {finding}")
    finally:
        monkey.stop()
    log(f"{monkey.events} events, {monkey.restarts} restarts after 終了, "
        f"{monkey.runs} program starts")
    for what, number in sorted(monkey.counts.items(), key=lambda item: -item[1]):
        log(f"  {number:6d}  {what}")
    if failed or args.keep:
        log(f"logs kept in {folder}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
