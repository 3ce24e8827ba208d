#!/usr/bin/python3
"""The window as a screen reader sees it: the whole program under Xvfb and icewm with Qt's
AT-SPI bridge on, read through the accessibility bus with pyatspi.

Every control shown has a name of its own; every spinner's value is what its box shows, and
follows it; the boxes that only show values are read-only; 「ウルフネット表示」 pressed through
the Action interface draws the net, and the picture then says what it shows; a print into a PDF
file, accepted with Return in the print dialog (whose controls are named and whose rows are read
with their states), is told by the status bar, whose name a listener hears change; Shift+F10 and the Menu key open the print button's menu. The tree is printed as a
listener would walk it.

The stereogram panel, opened with Ctrl+T: each of its controls has a Japanese name, and those
with a mnemonic offer it as their key binding (the crystal list, whose name is the crystal it
shows, through the label that names it). A pick worked as a listener works it: α石英 chosen in
the list by keyboard, 0 0 1 typed in h k l, 計算 by Alt+R, then the pole at the centre and one on
the rim at the right clicked on the picture: the readout's name, heard as it changes, says the
angle between the two, the status bar shows it and the picture's description names the pick.
Escape in the panel clears the pick, a second one closes the panel.

Run inside a session bus of its own: dbus-run-session -- screen_reader_test.py WULFFNET
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts"))
from desktop_session import (CAPTION, CRYSTAL_LIST_KEY, PANEL_CAPTION,  # noqa: E402
                             PANEL_MNEMONICS, TWIPS_PER_PIXEL, Desktop)

# What the boxes show, by index: the 16 colours and the 7 line types, as the user reads them.
COLOURS = ["黒", "青", "緑", "シアン", "赤", "マゼンタ", "黄", "白", "灰色", "明るい青",
           "明るい緑", "明るいシアン", "明るい赤", "明るいマゼンタ", "明るい黄", "明るい白"]
LINE_TYPES = ["実線", "鎖線", "点線", "一点鎖線", "二点鎖線", "透明", "塗りつぶし"]
# Roles a listener stops at; labels name them, fillers and panels hold them.
CONTROL_ROLES = {"push button", "spin button", "scroll bar", "text", "image", "radio button",
                 "check box", "combo box", "slider"}
SHOWN_BY_BOX = "の表示"
# Kana, kanji and full-width forms: a name with none of them is not Japanese.
JAPANESE = re.compile("[\u3040-\u30ff\u3400-\u9fff\uff00-\uffef]")
# The stereogram on the picture: the centre in twips, and the primitive's radius, 100 units of
# 2 MapD twips with the 20 cm diameter the program starts with.
STEREOGRAM_CENTRE = (4500, 4050)
PRIMITIVE_TWIPS = 100 * 2 * 20
READOUT_UNPICKED = "選んだ極"
DRAWN_QUARTZ_0001 = re.compile(r"ステレオ投影図：α石英、投影方位 0 0 1、極 \d+ 個")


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

    def shown(self, root=None):
        """(depth, node) of every node a listener can reach, in the tree's order: of the whole
        program, or under the node."""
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

        walk(root or self.app, 0)
        return found

    def controls(self, root=None):
        return [node for _, node in self.shown(root) if node.getRoleName() in CONTROL_ROLES]

    def control(self, name, root=None):
        for node in self.controls(root):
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


class NameListener:
    """What a screen reader hears of names that change, such as the status bar's or the panel's
    readout's: each name with the role of what took it. Registered before the print, as the bus
    takes a while to pass events to a listener registered anew."""

    def __init__(self, program):
        self.heard = []
        program.pyatspi.Registry.registerEventListener(self.hear,
                                                       "object:property-change:accessible-name")

    def hear(self, event):
        try:
            self.heard.append((event.source.getRoleName(), event.source.name))
        except Exception:  # an event of a program that has ended
            pass

    def names(self, role, since=0):
        """The names heard for the role, from the since-th event on."""
        return [name for heard_role, name in self.heard[since:] if heard_role == role]

    def wait_to_hear(self, text, role="status bar", since=0, seconds=20):
        from gi.repository import GLib
        deadline = time.monotonic() + seconds
        while text not in self.names(role, since) and time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.02)
        return text in self.names(role, since)

    def listen(self, seconds):
        """Whatever comes within the time."""
        from gi.repository import GLib
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.02)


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
        failures.append(f"the status bar was not heard to say {told!r}: "
                        f"{listener.names('status bar')}")
    if not os.path.exists(os.path.join(folder, "ウルフネット-20cm.pdf")):
        failures.append(f"no PDF file in the working folder: {sorted(os.listdir(folder))}")
    status = [node for _, node in program.shown() if node.getRoleName() == "status bar"]
    print(f"---- after the print: {[(node.name, node.description) for node in status]}")
    if [node.name for node in status] != [told]:
        failures.append(f"the status bar reads {[node.name for node in status]}")


def panel_of(program):
    """The stereogram panel's node while it is shown, or None. (Its node stays in the tree once
    it is closed, without the showing state.)"""
    for _, node in program.shown():
        if (node.getRoleName() == "dialog" and node.name == PANEL_CAPTION and
                node.getState().contains(program.pyatspi.STATE_SHOWING)):
            return node
    return None


def is_focused(program, node):
    return node.getState().contains(program.pyatspi.STATE_FOCUSED)


def key_bindings(node):
    """The key bindings of the node's actions, in lower case."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return set()
    return {action.getKeyBinding(i).lower() for i in range(action.nActions)} - {""}


def labels_of(program, node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == program.pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def crystal_list(program, panel):
    return next(node for node in program.controls(panel) if node.getRoleName() == "combo box")


def check_panel_names(program, panel, failures):
    for node in program.controls(panel):
        if not JAPANESE.search(node.name):
            failures.append(f"the panel's {node.getRoleName()} {node.name!r} has no Japanese name")


def check_panel_mnemonics(program, panel, failures):
    """Each control with a mnemonic offers Alt and its key among its key bindings. Qt offers the
    crystal list only the key that opens it; its mnemonic is heard with the label that names it."""
    for name, key in PANEL_MNEMONICS.items():
        node = program.control(name, panel)
        if node is None:
            failures.append(f"the panel has no control named {name!r}")
        elif f"alt+{key}" not in key_bindings(node):
            failures.append(f"{name!r} offers the keys {sorted(key_bindings(node))}, "
                            f"not Alt+{key.upper()}")
    labels = labels_of(program, crystal_list(program, panel))
    if not any(label.endswith(f"({CRYSTAL_LIST_KEY.upper()})") for label in labels):
        failures.append(f"the crystal list is labelled {labels}, with no "
                        f"Alt+{CRYSTAL_LIST_KEY.upper()}")


def choose_crystal(program, desktop, panel, crystal):
    """The crystal chosen as a listener chooses it: the list by its mnemonic, the first entry,
    then Down until the list says the crystal. True when it did."""
    crystals = crystal_list(program, panel)
    desktop.xdotool("key", f"alt+{CRYSTAL_LIST_KEY}")
    wait_for("the crystal list focused by its mnemonic", lambda: is_focused(program, crystals))
    desktop.xdotool("key", "Home")
    time.sleep(0.5)
    for _ in range(crystals.getChildAtIndex(0).childCount):
        if crystals.name == crystal:
            return True
        before = crystals.name
        desktop.xdotool("key", "Down")
        wait_for("the crystal list to move on", lambda: crystals.name != before)
    return crystals.name == crystal


def type_direction(program, desktop, panel, indices):
    """Each index typed in its box, reached by its mnemonic, and committed with Enter."""
    for axis, text in zip("hkl", indices):
        name = f"投影方位 {axis}"
        box = program.control(name, panel)
        desktop.xdotool("key", f"alt+{PANEL_MNEMONICS[name]}")
        wait_for(f"{name} focused by its mnemonic", lambda: is_focused(program, box))
        desktop.xdotool("key", "ctrl+a", text, "Return")
        wait_for(f"{name} to show {text}", lambda: text_of(box) == text)


def click_on_stereogram(program, desktop, right_twips):
    """A click on the picture, right_twips to the right of the stereogram's centre."""
    picture = program.control("ステレオ投影図")
    x, y, _, _ = picture.queryComponent().getExtents(program.pyatspi.DESKTOP_COORDS)
    desktop.xdotool("mousemove", x + (STEREOGRAM_CENTRE[0] + right_twips) // TWIPS_PER_PIXEL,
                    y + STEREOGRAM_CENTRE[1] // TWIPS_PER_PIXEL, "click", 1)


def on_rim_of_0001(spoken_pole):
    """True for a plane (h k i l) in the zone of [0001], spoken as 「2 1バー 1バー 0」: i is
    -(h + k) and l is 0, so that the pole lies on the primitive of a [0001] projection."""
    words = spoken_pole.split()
    values = [-int(word[:-2]) if word.endswith("バー") else int(word) for word in words]
    return len(values) == 4 and values[2] == -(values[0] + values[1]) and values[3] == 0


def check_pick(program, desktop, panel, listener, failures):
    """The pole at the centre of α石英's [0001] projection, (0001), then one on the rim at the
    right, which lies at 90° from it: what the readout, the status bar and the picture say."""
    picture = program.control("ステレオ投影図")
    readout = next(node for _, node in program.shown(panel)
                   if node.getRoleName() == "label" and node.name == READOUT_UNPICKED)
    centre = "面 0 0 0 1、中心から 0.00 度"
    click_on_stereogram(program, desktop, 0)
    if not listener.wait_to_hear(centre, role="label"):
        failures.append(f"the readout was not heard to say {centre!r}: {listener.names('label')}")
    since = len(listener.heard)
    click_on_stereogram(program, desktop, round(0.97 * PRIMITIVE_TWIPS))
    rim = re.compile(r"面 (.+)、中心から 90\.00 度。前の 面 0 0 0 1 とのなす角 90\.00 度")
    try:
        wait_for("the readout to name the pole on the rim", lambda: rim.fullmatch(readout.name))
    except AssertionError:
        failures.append(f"after the pick on the rim the readout says {readout.name!r}")
        return
    said = readout.name
    if not on_rim_of_0001(rim.fullmatch(said)[1]):
        failures.append(f"the pole picked on the rim, {said!r}, is not in the zone of [0001]")
    listener.wait_to_hear(said, role="label", since=since)
    listener.listen(1)  # a second event of the same change
    print(f"---- heard for the pick on the rim: {listener.heard[since:]}")
    if said not in listener.names("label", since):
        failures.append(f"no change of the readout's name to {said!r} was heard: "
                        f"{listener.heard[since:]}")
    shown = "中心から 90.00°、前の 面 (0001) とのなす角 90.00°"
    if not any(name.endswith(shown) for name in listener.names("status bar", since)):
        failures.append(f"the status bar was not heard to end in {shown!r}: "
                        f"{listener.names('status bar', since)}")
    described = picture.description
    if not (described.endswith(f"、選んだ {said}") and DRAWN_QUARTZ_0001.match(described)):
        failures.append(f"with the pick the picture is described as {described!r}")


def check_escape(program, desktop, panel, listener, failures):
    """Escape in the panel clears the pick: the readout says so and the picture no longer names
    it; a second Escape closes the panel."""
    desktop.xdotool("windowactivate", "--sync",
                    desktop.windows(program.process.pid, PANEL_CAPTION)[0])
    since = len(listener.heard)
    desktop.xdotool("key", "Escape")
    if not listener.wait_to_hear(READOUT_UNPICKED, role="label", since=since):
        failures.append(f"Escape was not heard to clear the readout: {listener.heard[since:]}")
    picture = program.control("ステレオ投影図")
    if not DRAWN_QUARTZ_0001.fullmatch(picture.description):
        failures.append(f"after Escape the picture is described as {picture.description!r}")
    if panel_of(program) is None:
        failures.append("the Escape that cleared the pick closed the panel")
        return
    desktop.xdotool("key", "Escape")
    try:
        wait_for("the panel closed by a second Escape", lambda: panel_of(program) is None)
    except AssertionError:
        failures.append("a second Escape left the panel open")


def check_panel(program, desktop, listener, failures):
    """The panel opened with Ctrl+T, its names and mnemonics, a pick worked by keyboard and
    mouse, and Escape twice."""
    desktop.xdotool("windowactivate", "--sync", desktop.windows(program.process.pid, CAPTION)[0])
    desktop.xdotool("key", "ctrl+t")
    panel = wait_for("the stereogram panel after Ctrl+T", lambda: panel_of(program))
    program.print_tree("with the stereogram panel")
    check_names(program, failures)
    check_panel_names(program, panel, failures)

    if not choose_crystal(program, desktop, panel, "α石英"):
        failures.append(f"the crystal list stopped at {crystal_list(program, panel).name!r}")
    type_direction(program, desktop, panel, "001")
    desktop.xdotool("key", f"alt+{PANEL_MNEMONICS['計算(R)']}")
    picture = program.control("ステレオ投影図")
    try:
        wait_for("the stereogram of α石英 along 0 0 1",
                 lambda: DRAWN_QUARTZ_0001.fullmatch(picture.description))
    except AssertionError:
        failures.append(f"after Alt+R the picture is described as {picture.description!r}")
        return
    check_pick(program, desktop, panel, listener, failures)
    # 中心へ is enabled only while a pole is picked: the mnemonics are read with one picked.
    program.print_tree("with a pick in the panel")
    check_panel_mnemonics(program, panel, failures)
    check_escape(program, desktop, panel, listener, failures)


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

            listener = NameListener(program)
            check_print_told(program, desktop, listener, folder, failures)
            check_panel(program, desktop, listener, failures)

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
