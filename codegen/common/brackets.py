"""What the generators share: finding the bracket that closes another."""


def closing_index(text, at, opening='({', closing=')}'):
    """The index just past the bracket that closes the one at `at`; None when it is not closed."""
    depth = 0
    for k in range(at, len(text)):
        if text[k] in opening:
            depth += 1
        elif text[k] in closing:
            depth -= 1
            if depth == 0:
                return k + 1
    return None
