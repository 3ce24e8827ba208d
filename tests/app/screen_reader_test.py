#!/usr/bin/python3
"""The window as a screen reader sees it: the whole program under Xvfb and icewm with Qt's
AT-SPI bridge on, read through the accessibility bus with pyatspi.

Every control shown has a name of its own; every spinner's value is what its box shows, and
follows it; the boxes that only show values are read-only; 「ウルフネット表示」 pressed through
the Action interface draws the net, and the picture then says what it shows; a print into a PDF
file, accepted with Return in the print dialog (whose controls are named and whose rows are read
with their states), is told by the status bar, whose name a listener hears change; Shift+F10 and the Menu key open the print button's menu. The tree is printed as a
listener would walk it.

Run inside a session bus of its own: dbus-run-session -- screen_reader_test.py WULFFNET
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
from desktop_session import Desktop  # noqa: E402

# What the boxes show, by index: the 16 colours and the 7 line types, as the user reads them.
COLOURS = ["黒", "青", "緑", "シアン", "赤", "マゼンタ", "黄", "白", "灰色", "明るい青",
           "明るい緑", "明るいシアン", "明るい赤", "明るいマゼンタ", "明るい黄", "明るい白"]
LINE_TYPES = ["実線", "鎖線", "点線", "一点鎖線", "二点鎖線", "透明", "塗りつぶし"]
# Roles a listener stops at; labels name them, fillers and panels hold them.
CONTROL_ROLES = {"push button", "spin button", "scroll bar", "text", "image", "radio button",
                 "check box", "combo box", "slider"}
SHOWN_BY_BOX = "の表示"


def wait_for(what, condition, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise AssertionError(f"{what} within {seconds} s")


class Program:
    def __init__(self, binary, folder, desktop):
        import pyatspi
        self.pyatspi = pyatspi
        # The folder is the home folder too, without Documents, and no print server answers, so a
        # print goes into a PDF file in the folder.
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="C.UTF-8", XDG_CONFIG_HOME=folder, HOME=folder,
                   CUPS_SERVER=os.path.join(folder, "no-print-server.sock"))
        self.process = subprocess.Popen([binary], cwd=folder, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.desktop = desktop
        self.app = wait_for("the program on the accessibility bus", self.find_app, 30)
        # The main layout follows the splash.
        wait_for("the main window's controls", lambda: self.control("ウルフネット表示"), 30)

    def find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                pass
        return None

    def shown(self):
        """(depth, node) of every node a listener can reach, in the tree's order."""
        found = []

        def walk(node, depth):
            state = node.getState()
            if depth > 1 and not state.contains(self.pyatspi.STATE_SHOWING):
                return
            found.append((depth, node))
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child, depth + 1)

        walk(self.app, 0)
        return found

    def controls(self):
        return [node for _, node in self.shown() if node.getRoleName() in CONTROL_ROLES]

    def control(self, name):
        for node in self.controls():
            if node.name == name:
                return node
        return None

    def press(self, name):
        action = self.control(name).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def print_tree(self, heading):
        print(f"---- {heading}")
        for depth, node in self.shown():
            line = f"{'  ' * depth}{node.getRoleName()}: {node.name!r}"
            try:
                line += f" value={node.queryValue().currentValue:g}"
            except NotImplementedError:
                pass
            if node.getRoleName() == "text":
                line += f" text={text_of(node)!r}"
            if node.getState().contains(self.pyatspi.STATE_READ_ONLY):
                line += " read-only"
            print(line)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def shown_number(text):
    """The number a box shows, or the index of the name it shows."""
    for names in (COLOURS, LINE_TYPES):
        if text in names:
            return names.index(text)
    return float(text)


def check_names(program, failures):
    names = [node.name for node in program.controls()]
    for node in program.controls():
        if not node.name:
            failures.append(f"a {node.getRoleName()} has no name")
    for name in set(names):
        if names.count(name) > 1:
            failures.append(f"{names.count(name)} controls are named {name!r}")


def check_values(program, failures):
    """Each spinner and scroll bar with a box reads the value its box shows; the box is read-only
    and takes no text from a screen reader either."""
    controls = {node.name: node for node in program.controls()}
    for name, box in controls.items():
        if not name.endswith(SHOWN_BY_BOX):
            continue
        setter = controls.get(name[:-len(SHOWN_BY_BOX)])
        if setter is None:
            failures.append(f"nothing sets what {name!r} shows")
            continue
        value = setter.queryValue().currentValue
        if value != shown_number(text_of(box)):
            failures.append(f"{setter.name!r} reads {value:g}; its box shows {text_of(box)!r}")
        if not box.getState().contains(program.pyatspi.STATE_READ_ONLY):
            failures.append(f"{name!r} is not read-only")
        before = text_of(box)
        try:
            box.queryEditableText().insertText(0, "9", 1)
        except NotImplementedError:
            pass
        if text_of(box) != before:
            failures.append(f"{name!r} took text from the screen reader")


class MenuListener:
    """What a screen reader says of a menu: the item that takes the focus. (Qt lists no popup
    among the program's windows: a listener learns of a menu from its events.) Registered once:
    the bus takes a while to pass events to a listener registered anew."""

    def __init__(self, program):
        self.program = program
        self.focused = []
        program.pyatspi.Registry.registerEventListener(self.hear, "object:state-changed:focused")

    def hear(self, event):
        try:
            if event.detail1 and event.source.getRoleName() == "menu item":
                self.focused.append(event.source.name)
        except Exception:  # an event of a program that has ended
            pass

    def first_item_opened_by(self, keys):
        """The first item of the menu the keys open on the focused control, as Down reaches it;
        Escape closes the menu, and the focus goes back where it was."""
        from gi.repository import GLib
        self.focused = []
        self.program.desktop.xdotool("key", keys)
        # Down again until an item is heard: a Down before the menu is up reaches nothing, and
        # the first item heard is the first of the menu either way.
        deadline = time.monotonic() + 20
        while not self.focused and time.monotonic() < deadline:
            self.program.desktop.xdotool("key", "Down")
            pressed = time.monotonic()
            while not self.focused and time.monotonic() < pressed + 1.5:
                GLib.MainContext.default().iteration(False)
                time.sleep(0.02)
        self.program.desktop.xdotool("key", "Escape")
        # Until the menu has let the keyboard go.
        time.sleep(1)
        return self.focused[0] if self.focused else None


class StatusListener:
    """What a screen reader hears of the status bar: each name it takes. Registered before the
    print, as the bus takes a while to pass events to a listener registered anew."""

    def __init__(self, program):
        self.heard = []
        program.pyatspi.Registry.registerEventListener(self.hear,
                                                       "object:property-change:accessible-name")

    def hear(self, event):
        try:
            if event.source.getRoleName() == "status bar":
                self.heard.append(event.source.name)
        except Exception:  # an event of a program that has ended
            pass

    def wait_to_hear(self, text, seconds=20):
        from gi.repository import GLib
        deadline = time.monotonic() + seconds
        while text not in self.heard and time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.02)
        return text in self.heard


def check_print_told(program, desktop, listener, folder, failures):
    """The net printed through the print dialog, taken with Return as it opens: the PDF file is
    written in the working folder, and the status bar says so."""
    program.press("ウルフネット印刷")
    dialog = wait_for("the print dialog", lambda: desktop.xdotool(
        "search", "--onlyvisible", "--pid", program.process.pid, "--name", "^印刷$"), 20)
    desktop.xdotool("windowactivate", "--sync", dialog.split()[0])
    # A key pressed the moment the dialog is active can come before the dialog takes keys.
    time.sleep(1)
    program.print_tree("with the print dialog")
    check_names(program, failures)
    # Each row of the queue list is read with its state.
    rows = [node.name for _, node in program.shown() if node.getRoleName() == "table cell"]
    if "PDF ファイルに出力、ファイルに保存" not in rows:
        failures.append(f"the print dialog's rows read {rows}")
    desktop.xdotool("key", "Return")
    told = "~/ウルフネット-20cm.pdf に保存しました。"
    if not listener.wait_to_hear(told):
        failures.append(f"the status bar was not heard to say {told!r}: {listener.heard}")
    if not os.path.exists(os.path.join(folder, "ウルフネット-20cm.pdf")):
        failures.append(f"no PDF file in the working folder: {sorted(os.listdir(folder))}")
    status = [node for _, node in program.shown() if node.getRoleName() == "status bar"]
    print(f"---- after the print: {[(node.name, node.description) for node in status]}")
    if [node.name for node in status] != [told]:
        failures.append(f"the status bar reads {[node.name for node in status]}")


def green_pixels(program, desktop):
    """Pixels of the thin lines' colour (明るい緑) on the picture, smoothed into white or not."""
    x, y, width, height = program.control("ステレオ投影図").queryComponent().getExtents(
        program.pyatspi.DESKTOP_COORDS)
    image = desktop.root.get_image(x, y, width, height, 2, 0xFFFFFFFF)  # ZPixmap, BGRX
    data = image.data
    return sum(1 for i in range(0, len(data), 4)
               if data[i + 1] == 0xFF and data[i] == data[i + 2] and data[i] < 0xC0)


def main():
    binary = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="screen-reader-") as folder:
        # The accessibility bus's socket goes here rather than in the user's cache, where another
        # session's bus may sit.
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        desktop = Desktop(folder)
        program = None
        try:
            program = Program(binary, folder, desktop)
            program.print_tree("at start")
            check_names(program, failures)
            check_values(program, failures)

            # A step by keyboard: the value follows the box.
            thick = program.control("太線の間隔（度）")
            thick.queryComponent().grabFocus()
            wait_for("focus on the spinner",
                     lambda: thick.getState().contains(program.pyatspi.STATE_FOCUSED), 20)
            desktop.xdotool("key", "Up")
            wait_for("the thick interval stepped to 11",
                     lambda: thick.queryValue().currentValue == 11, 20)
            check_values(program, failures)

            program.press("印刷設定")
            wait_for("the printer settings", lambda: program.control("OK（プリンター設定）"), 20)
            program.print_tree("with the printer settings")
            check_names(program, failures)
            check_values(program, failures)
            program.press("OK（プリンター設定）")

            if green_pixels(program, desktop):
                failures.append("the picture has the net's colour before the net is drawn")
            program.press("ウルフネット表示")
            picture = program.control("ステレオ投影図")
            described = "ウルフネット（直径 20 cm、太線 11°、細線 2°）、左上に起動時の絵"
            try:
                wait_for("the picture's description", lambda: picture.description == described, 20)
            except AssertionError:
                failures.append(f"the picture is described as {picture.description!r}")
            try:
                wait_for("the net painted", lambda: green_pixels(program, desktop) >= 1000)
            except AssertionError:
                pass  # told below, with the count
            drawn = green_pixels(program, desktop)
            print(f"---- {drawn} pixels of 明るい緑 on the picture after ウルフネット表示")
            if drawn < 1000:
                failures.append(f"ウルフネット表示 drew {drawn} pixels of the thin lines' colour")
            program.print_tree("after ウルフネット表示")
            check_names(program, failures)

            check_print_told(program, desktop, StatusListener(program), folder, failures)

            menus = MenuListener(program)
            # A program each: the bus's client takes the items of a second menu for those of the
            # first, which Qt has let go, and drops its events.
            for keys in ("shift+F10", "Menu"):
                if keys != "shift+F10":
                    program.close()
                    program = Program(binary, folder, desktop)
                    program.press("ウルフネット表示")
                    wait_for("the print button", lambda: program.control("ウルフネット印刷"), 20)
                    menus.program = program
                button = program.control("ウルフネット印刷")
                button.queryComponent().grabFocus()
                wait_for("focus on the print button",
                         lambda: button.getState().contains(program.pyatspi.STATE_FOCUSED), 20)
                item = menus.first_item_opened_by(keys)
                print(f"---- {keys}, Down: {item}")
                if item != "印刷プレビュー…":
                    failures.append(f"{keys} opened no menu on the print button: {item}")
        finally:
            if program:
                program.close()
            desktop.close()
            bus.terminate()
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
