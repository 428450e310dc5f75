"""Reads the running application through the desktop's accessibility bus, as a
screen reader does, and checks what it finds.

Usage: read_with_atspi.py APPLICATION. Starts the application itself (xcb,
accessibility on), walks its tree with pyatspi, presses controls through their
accessibility actions, and exits non-zero on the first check that fails.
"""
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi missing (scripts/install-deps installs it)")
    sys.exit(77)

SECTIONS = [
    "Tutorials", "Code Examples", "Test Papers", "References", "YouTube (Online)",
    "E-Books (Online)", "Delphi/Pascal Apps", "Programming Games", "Run Time Library (RTL)",
]
CODE_EXAMPLES = [
    "ShellExecute / Opening Files (VCL)", "Taskbar / Start Menu / Toolbars (VCL)",
    "HotTrack any Control (VCL)",
]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def wait_for(find, seconds=30.0):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, shown_only=True):
    """The node's descendants, leaving out subtrees that do not show."""
    for child in node:
        if child is None or (shown_only and not showing(child)):
            continue
        yield child
        yield from walk(child, shown_only)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, "'%s' offers Press (offers %s)" % (node.name, names))
    action.doAction(names.index("Press"))


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([sys.argv[1]], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in desktop
                                     if a is not None and a.get_process_id() == app_process.pid),
                                    None), seconds=90.0)
        check(app is not None, "the application joins the accessibility bus")
        if app is None:
            return
        home = wait_for(lambda: next((w for w in app if w is not None and w.name == "Codalune"
                                      and showing(w)), None))
        check(home is not None and home.getRoleName() == "frame", "main window is a frame")
        if home is None:
            return
        # The nav bar.
        for role, name in [("link", "Home"), ("link", "Code Editor"), ("link", "About"),
                           ("link", "Contact Us"), ("push button", "Full screen")]:
            check(find(home, role, name) is not None, "nav bar: %s '%s'" % (role, name))
        # The left menu: nine headers, all collapsed at start.
        headers = {}
        for name in SECTIONS:
            node = find(home, "push button", name)
            headers[name] = node
            check(node is not None, "left menu: header '%s'" % name)
            if node is not None:
                state = node.getState()
                check(state.contains(pyatspi.STATE_EXPANDABLE)
                      and not state.contains(pyatspi.STATE_EXPANDED),
                      "header '%s' reports collapsed" % name)
        # An entry of a closed section is not on screen.
        entry = find(home, "link", CODE_EXAMPLES[0])
        check(entry is None, "entries of a closed section do not show")
        # Opened through its action, the header reports expanded and its entries show.
        examples = headers["Code Examples"]
        if examples is not None:
            press(examples)
            check(wait_for(lambda: examples.getState().contains(pyatspi.STATE_EXPANDED)) is not None,
                  "header 'Code Examples' reports expanded after Press")
            for name in CODE_EXAMPLES:
                check(wait_for(lambda: find(home, "link", name)) is not None,
                      "open section: link '%s'" % name)
            entry = find(home, "link", CODE_EXAMPLES[0])
            if entry is not None:
                press(entry)
                check(wait_for(lambda: find(home, "push button",
                                            "Open Files According to File Extension")) is not None,
                      "Press on '%s' shows its demonstration page" % CODE_EXAMPLES[0])
        # The Run Time Library list: rows read as "Type, Name, Summary".
        rtl = headers["Run Time Library (RTL)"]
        press(find(home, "link", "Home"))
        if rtl is not None and wait_for(lambda: showing(rtl)):
            press(rtl)
            panel = rtl.parent
            show_all = wait_for(lambda: next((n for n in walk(panel)
                                              if n.name == "Show All"), None))
            check(show_all is not None, "RTL section: Show All")
            if show_all is not None:
                show_all.queryAction().doAction(0)
                letter = wait_for(lambda: find(home, "push button", "A"))
                check(letter is not None, "RTL filter page: button 'A'")
                if letter is not None:
                    letter.queryAction().doAction(0)
                    names = wait_for(lambda: find(home, "list", "Name"))
                    check(names is not None, "RTL list page: list 'Name'")
                    if names is not None:
                        first = names.getChildAtIndex(0)
                        check(first.getRoleName() == "list item", "RTL row is a list item")
                        check(first.name == "Compiler Directive, $A, "
                              "Determines whether data is aligned or packed",
                              "RTL row reads Type, Name, Summary: '%s'" % first.name)
        # The side windows: About, opened by its link, with its own controls named.
        about = find(home, "link", "About")
        if about is not None:
            press(about)
            window = wait_for(lambda: next((w for w in app if w is not None
                                            and w.name == "About" and showing(w)), None))
            check(window is not None, "side window 'About' shows")
            if window is not None:
                named = [(n.getRoleName(), n.name) for n in walk(window)
                         if n.getRoleName() in ("link", "push button")]
                print("     About:", named)
                check(len(named) > 0 and all(name for _, name in named),
                      "side window 'About': its links and buttons have names")
    finally:
        app_process.terminate()
        app_process.wait(timeout=20)


main()
if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
