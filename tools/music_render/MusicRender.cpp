// Renders the game's music score to a WAV file and a picture of it (the waveform of both sides
// above a spectrogram), and prints the figures that matter when listening is not enough: the
// length of one pass, the peak and the loudness, the largest step between two samples at the
// loop point and elsewhere, and what a second of music costs to synthesise.
//
//   build/dev/hl_music_render assets/music/household.json out.wav [--png out.png]
//       [--seconds N] [--rate HZ] [--balance]   (--balance: each part's level alone)
//
// The sound effects the same way, one by name ("list" names them all): a loop three times
// over, so its seam is in the file twice, a one-shot with a little silence after it.
//
//   build/dev/hl_music_render --effect tap_water out.wav [--png out.png]

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/music/EffectSynth.h"
#include "platform/music/MusicSynth.h"
#include "platform/music/Score.h"

namespace {

// Shifts out the least significant byte first, so the file gets the little-endian order of RIFF
// whatever the host's own order is. 44100, which is 0xAC44, comes out as 44 AC 00 00.
void Put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

// Expects interleaved left and right floats. The sizes in the header are worked out from the
// vector beforehand, so nothing has to be patched after the samples are written.
bool WriteWav(const std::string& path, const std::vector<float>& stereo, int rate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // The vector already counts both sides, so two bytes per element is the whole data size: 3
    // frames are 6 floats and 12 bytes.
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size covers all that follows this field: 4 for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has a 16 byte body: format 1 (PCM), 2 channels, the frame rate, bytes per
    // second, bytes per frame and bits per sample. Their order and widths are fixed by the format.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 2);
    Put32(out, static_cast<std::uint32_t>(rate));
    // Four bytes per frame, two sides of two bytes each, so a rate of 32000 gives 128000 bytes per
    // second.
    Put32(out, static_cast<std::uint32_t>(rate) * 4);
    Put16(out, 4);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    // Clamping comes before the cast, otherwise a sample beyond full scale would wrap to the
    // opposite sign. 1.0 is stored as 32767 and -1.0 as -32767.
    for (float v : stereo)
        Put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f))));
    return static_cast<bool>(out);
}

// In-place radix-2 transform. The length must be a power of two, and the result is not divided by
// it, so bin levels grow with the length.
void Fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    // Reorders the input by bit-reversed index. j counts along with i but carries from the top bit
    // downwards: for n = 8 it runs 4, 2, 6, 1, 5, 3, 7.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Each pair is met twice, once from either end; swapping only when i is the smaller keeps
        // the second visit from undoing the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into one of length len, so 2048 points take
    // 11 rounds.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const float angle = -6.2831853f / static_cast<float>(len);
        const std::complex<float> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            // The rotation factor starts again at 1 for each block and turns by one len-th of a
            // circle per step.
            std::complex<float> t(1.f, 0.f);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * t;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                t *= w;
            }
        }
    }
}

// Waveform (two sides, 2 x 100 px) above a spectrogram (0..8 kHz on a log level scale).
bool WritePicture(const std::string& path, const std::vector<float>& stereo, int rate) {
    const int width = 1600, wave = 100, spectrum = 300, height = 2 * wave + spectrum;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3), 20);
    const std::size_t frames = stereo.size() / 2;
    for (int x = 0; x < width; ++x) {
        // Column x covers frames a up to but not including b. The next column starts at b, so no
        // frame is skipped: 32000 frames give 20 per column. With fewer frames than columns some
        // ranges are empty and show just the centre line.
        const std::size_t a = frames * x / width, b = frames * (x + 1) / width;
        for (int side = 0; side < 2; ++side) {
            float lo = 0.f, hi = 0.f;
            for (std::size_t f = a; f < b; ++f) {
                lo = std::min(lo, stereo[2 * f + side]);
                hi = std::max(hi, stereo[2 * f + side]);
            }
            const int mid = side * wave + wave / 2;
            // Rows count downwards, so the highest sample gives the upper end y0. On side 0 the
            // centre is row 50, and a peak of 1.0 reaches row 0.
            const int y0 = mid - static_cast<int>(hi * wave / 2),
                      y1 = mid - static_cast<int>(lo * wave / 2);
            // Limiting the rows to this side's strip keeps samples beyond full scale from drawing
            // into the other side or the spectrogram.
            for (int y = std::max(y0, side * wave); y <= std::min(y1, side * wave + wave - 1);
                 ++y) {
                std::uint8_t* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
                p[0] = 90;
                p[1] = 200;
                p[2] = 140;
            }
        }
        const std::size_t n = 2048;
        std::vector<std::complex<float>> bins(n);
        // Near the end the window moves back so that 2048 real frames still fit. A sound shorter
        // than that starts at 0, and its last frame is repeated to fill the rest.
        const std::size_t from = std::min(a, frames > n ? frames - n : 0);
        for (std::size_t i = 0; i < n; ++i) {
            // The Hann curve fades the cut ends of the window, which would otherwise smear energy
            // over all bins. The two sides are averaged into one signal.
            const float hann = 0.5f - 0.5f * std::cos(6.2831853f * i / n);
            const std::size_t f = std::min(from + i, frames - 1);
            bins[i] = hann * 0.5f * (stereo[2 * f] + stereo[2 * f + 1]);
        }
        Fft(bins);
        for (int y = 0; y < spectrum; ++y) {
            // The bottom row is 0 Hz and the top one just under 8 kHz, 7973 Hz.
            const double hz = 8000.0 * (spectrum - 1 - y) / spectrum;
            // Frequency to bin number: at a rate of 32000, 1000 Hz falls in bin 64.
            const auto k = static_cast<std::size_t>(hz * n / rate);
            // For real input the bins above n / 2 mirror those below, so at low rates the rows
            // past half the rate repeat the last useful bin. The small addend keeps the logarithm
            // finite on silence.
            const float db = 20.f * std::log10(std::abs(bins[std::min(k, n / 2)]) + 1e-6f);
            // Maps -40 dB to 0 and 30 dB to 1, so -5 dB lands at 0.5. Levels above 0 dB are normal
            // here because Fft does not scale its result.
            const float v = std::clamp((db + 40.f) / 70.f, 0.f, 1.f);
            std::uint8_t* p = &rgb[static_cast<std::size_t>(((2 * wave + y) * width + x) * 3)];
            // Runs from dark blue (0, 0, 200) for quiet to orange (255, 180, 80) for loud.
            p[0] = static_cast<std::uint8_t>(255 * v);
            p[1] = static_cast<std::uint8_t>(180 * v * v);
            p[2] = static_cast<std::uint8_t>(80 + 120 * (1 - v));
        }
    }
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

// The return value is the exit status of the program. The figures are taken from one pass of the
// effect, not from the repeated and padded copy that goes to the file.
int RenderEffect(const std::string& name, const std::string& wav, const std::string& png) {
    namespace music = engine::music;
    if (name == "list") {
        for (const std::string& n : music::EffectNames())
            std::printf("%s%s\n", n.c_str(), music::IsLoopingEffect(n) ? " (loop)" : "");
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    const music::EffectSound sound = music::RenderEffect(name);
    const double cpu =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // An empty result is taken as an unknown name. This has to come before the figures, which
    // divide by the sample count and read the first and last sample.
    if (sound.samples.empty()) {
        std::fprintf(stderr, "no effect named \"%s\" (try --effect list)\n", name.c_str());
        return 1;
    }
    const std::size_t n = sound.samples.size();
    const std::size_t passes = sound.loop ? 3 : 1;
    std::vector<float> stereo;
    // The effect has one channel; each sample is doubled because WriteWav and WritePicture expect
    // left and right pairs.
    for (std::size_t p = 0; p < passes; ++p)
        for (float v : sound.samples)
            stereo.insert(stereo.end(), {v, v});
    // Adds a fifth of a second of silence, after loops too. The division comes before the
    // doubling, so the number of floats stays even: 44100 / 5 = 8820 frames, 17640 floats.
    stereo.resize(stereo.size() + static_cast<std::size_t>(sound.sampleRate / 5) * 2, 0.f);
    float peak = 0.f, step = 0.f;
    double sum = 0.0;
    int clipped = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float v = sound.samples[i];
        peak = std::max(peak, std::abs(v));
        sum += static_cast<double>(v) * v;
        clipped += std::abs(v) >= 1.f ? 1 : 0;
        if (i > 0) step = std::max(step, std::abs(v - sound.samples[i - 1]));
    }
    const double seconds = static_cast<double>(n) / sound.sampleRate;
    std::printf("effect \"%s\": %.2f s%s\n", name.c_str(), seconds, sound.loop ? ", a loop" : "");
    // The peak is an amplitude and takes 20 log10, the mean square takes 10 log10, so both are on
    // one scale: an amplitude of 0.5 and a mean square of 0.25 are both -6.0 dB. The addends make
    // pure silence print -180 and -120 instead of minus infinity.
    std::printf("level: peak %.1f dBFS, rms %.1f dBFS, %d samples clipped\n",
                20 * std::log10(peak + 1e-9), 10 * std::log10(sum / static_cast<double>(n) + 1e-12),
                clipped);
    std::printf("largest step between samples: %.4f anywhere", step);
    // The turn goes from the last sample back to the first, a step that the loop above does not
    // see.
    if (sound.loop)
        std::printf(", %.4f where the loop turns",
                    std::abs(sound.samples.front() - sound.samples.back()));
    std::printf("\nsynthesis: %.2f ms, once, on its first play\n", 1000.0 * cpu);
    if (!WriteWav(wav, stereo, sound.sampleRate)) {
        std::fprintf(stderr, "cannot write %s\n", wav.c_str());
        return 1;
    }
    if (!png.empty() && !WritePicture(png, stereo, sound.sampleRate)) {
        std::fprintf(stderr, "cannot write %s\n", png.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // This form is recognised only with --effect as the first argument and --png as the fourth.
    // Without an output path the samples go to /dev/null and just the figures remain.
    if (argc >= 3 && std::string(argv[1]) == "--effect") {
        const std::string png = argc >= 6 && std::string(argv[4]) == "--png" ? argv[5] : "";
        return RenderEffect(argv[2], argc >= 4 ? argv[3] : "/dev/null", png);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCORE OUT.wav [--png OUT.png] [--seconds N] [--rate HZ]\n",
                     argv[0]);
        return 2;
    }
    std::string png;
    double seconds = -1.0;
    int rate = 32000;
    bool balance = false;
    // Flags are read in pairs with their value. --balance has none, so it steps back by one and
    // the loop's two become a net step of one.
    for (int i = 3; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--balance") {
            balance = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) break;
        if (flag == "--png")
            png = argv[i + 1];
        else if (flag == "--seconds")
            seconds = std::stod(argv[i + 1]);
        else if (flag == "--rate")
            rate = std::stoi(argv[i + 1]);
    }
    const engine::music::ScoreResult read = engine::music::LoadScore(argv[1]);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        return 1;
    }
    engine::music::MusicSynth synth(read.score, rate);
    // By default one pass and ten seconds more, so the loop point is in the file.
    if (seconds <= 0.0) seconds = read.score.LengthSeconds() + 10.0;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> stereo(frames * 2);
    const auto t0 = std::chrono::steady_clock::now();
    // Renders in blocks of at most 2048 frames and relies on the synth carrying on where the last
    // call stopped. 5000 frames are done as 2048, 2048 and 904.
    for (std::size_t done = 0; done < frames; done += 2048)
        synth.Render(stereo.data() + 2 * done,
                     static_cast<int>(std::min<std::size_t>(2048, frames - done)));
    const double cpu = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    double sum = 0.0;
    float peak = 0.f, step = 0.f, loopStep = 0.f;
    const auto loop = static_cast<std::size_t>(synth.LoopFrames());
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
            const float v = stereo[2 * f + c];
            sum += v * v;
            peak = std::max(peak, std::abs(v));
            if (f > 0) {
                const float d = std::abs(v - stereo[2 * (f - 1) + c]);
                step = std::max(step, d);
                // Looks at the 15 frames on either side of the loop point and at the point itself.
                // The 16 is added to f rather than taken from loop, since unsigned subtraction
                // would wrap for a very short loop. If --seconds ends before this range, the
                // figure stays 0.
                if (f + 16 > loop && f < loop + 16) loopStep = std::max(loopStep, d);
            }
        }
    }
    const double rms = std::sqrt(sum / (2.0 * frames));
    std::printf("score \"%s\": %d bars at %.0f bpm, one pass %.1f s (%zu notes)\n",
                read.score.title.c_str(), read.score.bars, read.score.tempo,
                read.score.LengthSeconds(), read.score.notes.size());
    std::printf("level: peak %.1f dBFS, rms %.1f dBFS\n", 20 * std::log10(peak + 1e-9),
                20 * std::log10(rms + 1e-9));
    std::printf("largest step between samples: %.4f anywhere, %.4f at the loop point\n", step,
                loopStep);
    // Cost relative to the audio produced: 0.5 s of work for 100 s of music is 5 ms per second, or
    // 0.50% of a core.
    std::printf("synthesis: %.2f ms per second of music (%.2f%% of one core)\n",
                1000.0 * cpu / seconds, 100.0 * cpu / seconds);
    if (balance) {
        // Each part alone, one pass, to see the balance of the mix.
        for (std::size_t p = 0; p < read.score.parts.size(); ++p) {
            // Only notes are removed from the copy; the part list stays whole, so the part numbers
            // in the remaining notes still fit.
            engine::music::Score solo = read.score;
            std::erase_if(solo.notes, [&](const engine::music::ScoreNote& n) {
                return n.part != static_cast<int>(p);
            });
            // The buffer is sized by this synth's own LoopFrames, not by the one above, because
            // the two run at different rates.
            engine::music::MusicSynth alone(solo, 16000);
            std::vector<float> out(static_cast<std::size_t>(alone.LoopFrames()) * 2);
            alone.Render(out.data(), static_cast<int>(alone.LoopFrames()));
            double partSum = 0.0;
            for (float v : out)
                partSum += static_cast<double>(v) * v;
            std::printf("  %-8s rms %.1f dBFS (%zu notes)\n", read.score.parts[p].name.c_str(),
                        10 * std::log10(partSum / static_cast<double>(out.size()) + 1e-12),
                        solo.notes.size());
        }
    }
    if (!WriteWav(argv[2], stereo, rate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    if (!png.empty() && !WritePicture(png, stereo, rate)) {
        std::fprintf(stderr, "cannot write %s\n", png.c_str());
        return 1;
    }
    return 0;
}
