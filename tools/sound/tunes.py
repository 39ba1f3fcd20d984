"""Performs a score, records each voice on its own, and mixes the recordings into a loop."""

import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np

import audio
import score

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = -23
CEILING = -8.5  # leaves room for the rain and the effects
ROOM_SECONDS = 2.6
LEAD_IN_SECONDS = 0.03
RELEASE_SECONDS = 4
PHRASE_BARS = 4
EXPRESSION = 11  # the MIDI controller
BEND_PER_CENT = 8192 / 200
TICKS_PER_SECOND = 1000


def _phrase_angle(tune, bar):
    """How far round its phrase a bar is. Phrases are counted from the end of the introduction."""
    introduction = 0 if tune.bars % 8 == 0 else 2
    return 2 * np.pi * (bar - introduction) / PHRASE_BARS


def _seconds(tune, bar):
    """When a place in the score is played: phrases press on in the middle and linger at the ends."""
    lag = np.sin(_phrase_angle(tune, bar)) - np.sin(_phrase_angle(tune, 0))
    return LEAD_IN_SECONDS + tune.bar_seconds * (bar + tune.rubato * lag * PHRASE_BARS / (2 * np.pi))


def _touch(tune, note, middle_key, random):
    """A player's weight on a note: the written dynamic, the downbeat, the line's rise and the phrase's arch."""
    written = 62 + 0.55 * (note.velocity - 65)
    downbeat = 3 if note.start % 1 == 0 else 0
    rise = 0.25 * (note.key - middle_key)
    arch = -2.5 * np.cos(_phrase_angle(tune, note.start))
    return round(written + downbeat + rise + arch + random.uniform(-2, 2))


def _release(tune, voice, note):
    if not voice.ring:
        return note.end
    lifts = [bass.start for bass in tune.voices["Bass"].notes if bass.start >= note.end]
    repeats = [other.start for other in voice.notes if other.key == note.key and other.start >= note.end]
    return min([*lifts, *repeats, tune.bars])


def _swell(start, end):
    """(time, expression) through one note. The longer it is, the more it blooms and tapers."""
    depth = min(end - start, 1.5) / 1.5
    for time in np.arange(start, end - 0.02, 0.02):
        shape = np.interp((time - start) / (end - start), [0, 0.4, 1], [0, 8, -14])
        yield time, round(112 + depth * shape)


def _perform(tune, voice):
    """The voice as (time, MIDI message) pairs."""
    random = np.random.default_rng(list(voice.name.encode()))
    middle_key = np.mean([note.key for note in voice.notes])
    events = [(0, mido.Message("program_change", program=voice.program)),
              (0, mido.Message("pitchwheel", pitch=round(voice.cents * BEND_PER_CENT)))]
    for note in voice.notes:
        start = _seconds(tune, note.start) + random.uniform(0, 0.012)
        end = _seconds(tune, _release(tune, voice, note)) - 0.002
        events.append((start, mido.Message("note_on", note=note.key, velocity=_touch(tune, note, middle_key, random))))
        events.append((end, mido.Message("note_off", note=note.key)))
        if voice.swell:
            events += [(time, mido.Message("control_change", control=EXPRESSION, value=value))
                       for time, value in _swell(start, end)]
    return sorted(events, key=lambda event: event[0])


def _record(tune, voice, scratch):
    track, last_tick = mido.MidiTrack(), 0
    for time, message in _perform(tune, voice):
        tick = round(time * TICKS_PER_SECOND)
        track.append(message.copy(channel=voice.channel, time=tick - last_tick))
        last_tick = tick
    track.append(mido.Message("note_off", time=RELEASE_SECONDS * TICKS_PER_SECOND))
    midi, raw = scratch / "voice.mid", scratch / "voice.raw"
    # MIDI's default tempo is two beats a second.
    mido.MidiFile(ticks_per_beat=TICKS_PER_SECOND // 2, tracks=[track]).save(midi)
    subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={audio.RATE}",
                    "-o", "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi],
                   check=True)
    return audio.band(np.fromfile(raw, np.float32).reshape(-1, 2), 40, voice.treble)


def _seat(sound, voice):
    """Centres a recording, whose samples may lean to one side, then gives it its place and level."""
    centred = sound / sound.std(axis=0)
    return audio.at_loudness(centred * audio.balance(voice.pan), voice.level)


def render(path):
    with tempfile.TemporaryDirectory() as folder:
        tune = score.read(path, Path(folder))
        takes = [(_seat(_record(tune, voice, Path(folder)), voice), voice.room) for voice in tune.voices.values()]
    dry = audio.mix([sound for sound, _ in takes])
    echo = audio.reverberate(audio.mix([sound * room for sound, room in takes]), ROOM_SECONDS)
    length = audio.samples(_seconds(tune, tune.bars) - LEAD_IN_SECONDS)
    loop = audio.close_loop(audio.mix([dry, echo]), length)
    return audio.limit_loop(audio.at_loudness(loop, LOUDNESS), CEILING)
