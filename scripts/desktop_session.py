"""An X desktop for driving the whole program as a user does: Xvfb with icewm, xdotool for
input, and a _NET_WM_PING through python3-xlib to tell whether a window still answers."""

import os
import subprocess
import time

from Xlib import X, display as xdisplay, protocol

CAPTION = "ヤマネコまる吉のウルフネット"
TWIPS_PER_PIXEL = 15
ANSWER_SECONDS = 1  # a window that does not answer a ping within this time is taken as hung

# Controls of the main layout in twips of the client area: (name, left, top, width, height).
MAIN_CONTROLS = [
    ("ウルフネット", 240, 1080, 1095, 495),
    ("印刷設定", 7920, 1080, 1095, 375),
    ("Map径", 4560, 1200, 495, 270),
    ("Label1", 3600, 1200, 975, 375),
    ("ウルフネット制御", 0, 0, 10095, 975),
] + [(f"VScroll{n}", left, 240, 255, 375) for n, left in
     ((4, 2520), (5, 7440), (6, 1440), (7, 6480), (8, 3480), (9, 8520), (10, 4680), (11, 9720))]
PRINT_BUTTON = ("ウルフネット印刷", 1320, 1080, 1095, 495)
QUIT_BUTTON = ("終了", 9120, 1080, 735, 375)
PICTURE = ("PictureStereo", 480, 1680, 9255, 8295)
# The printer settings frame lies in the picture at (0, 1560).
FRAME_LEFT, FRAME_TOP = 480, 1680 + 1560
FRAME_CONTROLS = [
    ("pr_cnt_yVScroll12", 3240, 480, 375, 1575),
    ("pr_cnt_xHScroll1", 240, 1320, 2775, 255),
    ("Limit_r_HScroll1", 240, 480, 2535, 255),
]
PRINTER_OK = ("プリンターOK", 1440, 2280, 855, 375)
CALIBRATE_BUTTON = ("印刷の校正ボタン", 120, 2280, 1275, 375)

# The stereogram panel, a window of its own beside the main one: its caption, and the key each
# control's mnemonic (Alt with the key) reaches it by, under the control's accessible name. The
# crystal list goes by the crystal it shows, so its key stands apart.
PANEL_CAPTION = "ステレオ投影図"
PANEL_MNEMONICS = {
    "格子定数 a": "a", "格子定数 b": "b", "格子定数 c": "c",
    "軸角 α（度）": "q", "軸角 β（度）": "j", "軸角 γ（度）": "g",
    "投影方位 h": "h", "投影方位 k": "k", "投影方位 l": "l",
    "上へ回転": "8", "下へ回転": "2", "左へ回転": "4", "右へ回転": "6",
    "選んだ方位を真上へ回転": "u", "方位指定": "y", "自由回転": "f", "選んだ極を中心へ": "o",
    "指数範囲": "i", "ラベルを付ける指数の範囲": "n",
    "方向の極を表示": "d", "晶帯円を表示": "z", "ウルフネットを下に表示": "w",
    "六方晶も 3 指数で表示": "3",
    "計算(R)": "r", "印刷(P)": "p", "ステレオ投影図の書き出し": "s",
}
CRYSTAL_LIST_KEY = "x"


class Desktop:
    """Xvfb with icewm on the given display, or on a free one."""

    def __init__(self, folder, display=None):
        read_end, write_end = os.pipe()
        where = [display] if display else ["-displayfd", str(write_end)]
        self.xvfb = subprocess.Popen(
            ["Xvfb", *where, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(folder, "xvfb.log"), "w"))
        os.close(write_end)
        if display:
            os.close(read_end)
            self.name = display
            time.sleep(1)
        else:
            number = b""
            while not number.endswith(b"\n"):
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
            os.close(read_end)
            self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        # No task bar: a click on it could hide the window. Clicks stay in the window anyway.
        config = os.path.join(folder, "icewm")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "preferences"), "w") as preferences:
            # One workspace: a wheel turned on the desktop switches no window away.
            preferences.write('ShowTaskBar=0\nWorkspaceNames=" 1 "\n')
        self.wm = subprocess.Popen(["icewm"], env=dict(self.env, ICEWM_PRIVCFG=config),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root
        # Qt answers a ping on the root window with StructureNotify (and SubstructureRedirect).
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.ping_atom = self.x.intern_atom("_NET_WM_PING")
        self.protocols_atom = self.x.intern_atom("WM_PROTOCOLS")
        time.sleep(1)

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def xdotool(self, *args, check=False):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                                text=True, timeout=30)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {args}: {result.stderr.strip()}")
        return result.stdout.strip()

    def windows(self, pid, title=None):
        """The visible windows of the process, only those with the title when one is given.
        (xdotool takes a window that meets any one condition unless told --all.)"""
        name = ["--name", f"^{title}$"] if title else []
        found = self.xdotool("search", "--all", "--onlyvisible", "--pid", pid, *name)
        return [int(window) for window in found.split()]

    def pings_back(self, window, seconds):
        """True when the window's client answers a _NET_WM_PING within the time."""
        stamp = int(time.monotonic() * 1000) & 0x7FFFFFFF
        event = protocol.event.ClientMessage(
            window=self.x.create_resource_object("window", window), client_type=self.protocols_atom,
            data=(32, [self.ping_atom, stamp, window, 0, 0]))
        self.x.create_resource_object("window", window).send_event(event, event_mask=0)
        self.x.flush()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.x.pending_events():
                reply = self.x.next_event()
                if (reply.type == X.ClientMessage and reply.client_type == self.protocols_atom and
                        reply.data[1][0] == self.ping_atom and reply.data[1][1] == stamp):
                    return True
            time.sleep(0.05)
        return False


class Window:
    """The program's main window on the desktop, found by its caption."""

    def __init__(self, desktop, process):
        self.desktop = desktop
        self.process = process
        self.id = None
        deadline = time.monotonic() + 30
        while self.id is None and time.monotonic() < deadline:
            found = desktop.xdotool("search", "--onlyvisible", "--pid", process.pid, "--name",
                                    f"^{CAPTION}$").split()
            self.id = int(found[0]) if found else None
            time.sleep(0.1)
        if self.id is None:
            raise AssertionError("the window did not appear within 30 s")

    def answers(self):
        return self.desktop.pings_back(self.id, ANSWER_SECONDS)

    def click(self, control):
        _, left, top, width, height = control
        out = self.desktop.xdotool("getwindowgeometry", "--shell", self.id)
        where = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        x = int(where["X"]) + (left + width // 2) // TWIPS_PER_PIXEL
        y = int(where["Y"]) + (top + height // 2) // TWIPS_PER_PIXEL
        self.desktop.xdotool("mousemove", x, y, "click", 1)

    def dialog(self, title, seconds):
        """The program's first other window with the title to appear within the time, or None.
        (By title: a tooltip is a window too.)"""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            found = self.desktop.xdotool("search", "--onlyvisible", "--pid", self.process.pid,
                                         "--name", f"^{title}$").split()
            others = [int(w) for w in found if int(w) != self.id]
            if others:
                return others[0]
            assert self.answers(), "the window stopped answering while a dialog was awaited"
        return None

    def press(self, window, key):
        self.desktop.xdotool("windowactivate", "--sync", window)
        self.desktop.xdotool("key", key)
