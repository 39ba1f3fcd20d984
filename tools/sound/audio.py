"""What every clip needs: filters, the room, loudness and Ogg files. A sound is an array of stereo frames."""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def fall(time, decay):
    """An envelope that loses 60 dB in `decay` seconds."""
    return gain(-60 * time / decay)


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound, axis=0)


def balance(pan):
    """The two channels' gains for a place from -1 (left) to 1 (right), at equal power."""
    return np.sqrt([1 - pan, 1 + pan])


def reverberate(sound, decay):
    """The echo alone of a soft room whose highs die first. It is longer than the sound by `decay`."""
    time = np.arange(samples(decay))[:, None] / RATE
    noise = np.random.default_rng(1).standard_normal((len(time), 2))
    bands = [(150, 900, 1.0), (900, 3000, 0.75), (3000, 7000, 0.4)]
    room = sum(band(noise, low, high) * fall(time, decay * share) for low, high, share in bands)
    room *= np.clip((time - 0.012) / 0.03, 0, 1)
    # Scaled so that the echo of a note in the middle register is about as loud as the note.
    response = np.abs(np.fft.rfft(room, RATE * 4, axis=0))[200 * 4 : 2000 * 4]
    return signal.oaconvolve(sound, room / np.sqrt(np.mean(response**2)), axes=0)


def mix(sounds):
    total = np.zeros((max(map(len, sounds)), 2))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def close_loop(sound, length):
    """Folds whatever rings on past `length` over the start, and begins at a nearby zero crossing."""
    loop = mix([sound[start : start + length] for start in range(0, len(sound), length)])
    nearby = np.abs(loop[: samples(0.02)]).max(axis=1)
    return np.roll(loop, -1 - np.argmin(nearby[:-1] + nearby[1:]), axis=0)


def limit_loop(loop, ceiling):
    """Eases the level down around the few peaks that pass `ceiling` decibels."""
    allowed = gain(ceiling) / np.maximum(np.abs(loop).max(axis=1), gain(ceiling))
    span = samples(0.04)
    held = ndimage.minimum_filter1d(allowed, span, mode="wrap")
    return loop * ndimage.uniform_filter1d(held, span, mode="wrap")[:, None]


def _block_powers(sound, seconds):
    """Mean power in overlapping blocks, weighted for the ear as in ITU-R BS.1770."""
    shelf = [1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260]
    rumble = [1, -2, 1, 1, -1.98917, 0.98920]
    size = samples(seconds)
    power = np.sum(signal.sosfilt([shelf, rumble], sound, axis=0) ** 2, axis=1)
    energy = np.cumsum(np.pad(power, (1, max(0, size - len(power)))))
    return (energy[size:] - energy[:-size])[:: size // 4] / size


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(sound):
    """Integrated loudness in LUFS; rests do not count."""
    powers = _block_powers(sound, 0.4)
    powers = powers[powers > powers.max() * 1e-5]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """The loudness of the loudest fifth of a second, which is about how the ear weighs a short sound."""
    return _lufs(_block_powers(sound, 0.2).max())


def at_loudness(sound, target, meter=loudness):
    return sound * gain(target - meter(sound))


def write_ogg(path, sound, quality):
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{path.name} would clip")
    # A fixed serial number makes an unchanged clip come out as the same bytes.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--serial=1", f"--quality={quality}"]
    frames = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run([*command, "-o", path, "-"], input=frames, check=True)


def read_ogg(path):
    frames = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    return np.frombuffer(frames, "<i2").reshape(-1, 2) / 32768
