#!/usr/bin/python3
"""The whole program under X against a print server that takes connections and never answers,
as a central CUPS server that is down does.

The window must answer within 1 s at every moment of its first 10 s, and while the print dialog
waits for the server's queues; the dialog opens at once and Escape closes it; and the program must
end within 2 s of 終了 though the print server still holds its questions.

Usage: hung_print_server_window_test.py WULFFNET
"""

import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
from desktop_session import (ANSWER_SECONDS, MAIN_CONTROLS, PRINT_BUTTON,  # noqa: E402
                             QUIT_BUTTON, Desktop, Window)


WATCHED_SECONDS = 10
QUIT_SECONDS = 2


def hold_connections(path):
    """A server on a Unix socket that accepts every connection and never answers."""
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(64)
    held = []

    def accept():
        while True:
            held.append(server.accept()[0])

    threading.Thread(target=accept, daemon=True).start()
    return server


def check_answers_for(window, seconds, what):
    """Pings the window every 0.2 s; the longest answer, in seconds."""
    longest = 0.0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        started = time.monotonic()
        assert window.answers(), f"no answer within {ANSWER_SECONDS} s {what}"
        longest = max(longest, time.monotonic() - started)
        time.sleep(max(0.0, 0.2 - (time.monotonic() - started)))
    print(f"longest answer to a ping {what}: {longest * 1000:.0f} ms")
    return longest


def main():
    binary = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="wulffnet-hung-")
    socket_path = os.path.join(folder, "cups.sock")
    server = hold_connections(socket_path)
    desktop = Desktop(folder)
    env = dict(desktop.env, CUPS_SERVER=socket_path, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    started = time.monotonic()
    program = subprocess.Popen([binary], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = Window(desktop, program)
        check_answers_for(window, WATCHED_SECONDS - (time.monotonic() - started),
                          "in the first 10 s")

        window.click(MAIN_CONTROLS[0])  # ウルフネット, which shows the print button
        time.sleep(0.5)
        window.click(PRINT_BUTTON)
        dialog = window.dialog("印刷", 2)
        assert dialog is not None, "no print dialog within 2 s while the server hangs"
        check_answers_for(window, 4, "while the print dialog waits for the server")
        window.press(dialog, "Escape")
        time.sleep(0.5)
        assert window.dialog("印刷", 1) is None, "Escape did not close the print dialog"

        clicked = time.monotonic()
        window.click(QUIT_BUTTON)
        try:
            program.wait(30)
        except subprocess.TimeoutExpired:
            raise AssertionError("終了 did not end the program within 30 s") from None
        took = time.monotonic() - clicked
        assert program.returncode == 0, f"the program ended with status {program.returncode}"
        assert took < QUIT_SECONDS, f"終了 took {took:.1f} s"
        print(f"ok: answered throughout; ended {took:.2f} s after 終了")
    finally:
        if program.poll() is None:
            program.kill()
        desktop.close()
        server.close()


if __name__ == "__main__":
    main()
