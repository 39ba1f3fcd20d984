"""Reads a tune in ABC notation, with this project's %%mix and %%rubato lines, into voices and notes."""

import re
import subprocess
from dataclasses import dataclass
from fractions import Fraction

import mido


@dataclass
class Note:
    start: float  # in bars, as is the end
    end: float
    key: int
    velocity: int


@dataclass
class Voice:
    name: str
    program: int
    channel: int
    notes: list
    level: float  # loudness while it plays, in decibels against the other voices
    pan: float
    room: float
    cents: float = 0  # retunes an instrument that was sampled sharp or flat
    treble: float = 9000  # the pitch in hertz above which it is softened
    ring: bool = False  # notes ring on until the bass moves, as under a pedal
    swell: bool = False  # long notes grow and fade, as under a bow or a breath


@dataclass
class Score:
    voices: dict
    bars: int
    bar_seconds: float
    rubato: float


def _field(text, prefix):
    return re.search(rf"^{prefix}(.*)$", text, re.MULTILINE)[1].strip()


def _count_bars(text):
    music = "".join(line for line in text.splitlines()[1:] if not line.startswith("%"))
    return music.count("|") + sum(int(rest) - 1 for rest in re.findall(r"Z(\d+)", music))


def _read_voice(text, track, bar_ticks):
    notes, sounding, tick, program, channel = [], {}, 0, 0, 0
    for message in track:
        tick += message.time
        bar = round(tick / 10) * 10 / bar_ticks  # abc2midi starts each note a tick late
        if message.type == "program_change":
            program = message.program
        elif message.type == "note_on":
            channel = message.channel
            sounding[message.note] = Note(bar, bar, message.note, message.velocity)
            notes.append(sounding[message.note])
        elif message.type == "note_off":
            sounding.pop(message.note).end = bar
    words = [word.partition("=") for word in _field(text, "%%mix").split()]
    settings = {name: float(value) if value else True for name, _, value in words}
    return Voice(text.split()[0], program, channel, notes, **settings)


def read(path, scratch):
    midi_path = scratch / "score.mid"
    report = subprocess.check_output(["abc2midi", path, "-o", midi_path], text=True)
    if re.search("warning|error", report, re.IGNORECASE):
        raise ValueError(f"{path.name}: {report}")

    header, *texts = re.split("^V:", path.read_text(), flags=re.MULTILINE)
    bars = [_count_bars(text) for text in texts]
    if len(set(bars)) != 1:
        raise ValueError(f"{path.name}: the voices differ in length: {bars} bars")

    midi = mido.MidiFile(midi_path)
    metre = Fraction(_field(header, "M:"))
    beat, per_minute = map(Fraction, _field(header, "Q:").split("="))
    bar_ticks = int(metre * 4 * midi.ticks_per_beat)
    # The tempo and the chord names have tracks of their own, without notes.
    tracks = [track for track in midi.tracks if any(message.type == "note_on" for message in track)]
    voices = [_read_voice(text, track, bar_ticks) for text, track in zip(texts, tracks, strict=True)]
    return Score({voice.name: voice for voice in voices}, bars[0], float(metre / beat * 60 / per_minute),
                 float(_field(header, "%%rubato")))
