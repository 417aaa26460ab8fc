#!/usr/bin/env python3
"""Draws a WAV's spectrogram (left and right mixed) as a PNG, on a log frequency axis up to 8 kHz,
so that a reader sees the engine's note climb and fall, the brakes' hiss and the chimes.

    spectrogram.py CAPTURE.wav PICTURE.png [TITLE]
"""
import sys
import wave

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def read_mono(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: 16-bit PCM expected")
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float32) / 32768
        return data.reshape(-1, w.getnchannels()).mean(axis=1), rate


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    samples, rate = read_mono(sys.argv[1])
    window = 4096
    hop = 1024
    frames = 1 + max(0, (len(samples) - window) // hop)
    taper = np.hanning(window)
    spectrum = np.empty((window // 2 + 1, frames), dtype=np.float32)
    for i in range(frames):
        chunk = samples[i * hop : i * hop + window]
        if len(chunk) < window:
            chunk = np.pad(chunk, (0, window - len(chunk)))
        spectrum[:, i] = np.abs(np.fft.rfft(chunk * taper))
    decibels = 20 * np.log10(spectrum + 1e-6)
    times = (np.arange(frames) * hop + window / 2) / rate
    freqs = np.fft.rfftfreq(window, 1 / rate)
    keep = (freqs >= 20) & (freqs <= 8000)
    figure, axes = plt.subplots(figsize=(12, 5), dpi=100)
    top = decibels.max()
    mesh = axes.pcolormesh(times, freqs[keep], decibels[keep], shading="auto", cmap="magma",
                           vmin=top - 80, vmax=top)
    axes.set_yscale("log")
    axes.set_xlabel("seconds")
    axes.set_ylabel("Hz")
    axes.set_title(sys.argv[3] if len(sys.argv) > 3 else sys.argv[1])
    figure.colorbar(mesh, ax=axes, label="dB")
    figure.tight_layout()
    figure.savefig(sys.argv[2])


if __name__ == "__main__":
    main()
