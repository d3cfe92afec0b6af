"""What the generators share: writing an output only when it changed."""
import pathlib


def write(path, text):
    """Writes `text` to `path`, keeping the file (and its timestamp) when nothing changed, so dependants do not
    rebuild."""
    path = pathlib.Path(path)
    if path.exists() and path.read_text(encoding='utf-8') == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding='utf-8')
