"""Synthesises the effects and the rain from their recipes, with one small family of voices."""

import tomllib

import numpy as np

import audio

EFFECT_ROOM_SECONDS = 0.6
RAIN_ROOM_SECONDS = 0.8
SILENCE = audio.gain(-54)


def _struck(time, pitch, decay, partials):
    """A struck bar; each partial is (multiple of the pitch, strength, share of the decay)."""
    return sum(strength * np.sin(2 * np.pi * pitch * multiple * time) * audio.fall(time, decay * share)
               for multiple, strength, share in partials)


def _glide(pitches):
    return np.sin(2 * np.pi * np.cumsum(pitches) / audio.RATE)


def wood(time, pitch, decay, _random):
    return _struck(time, pitch, decay, [(1, 1, 1), (2, 0.08, 0.6), (3.98, 0.2, 0.3), (6.3, 0.04, 0.12)])


def glass(time, pitch, decay, _random):
    return _struck(time, pitch, decay, [(1, 0.7, 1), (1.004, 0.25, 1), (2, 0.14, 0.6), (4.07, 0.05, 0.25)])


def drop(time, pitch, decay, _random):
    rising = pitch * (1.25 - 0.55 * np.exp(-6 * time / decay))
    return _glide(rising) * audio.fall(time, decay) * (1 - np.exp(-25 * time / decay)) * 2


def thud(time, pitch, decay, _random):
    return _glide(pitch * (0.8 + 0.7 * np.exp(-12 * time / decay))) * audio.fall(time, decay)


def chirp(time, pitch, decay, _random):
    arch = np.sin(np.pi * time / decay)
    return _glide(pitch * (0.85 + 0.2 * arch + 0.2 * time / decay)) * arch * audio.fall(time, decay * 4)


def air(time, pitch, decay, random):
    noise = audio.band(random.standard_normal(len(time)), pitch / 1.5, pitch * 1.5)
    return noise / noise.std() * audio.fall(time, decay) * (1 - np.exp(-14 * time / decay))


VOICES = {voice.__name__: voice for voice in (wood, glass, drop, thud, chirp, air)}


def _hertz(note):
    """The pitch of a natural note such as "A4"."""
    semitones = "C D EF G A B".index(note[0]) + 12 * int(note[1])
    return 440 * 2 ** ((semitones - 57) / 12)


def _strike(sound, at, voice, pitch, decay, gains, random):
    time = np.arange(audio.samples(decay)) / audio.RATE
    soft_edge = np.minimum(time / 0.002, 1)
    start = audio.samples(at)
    sound[start : start + len(time)] += np.outer(VOICES[voice](time, pitch, decay, random) * soft_edge, gains)


def _silence(seconds):
    return np.zeros((audio.samples(seconds) + 1, 2))


def render_effect(path):
    recipe = tomllib.loads(path.read_text())
    random = np.random.default_rng(1)
    dry = _silence(max(stroke["at"] + stroke["decay"] for stroke in recipe["strokes"]))
    for stroke in recipe["strokes"]:
        gains = audio.balance(0) * audio.gain(stroke["level"])
        _strike(dry, stroke["at"], stroke["voice"], _hertz(stroke["note"]), stroke["decay"], gains, random)
    sound = audio.mix([dry, recipe["room"] * audio.reverberate(dry, EFFECT_ROOM_SECONDS)])

    # An inaudible tail would only keep one of the mixer's channels busy.
    level = np.abs(sound).max(axis=1)
    sound = sound[: np.flatnonzero(level > level.max() * SILENCE)[-1]]
    fade = audio.samples(0.02)
    sound[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return audio.at_loudness(sound, recipe["loudness"], audio.burst_loudness)


def _wash(wash, length, random):
    noise = np.pad(random.standard_normal((length, 2)), ((0, audio.RATE), (0, 0)))
    return audio.band(noise, wash["low"], wash["high"])


def _shower(shower, seconds, random):
    sound = _silence(seconds + shower["decay"][1])
    for at in random.uniform(0, seconds, shower["per_second"] * seconds):
        pitch = np.exp(random.uniform(*np.log(shower["pitch"])))
        # No drop is much louder than the rest: one that stood out would give the loop away.
        gains = audio.balance(random.uniform(-0.95, 0.95)) * audio.gain(random.uniform(-14, 0))
        _strike(sound, at, shower["voice"], pitch, random.uniform(*shower["decay"]), gains, random)
    return sound


def render_rain(path):
    recipe = tomllib.loads(path.read_text())
    random = np.random.default_rng(1)
    length = audio.samples(recipe["seconds"])
    layers = [(_wash(wash, length, random), wash["level"]) for wash in recipe["washes"]]
    layers += [(_shower(shower, recipe["seconds"], random), shower["level"]) for shower in recipe["showers"]]
    dry = audio.mix([audio.at_loudness(sound, level) for sound, level in layers])
    sound = audio.mix([dry, recipe["room"] * audio.reverberate(dry, RAIN_ROOM_SECONDS)])
    return audio.at_loudness(audio.close_loop(sound, length), recipe["loudness"])
