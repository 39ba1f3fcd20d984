"""Renders the scores and recipes in assets/Au to Ogg files, or measures those files."""

import argparse
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import audio
import recipes
import tunes

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Au"

# By the start of a clip's name: what renders it, and its Vorbis quality.
KINDS = {"Bgm": (tunes.render, 4), "Es": (recipes.render_rain, 4), "Se": (recipes.render_effect, 7)}


def render(source):
    renderer, quality = next(kind for prefix, kind in KINDS.items() if source.name.startswith(prefix))
    audio.write_ogg(source.with_suffix(".ogg"), renderer(source), quality)


def seam(sound):
    """The jump from the last sample to the first, over the largest step within 10 ms of it."""
    reach = audio.samples(0.01)
    steps = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1] / np.delete(steps, reach - 1).max()


def measure(source):
    path = source.with_suffix(".ogg")
    sound = audio.read_ogg(path)
    loops = not source.name.startswith("Se")
    loudness = audio.loudness(sound) if loops else audio.burst_loudness(sound)
    peak = 20 * np.log10(np.abs(sound).max())
    joint = f"{seam(sound):.2f}" if loops else ""
    return (f"| {source.stem} | {len(sound) / audio.RATE:.2f} | {loudness:.1f} | {peak:.1f} | {joint} "
            f"| {path.stat().st_size / 1000:.0f} |")


def main():
    sources = {path.stem: path for path in sorted(FOLDER.iterdir()) if path.suffix in (".abc", ".toml")}
    parser = argparse.ArgumentParser(prog="render-sound", description=__doc__)
    parser.add_argument("names", nargs="*", help="the clips to work on, such as BgmMon (default: all)")
    parser.add_argument("--measure", action="store_true", help="only measure the Ogg files")
    arguments = parser.parse_args()
    if unknown := set(arguments.names) - set(sources):
        parser.error(f"no such clip: {', '.join(sorted(unknown))}")
    chosen = [sources[name] for name in arguments.names or sources]

    with ProcessPoolExecutor(max_workers=4) as pool:
        if not arguments.measure:
            list(pool.map(render, chosen))
        print("| Clip | Seconds | LUFS | Peak dBFS | Seam | kB |\n|---|--:|--:|--:|--:|--:|")
        print("\n".join(pool.map(measure, chosen)))


if __name__ == "__main__":
    main()
