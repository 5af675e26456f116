"""The main window's text boxes as a screen reader finds them, over AT-SPI.

Run by check_language.sh with the program PID already started on the bus.
Prints each text box's name and text, a tab between them, one a line.
  atspi_fields.py PID
"""
import sys
import time

import pyatspi


def find_program(pid, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Velkaris" and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    return None


def text_boxes(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            yield child
        yield from text_boxes(child)


def main():
    program = find_program(int(sys.argv[1]), 15)
    if program is None:
        print("atspi: Velkaris did not appear on the accessibility bus")
        return 1
    for box in text_boxes(program):
        text = box.queryText()
        print(f"{box.name}\t{text.getText(0, text.characterCount)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
