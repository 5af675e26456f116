"""What a screen reader hears of the main window's buttons, over AT-SPI.

Run by check_atspi.sh with the program already started on the bus. Prints
each button's name and description and fails when two buttons share a name
or a "10->60" button does not name the field that it splits.
"""
import sys
import time

import pyatspi

EXPECTED = {
    "10->60: Весна, дни", "10->60: Лето, дни", "10->60: Дуга весны 1-2, град", "10->60: Дуга лета 2-3, град",
    "10->60: Длина года, дни", "10->60: Alfa+ = дуга 1C, град", "10->60: Alfa- = дуга d2, град",
    "10->60: sin(Alfa+) = 1K = O-E", "10->60: sin(Alfa-) = 2N = T-E", "10->60: AlfaA = угол 1TA, град",
    "10->60: Eks2 = эксцентриситет T-O",
    "10->60: Десятичное значение",
}


def find_program(seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Velkaris":
                return app
        time.sleep(0.1)
    return None


def buttons(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield child
        yield from buttons(child)


def main():
    program = find_program(15)
    if program is None:
        print("atspi: Velkaris did not appear on the accessibility bus")
        return 1
    names = []
    for button in buttons(program):
        print(f"{button.name!r}: {button.description!r}")
        names.append(button.name)
    failed = False
    if len(names) != 16:
        print(f"atspi: {len(names)} buttons, not 16")
        failed = True
    if len(set(names)) != len(names):
        print("atspi: two buttons answer to the same name")
        failed = True
    if not EXPECTED <= set(names):
        print("atspi: missing", sorted(EXPECTED - set(names)))
        failed = True
    print("0 passed, 1 failed" if failed else "1 passed, 0 failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
