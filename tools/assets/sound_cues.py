"""The game's sound cues, each rendered with sox from a short recipe in this file.

A recipe takes a Studio (a scratch folder with a few helpers around sox) and returns the
finished sound; `render` then writes it as the 16-bit mono WAV the game loads. Pitches that
glide along a curve (the sirens, the scream, the passing ambulance) come from the small
oscillator in Studio.tone, because sox's own sweeps are straight lines that restart their
phase at every joint, which clicks. Noise, filters, envelopes, echoes and mixing are sox's.

build_assets.py tells a recipe apart from the rest of this file: an edit inside one
decorated recipe re-renders that cue alone, an edit anywhere else re-renders them all.
"""

from __future__ import annotations

import array
import functools
import math
import os
import random
import subprocess
import sys
import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

# What the game gets: mono 16-bit PCM, at a rate SDL converts from cheaply. Every
# intermediate file uses the same rate, so that sox never resamples between steps.
RATE = 22050
BITS = 16

# Every cue is brought to the same loudness at its loudest moment, so that a short bang is
# heard as loud as a long wail, rather than brought to the same peak with a fraction of its
# energy. The figure is what a loudness meter reads over its 400 ms window (LUFS); the peaks
# must then stay under the ceiling on their own, which is why the bangs and knocks here
# carry a body behind their first edge.
LOUDNESS = -16.0
CEILING = -1.0          # dBFS


class SoundError(Exception):
    pass


@dataclass(frozen=True)
class Cue:
    file: str
    shortest: float          # seconds; the rendered file is checked against both bounds
    longest: float
    recipe: Callable[["Studio"], Path]


CUES: dict[str, Cue] = {}


def cue(file: str, shortest: float, longest: float):
    """Registers the decorated function as the recipe of `file`, which must last from
    shortest to longest seconds."""
    def register(recipe):
        if file in CUES:
            raise SoundError(f"{file} has two recipes")
        CUES[file] = Cue(file, shortest, longest, recipe)
        return recipe
    return register


# ---- Oscillator shapes: amplitudes of harmonics 1, 2, 3, ... ---------------------------

SINE = (1.0,)
SAW = tuple(1.0 / n for n in range(1, 60))
SQUARE = tuple(1.0 / n if n % 2 else 0.0 for n in range(1, 60))
# A sawtooth with a softer top, between a reed and a voice.
BUZZ = tuple(1.0 / n ** 1.3 for n in range(1, 60))

TABLE_SIZE = 4096


def _table(harmonics: Sequence[float], top_hz: float) -> list[float]:
    """One cycle of the wave, keeping only the harmonics that stay below Nyquist at top_hz,
    so a sweep upwards never folds back down as aliasing."""
    return _cycle(tuple((n, a) for n, a in enumerate(harmonics, 1)
                        if a and n * top_hz < 0.45 * RATE))


@functools.lru_cache(maxsize=None)
def _cycle(usable: tuple[tuple[int, float], ...]) -> list[float]:
    wave = [sum(a * math.sin(2 * math.pi * n * i / TABLE_SIZE) for n, a in usable)
            for i in range(TABLE_SIZE)]
    peak = max(abs(v) for v in wave) or 1.0
    # Half of full scale, as synth() leaves it, and one sample past the end, so that reading
    # between the last and the first needs no wrap.
    return [0.5 * v / peak for v in wave + wave[:1]]


class _Curve:
    """A breakpoint curve [(time, value), ...] read at rising times: flat before the first
    point and after the last, straight between, or with log in equal ratios (semitones,
    for a pitch) rather than equal steps."""

    def __init__(self, points: Sequence[tuple[float, float]], log: bool = False):
        self.points = list(points)
        self.log = log
        self.at = 0

    def __call__(self, t: float) -> float:
        points = self.points
        if t <= points[0][0]:
            return points[0][1]
        while self.at + 1 < len(points) and points[self.at + 1][0] < t:
            self.at += 1
        if self.at + 1 == len(points):
            return points[-1][1]
        (t0, v0), (t1, v1) = points[self.at], points[self.at + 1]
        f = (t - t0) / (t1 - t0)
        return v0 * (v1 / v0) ** f if self.log else v0 + (v1 - v0) * f


def decay(seconds: float, half_life: float, attack: float = 0.002) -> list[tuple[float, float]]:
    """An envelope for shape(): a quick rise, then halving every half_life seconds, and
    down to nothing at the end, so that a sound cut short there does not click."""
    points = [(0.0, 0.0), (attack, 1.0)]
    t = attack
    while t + half_life / 2 < seconds:
        t += half_life / 2
        points.append((t, 0.5 ** ((t - attack) / half_life)))
    return points + [(seconds, 0.0)]


def note(name: str) -> float:
    """Hz of a note such as "A4", "C#5" or "Eb3", equal temperament."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


class Studio:
    """A scratch folder for one cue. Every method writes a new file there and returns it,
    so a recipe reads as a chain of sounds being made from other sounds."""

    def __init__(self, sox: str, scratch: Path, seed: int):
        self.sox = sox
        self.scratch = scratch
        # Seeded per cue, like sox's -R below, so that a render is the same every time.
        self.random = random.Random(seed)
        self._made = 0

    def _new(self) -> Path:
        self._made += 1
        return self.scratch / f"{self._made:03d}.sox"

    def run(self, *args, stdin: bytes | None = None) -> bytes:
        cmd = [self.sox, "-R", "-V2", *map(str, args)]
        proc = subprocess.run(cmd, input=stdin, capture_output=True)
        detail = proc.stderr.decode("utf-8", "replace").strip()
        # Named by their number in the scratch folder: the folder itself is gone by the time
        # anybody reads the message.
        what = "sox " + " ".join(str(a).replace(f"{self.scratch}{os.sep}", "") for a in args)
        if proc.returncode != 0:
            raise SoundError(f"{what} failed ({proc.returncode})"
                             + (f": {detail}" if detail else ""))
        # sox only warns when an effect runs past full scale, but the clipped peaks are heard
        # as crackle and their harmonics fold back as whistles; a recipe that clips needs a
        # "gain" step earlier in its chain.
        clipped = [line for line in detail.splitlines() if "clipped" in line]
        if clipped:
            raise SoundError(f"{what}: {'; '.join(clipped)}")
        return proc.stdout

    # -- making sound

    def synth(self, seconds: float, *wave, fx: Sequence = ()) -> Path:
        """sox's own generator: `synth(1, "pinknoise")`, `synth(0.2, "sine", "440")`.
        sox makes it at full scale; it is kept 6 dB under, so that the filters after it have
        room to ring."""
        out = self._new()
        self.run("-n", "-r", RATE, "-c", 1, out, "synth", seconds, *wave, "gain", -6, *fx)
        return out

    def _pitch(self, pitch: Sequence[tuple[float, float]], count: int,
               vibrato: tuple[float, float], wobble: float):
        """Hz at each of count samples: the (time, Hz) breakpoints, glided between in equal
        ratios, with vibrato (rate Hz, depth cents) and a random drift of up to wobble
        cents. The drift is a slow one (a fresh target every 40 ms) and a quarter as deep a
        fast one (every 7 ms), each eased between its targets, as a throat or a hinge does."""
        rate_hz, depth = vibrato
        seconds = count / RATE
        drifts = [(step, [self.random.uniform(-share, share) * wobble
                          for _ in range(int(seconds / step) + 2)])
                  for step, share in ((0.04, 1.0), (0.007, 0.25))] if wobble else []
        glide = _Curve(pitch, log=True)
        for i in range(count):
            t = i / RATE
            cents = depth * math.sin(2 * math.pi * rate_hz * t) if depth else 0.0
            for step, targets in drifts:
                k, f = divmod(t / step, 1.0)
                k = int(k)
                cents += targets[k] + (targets[k + 1] - targets[k]) * (3 - 2 * f) * f * f
            yield glide(t) * 2 ** (cents / 1200) if cents else glide(t)

    def tone(self, pitch: Sequence[tuple[float, float]], seconds: float,
             harmonics: Sequence[float] = SAW, vibrato: tuple[float, float] = (0.0, 0.0),
             wobble: float = 0.0, rough: Sequence[tuple[float, float]] = (),
             fx: Sequence = ()) -> Path:
        """A wave gliding through the (time, Hz) breakpoints with its phase running on, so
        that neither the glides nor the jumps click. rough, a (time, 0..1) curve, weakens
        every second cycle by that much: the rasp of a voice pushed past what it can hold,
        heard as a growl an octave under it. The wave crosses zero where a cycle starts, so
        the change of loudness there does not click."""
        count = round(seconds * RATE)
        top = max(hz for _, hz in pitch) * 2 ** ((vibrato[1] + 1.25 * wobble) / 1200)
        table = _table(harmonics, top)
        rasp = _Curve(rough) if rough else None
        samples = array.array("f", bytes(4 * count))
        phase = 0.0
        odd = False
        for i, hz in enumerate(self._pitch(pitch, count, vibrato, wobble)):
            odd ^= phase + hz / RATE >= 1.0
            phase = (phase + hz / RATE) % 1.0
            at, frac = divmod(phase * TABLE_SIZE, 1.0)
            at = int(at)
            samples[i] = table[at] + (table[at + 1] - table[at]) * frac
            if odd and rasp is not None:
                samples[i] *= 1.0 - rasp(i / RATE)
        return self._from_samples(samples, fx)

    def clicks(self, rate: Sequence[tuple[float, float]], seconds: float, wobble: float = 0.0,
               fx: Sequence = ()) -> Path:
        """One-sample clicks at a rate (clicks a second) gliding through the breakpoints:
        the raw stuff of creaks and rattles, sharp however slow."""
        count = round(seconds * RATE)
        samples = array.array("f", bytes(4 * count))
        phase = 0.0
        for i, hz in enumerate(self._pitch(rate, count, (0.0, 0.0), wobble)):
            phase += hz / RATE
            if phase >= 1.0:
                phase -= 1.0
                samples[i] = 0.5
        return self._from_samples(samples, fx)

    def samples(self, sound: Path) -> array.array:
        """The sound's samples as floats, full scale 1.0."""
        samples = array.array("f", self.run(sound, "-t", "raw", "-e", "floating-point",
                                            "-b", 32, "-L", "-"))
        if sys.byteorder != "little":
            samples.byteswap()
        return samples

    def _from_samples(self, samples: array.array, fx: Sequence = ()) -> Path:
        if sys.byteorder != "little":
            samples.byteswap()
        out = self._new()
        self.run("-t", "raw", "-e", "floating-point", "-b", 32, "-L", "-r", RATE, "-c", 1, "-",
                 out, *fx, stdin=samples.tobytes())
        return out

    # -- changing sound

    def fx(self, sound: Path, *effects) -> Path:
        """Any sox effects: `fx(s, "highpass", 300, "reverb", 40)`."""
        out = self._new()
        self.run(sound, out, *effects)
        return out

    def shape(self, sound: Path, envelope: Sequence[tuple[float, float]]) -> Path:
        """Multiplies the sound by a (time, gain) breakpoint curve, gains from 0 to 1, for
        the swells and bursts sox's fades cannot draw."""
        samples = self.samples(sound)
        gain = _Curve(envelope)
        for i in range(len(samples)):
            samples[i] *= gain(i / RATE)
        return self._from_samples(samples)

    def mix(self, *layers) -> Path:
        """Plays layers together. A layer is a sound, or (sound, start seconds, gain dB).
        Each is also scaled by 1/n, as sox does by default, so that layers at 0 dB cannot
        clip together; the level lost is won back when render() sets the loudness."""
        args = []
        for layer in layers:
            sound, start, gain = layer if isinstance(layer, tuple) else (layer, 0.0, 0.0)
            if start:
                sound = self.fx(sound, "pad", start)
            args += ["-v", f"{10 ** (gain / 20) / len(layers):.6f}", sound]
        out = self._new()
        self.run("-m", *args, out)
        return out

    def finish(self, sound: Path, seconds: float, room: Sequence = (), fade_in: float = 0.0,
               fade_out: float = 0.1) -> Path:
        """The last step of a recipe: into a room (sox reverb arguments), and cut to exactly
        `seconds` with a fade at the end. sox's reverb stops where its input stops, so the
        sound is padded first to let the room ring out."""
        effects = ["pad", 0, seconds, "gain", -6]
        if room:
            effects += ["reverb", *room]
        return self.fx(sound, *effects, "trim", 0, seconds,
                       "fade", "q", fade_in, seconds, fade_out)


# ---- Loudness ------------------------------------------------------------------------

def _k_weighting(rate: int) -> list[tuple[float, float, float, float, float]]:
    """The two biquads (b0, b1, b2, a1, a2) of the loudness meter's ear: a shelf lifting
    the top by 4 dB, as a head does, and a highpass under 40 Hz. They are given as analogue
    prototypes and mapped to the rate by the bilinear transform, so that they fit 22.05 kHz
    as well as the 48 kHz the usual tables are for."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    return [shelf, (1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)]


@dataclass(frozen=True)
class Loudness:
    loudest: float       # LUFS of the loudest 400 ms
    integrated: float    # LUFS over the whole, gated as a programme meter gates


def loudness(samples: Sequence[float], rate: int = RATE) -> Loudness:
    """A loudness meter's two readings of samples (full scale 1.0), -inf for silence.
    The loudest 400 ms is what the cues are matched by: most of them are over in a second,
    which a programme's gated figure would measure more by how long they ring than by how
    loud they are. Both are the figures a broadcast loudness meter shows, so any such meter
    can check the cues."""
    for b0, b1, b2, a1, a2 in _k_weighting(rate):
        out = []
        x1 = x2 = y1 = y2 = 0.0
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        samples = out
    # Running sums of the energy, so that every window is one subtraction. A sound shorter
    # than the window is read as the meter would read it followed by silence.
    window = round(0.4 * rate)
    energy = [0.0]
    total = 0.0
    for y in samples:
        total += y * y
        energy.append(total)
    energy += [total] * max(0, window + 1 - len(energy))

    def lufs(mean_square: float) -> float:
        return -0.691 + 10 * math.log10(mean_square) if mean_square > 0 else -math.inf

    loudest = max(energy[i + window] - energy[i] for i in range(len(energy) - window)) / window
    # The programme figure: windows every 100 ms; those under -70 LUFS are left out, and
    # then those more than 10 LU under the mean of the rest.
    blocks = [(energy[i + window] - energy[i]) / window
              for i in range(0, len(energy) - window, round(0.1 * rate))]
    blocks = [b for b in blocks if lufs(b) > -70]
    if blocks:
        gate = lufs(sum(blocks) / len(blocks)) - 10
        blocks = [b for b in blocks if lufs(b) > gate]
    return Loudness(lufs(loudest), lufs(sum(blocks) / len(blocks)) if blocks else -math.inf)


def render(cue: Cue, sox: str, scratch: Path, out: Path) -> None:
    """Renders one cue to `out` as a 16-bit mono WAV whose loudest moment reads LOUDNESS,
    using the empty folder scratch for its steps."""
    studio = Studio(sox, scratch, zlib.crc32(cue.file.encode("utf-8")))
    sound = cue.recipe(studio)
    samples = studio.samples(sound)
    level = loudness(samples).loudest
    if level == -math.inf:
        raise SoundError("is silent")
    gain = LOUDNESS - level
    peak = 20 * math.log10(max(map(abs, samples))) + gain
    if peak > CEILING:
        raise SoundError(f"would peak at {peak:+.1f} dBFS at {LOUDNESS:g} LUFS, over the "
                         f"ceiling of {CEILING:g} dBFS: its peaks stand too far above its body")
    studio.run(sound, "-t", "wav", "-e", "signed-integer", "-b", BITS, "-r", RATE, "-c", 1, out,
               "gain", f"{gain:.2f}")


# ---- The cues ----------------------------------------------------------------------------

@cue("gunshot.wav", 0.8, 1.3)
def gunshot(s: Studio) -> Path:
    # The crack: a bright edge of a few milliseconds, the bullet leaving the barrel.
    crack = s.shape(s.synth(0.03, "whitenoise", fx=["highpass", 2000]),
                    decay(0.03, 0.003, attack=0.0005))
    # The blast behind it, which is what the ear takes for the loudness of a shot: noise over
    # a thump that drops in pitch, driven hard, held for a good tenth of a second and then
    # let go (shaped after the drive, which would otherwise flatten the fall).
    noise = s.synth(0.8, "whitenoise", fx=["lowpass", 5000])
    thump = s.tone([(0, 200), (0.1, 90), (0.3, 70)], 0.8, SINE)
    blast = s.shape(s.fx(s.mix(noise, (thump, 0, 0)), "overdrive", 20, "gain", -4,
                         "highpass", 35, "lowpass", 7000),
                    [(0, 0), (0.002, 1), (0.012, 0.8), (0.05, 0.7), (0.1, 0.5), (0.13, 0.28),
                     (0.18, 0.08), (0.3, 0.025), (0.5, 0.006), (0.8, 0)])
    bang = s.mix((crack, 0, -4), blast)
    # The echo: a far wall answering a quarter of a second later, duller and quieter, and
    # a fainter second bounce; the room's reverb joins them into one tail.
    far = s.fx(bang, "pad", 0, 0.5, "lowpass", 2500, "reverb", 50, 70, 100)
    shot = s.mix(bang, (far, 0.24, -9), (far, 0.47, -17))
    return s.finish(shot, 1.0, room=(25, 60, 60), fade_out=0.25)


def passing(closest_at: float, speed: float = 22.0, distance: float = 8.0):
    """For a vehicle driving past, nearest at closest_at seconds: (pitch factor, loudness)
    at time t, from the Doppler shift of its speed along the line to the listener and one
    over its distance."""
    def at(t: float) -> tuple[float, float]:
        along = speed * (t - closest_at)
        away = along / math.hypot(along, distance)          # cosine of the angle, -1..1
        return 343.0 / (343.0 + speed * away), distance / math.hypot(along, distance)
    return at


@cue("ambulance.wav", 2.5, 3.6)
def ambulance(s: Studio) -> Path:
    # The European two-tone horn, A4 and D5, half a second each, driving past the
    # listener: higher and swelling as it comes, lower and fading as it goes.
    seconds, half_period = 3.3, 0.5
    car = passing(closest_at=1.55)
    pitch = []
    for i in range(int(seconds / 0.01) + 1):
        t = i * 0.01
        base = note("A4") if int(t / half_period) % 2 == 0 else note("D5")
        pitch.append((t, base * car(t)[0]))
    horn = s.tone(pitch, seconds, SQUARE, fx=["gain", -8, "highpass", 250, "lowpass", 4000,
                                               "overdrive", 6, "gain", -4, "highpass", 250,
                                               "lowpass", 5000])
    # Far away only the low end of the horn carries; the bright copy takes over close up.
    dull = s.fx(horn, "lowpass", 900)
    near = [(i * 0.05, car(i * 0.05)[1]) for i in range(int(seconds / 0.05) + 1)]
    far = [(t, 0.25 * (1 - g) + 0.08) for t, g in near]
    engine = s.shape(s.synth(seconds, "brownnoise", fx=["lowpass", 400]),
                     [(t, g * g) for t, g in near])
    street = s.mix(s.shape(horn, near), s.shape(dull, far), (engine, 0, -10))
    return s.finish(street, seconds, room=(30, 50, 100), fade_in=0.05, fade_out=0.3)


@cue("siren.wav", 2.5, 3.6)
def siren(s: Studio) -> Path:
    # The police wail: a motor-driven sweep that rises quickly and levels off near the top,
    # then sinks back, twice, growing a little louder as the car comes closer.
    low, high = 620.0, 1450.0
    pitch = [(0.0, low)]
    for start in (0.0, 1.55):
        pitch += [(start + 0.25, low * 1.45), (start + 0.6, high * 0.93), (start + 0.9, high),
                  (start + 1.2, high * 0.8), (start + 1.55, low)]
    seconds = 3.2
    wail = s.tone(pitch, seconds, (1.0, 0.25, 0.35, 0.1, 0.12, 0.05, 0.05),
                  vibrato=(6.0, 8.0), fx=["gain", -6, "highpass", 400, "lowpass", 4500])
    return s.finish(s.shape(wail, [(0, 0.5), (seconds, 1.0)]), seconds, room=(35, 50, 100),
                    fade_in=0.08, fade_out=0.35)


def chime(s: Studio, hz: float, seconds: float) -> Path:
    """A struck metal bar: a long fundamental and a few partials that die sooner."""
    partials = [(1.0, 0.0, 0.35), (2.0, -10, 0.15), (3.0, -18, 0.08), (4.16, -16, 0.05)]
    strike = s.shape(s.synth(0.03, "whitenoise", fx=["highpass", 3000]), decay(0.03, 0.004))
    layers = [(s.shape(s.tone([(0, hz * ratio)], seconds, SINE), decay(seconds, half_life)),
               0, gain) for ratio, gain, half_life in partials]
    return s.mix(*layers, (strike, 0, -22))


@cue("elevator.wav", 1.6, 2.6)
def elevator(s: Studio) -> Path:
    # The motor: mains hum with a whine that climbs as the car gets going and sinks as it
    # slows, over the rumble of the shaft; then the arrival chime.
    ride = 1.3
    hum = s.tone([(0, 100)], ride, BUZZ, fx=["gain", -6, "lowpass", 700])
    whine = s.tone([(0, 380), (0.5, 620), (0.9, 620), (ride, 450)], ride, (1.0, 0.2),
                   fx=["gain", -6, "tremolo", 9, 20])
    rumble = s.synth(ride, "brownnoise", fx=["lowpass", 250, "tremolo", 3, 40])
    motor = s.shape(s.mix(hum, (whine, 0, -6), (rumble, 0, -4)),
                    [(0, 0), (0.2, 1), (ride - 0.35, 1), (ride, 0)])
    ding = chime(s, note("C6"), 1.0)
    return s.finish(s.mix(motor, (ding, ride - 0.1, 6)), ride + 0.9, room=(20, 50, 30),
                    fade_out=0.15)


@cue("respirator.wav", 2.5, 3.6)
def respirator(s: Studio) -> Path:
    # One breath of the machine: air pushed in with a hiss that brightens as the bellows
    # press, a valve's click, and the softer, darker sigh of the air let out, all under the
    # heart monitor's beep at seventy a minute.
    seconds = 3.1
    low = s.synth(seconds, "pinknoise", fx=["bandpass", 600, "1.2q", "gain", -3])
    high = s.synth(seconds, "pinknoise", fx=["bandpass", 2200, "1.5q", "gain", -3])
    breath_in = [(0.05, 0), (0.4, 0.6), (1.05, 1.0), (1.15, 0)]
    breath_out = [(1.35, 0), (1.5, 0.7), (2.2, 0.3), (2.65, 0)]
    air = s.mix(s.shape(high, breath_in),
                s.shape(low, [(0.05, 0), (0.4, 0.3), (1.05, 0.5), (1.15, 0), *breath_out]),
                (s.shape(high, breath_out), 0, -8))
    click = s.shape(s.synth(0.02, "whitenoise", fx=["bandpass", 3000, "2q"]), decay(0.02, 0.003))
    beep = s.synth(0.13, "sine", 960, fx=["fade", "q", 0.005, 0.13, 0.02])
    beats = [(beep, 0.2 + i * 0.857, -16) for i in range(4)]
    return s.finish(s.mix((air, 0, 12), (click, 1.15, 0), (click, 2.68, -4), *beats), seconds,
                    room=(15, 60, 20))


@cue("doorcreak.wav", 0.9, 1.7)
def doorcreak(s: Studio) -> Path:
    # The latch lets go, and the hinge groans as it starts to turn: a train of clicks whose
    # rate wanders as the door swings, rung through the resonances of a wooden panel.
    seconds = 1.4
    rate = [(0.0, 40), (0.1, 50), (0.3, 120), (0.5, 85), (0.75, 160), (0.95, 130),
            (1.15, 190), (1.3, 110)]
    clicks = s.clicks(rate, seconds, wobble=180)
    panel = s.fx(clicks, "highpass", 250, "lowpass", 3500, "lowpass", 5000,
                 "equalizer", 480, "6q", 14, "equalizer", 1100, "8q", 12,
                 "equalizer", 2300, "8q", 10, "gain", -10)
    # Once the door swings freely the dry hinge squeals: stick and slip too fast to hear
    # apart, a thin, rough tone that climbs with the speed of the door, sags as it slows
    # for a moment, and climbs higher before it stops.
    squeal = s.tone([(0.0, 520), (0.35, 560), (0.6, 820), (0.8, 700), (1.1, 1180),
                     (seconds, 1050)], seconds, (1.0, 0.6, 0.45, 0.2, 0.15, 0.08),
                    vibrato=(11.0, 25), wobble=50,
                    fx=["gain", -6, "highpass", 400, "equalizer", 1100, "8q", 6, "gain", -6,
                        "tremolo", 23, 50])
    # The grip of the hinge comes and goes, the squeal with it.
    grip = [(0.0, 0.0), (0.08, 0.5)] + [
        (0.08 + 0.05 * i, s.random.uniform(0.45, 1.0)) for i in range(1, 24)] + [(seconds, 0.0)]
    swinging = [(0.0, 0.0), (0.3, 0.0), (0.45, 0.7), (0.6, 1.0), (0.78, 0.5), (0.9, 0.9),
                (1.2, 1.0), (1.32, 0.4), (seconds, 0.0)]
    hinge = s.mix(s.shape(panel, grip), (s.shape(s.shape(squeal, grip), swinging), 0, -7))
    latch = s.shape(s.synth(0.06, "whitenoise", fx=["bandpass", 1800, "3q"]),
                    decay(0.06, 0.008, attack=0.004))
    return s.finish(s.mix(hinge, (latch, 0.01, -9)), seconds, room=(25, 50, 40),
                    fade_in=0.005)


@cue("intromelody.wav", 4.0, 6.5)
def intromelody(s: Studio) -> Path:
    # An organ over a low drone in A minor: up the minor triad, then creeping down by
    # half steps to the leading tone and back, in a big cold room.
    tune = [("E4", 0.45), ("A4", 0.45), ("C5", 0.45), ("B4", 0.45), ("G#4", 0.9),
            ("F4", 0.45), ("E4", 0.45), ("D#4", 0.35), ("E4", 1.0)]
    pitch, gaps, t = [], [(0.0, 0.0)], 0.0
    for name, length in tune:
        # Legato: the pitch jumps within 10 ms and the sound only dips between notes.
        pitch += [(t + 0.01, note(name)), (t + length, note(name))]
        gaps += [(t + 0.03, 1.0), (t + length - 0.03, 0.85), (t + length, 0.5)]
        t += length
    seconds = t + 0.8
    gaps += [(t + 0.05, 0.0)]
    drawbars = (1.0, 0.55, 0.4, 0.3, 0.0, 0.15, 0.0, 0.12)
    organ = s.mix(s.tone(pitch, seconds, drawbars, vibrato=(5.5, 9)),
                  s.tone([(t0, hz * 2 ** (7 / 1200)) for t0, hz in pitch], seconds, drawbars,
                         vibrato=(6.1, 9)))
    organ = s.fx(s.shape(organ, gaps), "tremolo", 5.8, 25, "lowpass", 3500)
    drone = s.mix(s.tone([(0, note("A2"))], seconds, SAW, wobble=6),
                  s.tone([(0, note("E3"))], seconds, SAW, wobble=6))
    drone = s.shape(s.fx(drone, "lowpass", 500, "lowpass", 800),
                    [(0, 0), (1.2, 1), (seconds - 0.8, 1), (seconds, 0)])
    # A thin voice an octave up, wavering like a theremin, for the chill.
    ghost = s.shape(s.tone([(t0, 2 * hz) for t0, hz in pitch], seconds, SINE, vibrato=(4.5, 30)),
                    [(0, 0), (1.5, 0), (3.0, 1), (t, 1), (t + 0.3, 0)])
    return s.finish(s.mix(organ, (drone, 0, -3), (ghost, 0, -14)), seconds,
                    room=(80, 40, 100, 100, 20), fade_in=0.02, fade_out=0.7)


def vowel(s: Studio, source: Path, formants: Sequence[tuple[float, float, float]]) -> Path:
    """A voice tract: the source through parallel resonances, each (Hz, bandwidth Hz, dB)."""
    return s.mix(*[(s.fx(source, "bandpass", hz, f"{width}h"), 0, gain)
                   for hz, width, gain in formants])


@cue("scream.wav", 1.2, 1.9)
def scream(s: Studio) -> Path:
    # A man's "aaah!": the voice leaps up past where it can hold, overshoots and wavers,
    # cracks up into a thin falsetto for a moment, falls back into the chest with a growl,
    # and sags away downwards as the breath runs out. The vowel is a shouted open "a", made
    # by the formants of a man's vocal tract, filtered twice to make them stand out.
    seconds = 1.55
    crack, back = 0.6, 0.74
    pitch = [(0.0, 190), (0.07, 400), (0.13, 480), (0.22, 425), (0.4, 460), (crack, 440),
             (crack + 0.015, 650), (back - 0.03, 600), (back, 390), (0.95, 380), (1.1, 340),
             (1.35, 250), (seconds, 170)]
    # The rasp comes with the leap, eases while the voice holds, and grows as it tires; the
    # falsetto is clean.
    rasp = [(0.0, 0.6), (0.15, 0.25), (0.45, 0.4), (crack, 0.55), (crack + 0.01, 0.0),
            (back - 0.01, 0.0), (back, 0.5), (1.2, 0.65), (seconds, 0.4)]
    chest = s.tone(pitch, seconds, BUZZ, vibrato=(5.5, 40), wobble=70, rough=rasp,
                   fx=["gain", -6])
    # The falsetto is another voice: fewer overtones, and there only for the crack.
    head = s.tone(pitch, seconds, (1.0, 0.35, 0.15, 0.08, 0.04), vibrato=(6.5, 30), wobble=50,
                  fx=["gain", -6])
    # At each break the voice drops out for a moment, as a cracking voice does.
    folds = s.mix(s.shape(chest, [(crack - 0.01, 1), (crack + 0.005, 0), (back - 0.005, 0),
                                  (back + 0.02, 1)]),
                  s.shape(head, [(crack, 0), (crack + 0.025, 1), (back - 0.03, 0.9),
                                 (back - 0.005, 0)]))
    breath = s.synth(seconds, "pinknoise", fx=["highpass", 800])
    source = s.mix(folds, (breath, 0, -9))
    tract = [(850, 260, 0), (1300, 280, -2), (2700, 350, -6), (3500, 400, -10)]
    aah = vowel(s, vowel(s, source, tract), tract)
    # sox's overdrive bends the wave lopsided, which leaves an offset the highpass takes out.
    aah = s.fx(aah, "gain", -6, "overdrive", 10, "gain", -3, "highpass", 150)
    aah = s.shape(aah, [(0, 0), (0.05, 0.9), (0.2, 1.0), (1.1, 0.85), (1.4, 0.4), (seconds, 0)])
    return s.finish(aah, seconds + 0.15, room=(30, 50, 60), fade_out=0.15)


@cue("ripper.wav", 0.5, 1.5)
def ripper(s: Studio) -> Path:
    # It holds the game while it plays, so it is quick. A blade's swish rising in pitch,
    # then flesh tearing (ragged crackle) over a wet, bubbling squelch, and a last plop.
    seconds = 1.05
    hiss = s.synth(0.2, "whitenoise", fx=["highpass", 1500])
    swish = s.mix(s.shape(s.fx(hiss, "bandpass", 2500, "2q"), [(0, 0), (0.08, 1), (0.16, 0)]),
                  s.shape(s.fx(hiss, "bandpass", 6000, "2q"), [(0, 0), (0.1, 0), (0.17, 1),
                                                                (0.2, 0)]))
    crackle = s.clicks([(0, 90), (0.3, 160), (0.5, 60)], 0.5, wobble=900,
                       fx=["bandpass", 1400, "1q", "gain", 6])
    shreds = s.synth(0.5, "whitenoise", fx=["bandpass", 1800, "1.5q"])
    # The tear goes in ragged jerks: loudness jumping at random every 12 ms.
    jerks = [(0.0, 0.0)] + [(0.012 * i, s.random.choice((0.1, 0.4, 1.0)))
                            for i in range(1, 40)] + [(0.5, 0.0)]
    tear = s.mix((s.shape(shreds, jerks), 0, -4), crackle)
    # The squelch: a gurgle through a mouth going "oo-ah-oo", bubbling in loudness.
    gut = s.tone([(0, 170), (0.15, 120), (0.55, 70)], 0.6, BUZZ, wobble=250,
                 fx=["gain", -6, "tremolo", 17, 70])
    oo = vowel(s, gut, [(320, 80, 0), (800, 120, -8)])
    ah = vowel(s, gut, [(750, 120, 0), (1150, 140, -4)])
    squelch = s.mix(s.shape(oo, [(0, 0), (0.04, 1), (0.15, 0.2), (0.3, 0.2), (0.45, 1), (0.6, 0)]),
                    s.shape(ah, [(0, 0), (0.08, 0.1), (0.2, 1), (0.3, 1), (0.45, 0.1), (0.6, 0)]))
    # Bubbles: short upward chirps at random moments, and the plop, a downward one.
    bubbles = [(s.shape(s.tone([(0, f), (0.03, 2.5 * f)], 0.035, SINE), decay(0.035, 0.01)),
                0.25 + s.random.uniform(0, 0.45), -12)
               for f in (300, 420, 350, 520, 280)]
    plop = s.shape(s.tone([(0, 700), (0.08, 180)], 0.1, SINE), decay(0.1, 0.025))
    return s.finish(s.mix(swish, (tear, 0.14, -3), (squelch, 0.16, 16), *bubbles,
                          (plop, 0.85, -12)), seconds, room=(15, 50, 20), fade_out=0.05)
