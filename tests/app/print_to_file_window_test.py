#!/usr/bin/python3
"""The whole program under X on a bare account: a home folder without Documents, the C locale,
and no print server. The net is printed through the real print dialog by pressing Return on it as
it opens; the PDF file it offers must be one that can be written, and the page must arrive there,
in the working folder.

Usage: print_to_file_window_test.py WULFFNET
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
from desktop_session import MAIN_CONTROLS, PRINT_BUTTON, Desktop, Window  # noqa: E402

PRINTED = "ウルフネット-20cm.pdf"


def wait_for_pdf(path, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.path.exists(path):
            with open(path, "rb") as pdf:
                if pdf.read(5) == b"%PDF-":
                    return True
        time.sleep(0.2)
    return False


def wait_for_main_layout(window, seconds):
    """Until the splash, which has the same caption, has given way to the main layout."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        out = window.desktop.xdotool("getwindowgeometry", "--shell", window.id)
        where = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        if int(where.get("WIDTH", 0)) > 600:
            return
        time.sleep(0.2)
    raise AssertionError(f"no main layout within {seconds} s")


def main():
    binary = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="wulffnet-bare-")
    home, working = os.path.join(folder, "home"), os.path.join(folder, "working")
    for made in (home, working):
        os.mkdir(made)
    desktop = Desktop(folder)
    env = {name: value for name, value in desktop.env.items()
           if not name.startswith("LC_") and name != "XDG_CONFIG_HOME"}
    # Nothing answers on the socket, so the print system has no queues and the dialog offers only
    # a PDF file.
    env.update(HOME=home, LANG="C", QT_QPA_PLATFORM="xcb",
               CUPS_SERVER=os.path.join(folder, "no-print-server.sock"))
    program = subprocess.Popen([binary], cwd=working, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = Window(desktop, program)
        wait_for_main_layout(window, 20)
        window.click(MAIN_CONTROLS[0])  # ウルフネット, which shows the print button
        time.sleep(0.5)
        window.click(PRINT_BUTTON)
        dialog = window.dialog("印刷", 20)
        assert dialog is not None, "no print dialog within 20 s"
        # A key pressed the moment the dialog shows can come before the dialog takes keys.
        time.sleep(1)
        window.press(dialog, "Return")
        assert wait_for_pdf(os.path.join(working, PRINTED), 20), (
            f"no {PRINTED} in the working folder within 20 s of Return; in it: "
            f"{sorted(os.listdir(working))}")
        assert window.dialog("印刷", 1) is None, "the print dialog (or a message of it) is still open"
        assert os.listdir(home) == [] or "Documents" not in os.listdir(home), (
            "the program made a Documents folder")
        print(f"ok: Return printed the net into {PRINTED} in the working folder")
    finally:
        if program.poll() is None:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        desktop.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
