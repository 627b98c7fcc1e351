/*
 * Renders a score to mono 16-bit samples and has them encoded as MP3. play adds the notes of all
 * voices into one track of floats, which grows to hold the longest ringing note, and folds the
 * tail of a loop back onto its start. waveFile limits the sum and packs it as a WAV, which
 * writeMp3 passes to lame as a temporary file beside the output.
 */
#include "tools/art/Synthesiser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

#include "tools/art/Sources.h"

namespace art {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kTurn = 2 * std::numbers::pi;

struct Partial {
    double ratio, level;
};

struct Instrument {
    std::string name;
    double attackSeconds;
    /// The power with which a note dies away.
    float decay;
    /// None for noise, which the note's pitch makes duller or brighter.
    std::vector<Partial> partials;
};

const Instrument& instrumentNamed(const std::string& name) {
    static const std::vector<Instrument> kInstruments{
        {"pluck", 0.004, 4, {{1, 1}, {2, 0.4}, {3, 0.18}, {4, 0.07}}},
        {"bell", 0.002, 5, {{1, 1}, {2.76, 0.35}, {5.4, 0.12}}},
        {"flute", 0.07, 1, {{1, 1}, {2, 0.16}, {3, 0.05}}},
        {"pad", 0.8, 1, {{1, 1}, {1.004, 0.6}, {2, 0.2}}},
        {"noise", 0.004, 4, {}},
    };
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    if (found == kInstruments.end()) throw std::runtime_error("unknown instrument " + name);
    return *found;
}

double frequencyOf(const std::string& note) {
    constexpr double kConcertA = 440;
    // The position in the string is the number of semitones above C, with blanks where the black
    // keys lie: C is 0, E is 4, F is 5, A is 9.
    const size_t letter = std::string_view("C D EF G A B").find(note.at(0));
    if (letter == std::string_view::npos) throw std::runtime_error("not a note: " + note);
    // The octave is the last character, a single digit. "A4" gives 9 + 48 = 57, hence 440 Hz;
    // "C#4" gives 0 + 1 + 48 = 49, eight semitones lower, about 277 Hz.
    const int semitone = static_cast<int>(letter) + (note.at(1) == '#') + 12 * (note.back() - '0');
    constexpr int kSemitoneOfConcertA = 9 + 12 * 4;
    return kConcertA * std::exp2((semitone - kSemitoneOfConcertA) / 12.0);
}

size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

void addNote(std::vector<float>& track, size_t start, const Voice& voice, double frequency) {
    const Instrument& instrument = instrumentNamed(voice.instrument);
    const size_t length = samplesIn(voice.noteSeconds);
    // Only ever grows the track, since an earlier note or voice may reach further than this one.
    track.resize(std::max(track.size(), start + length));
    // The fixed default seed makes the same score give the same samples on each build.
    std::minstd_rand random;
    double noise = 0;
    for (size_t index = 0; index < length; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        if (instrument.partials.empty()) {
            // A simple low-pass filter: each sample moves part of the way to a new random value.
            // At 440 Hz that part is about 0.125, which sounds dull; from about 3500 Hz it is
            // capped at 1 and lets the raw noise through.
            noise = std::lerp(noise, 2.0 * random() / random.max() - 1, std::min(1.0, kTurn * frequency / kSampleRate));
        }
        double wave = noise;
        for (const auto [ratio, level] : instrument.partials) {
            // A partial at or above half the sample rate, 11025 Hz, would fold back as a false
            // lower tone, so it is left out.
            if (frequency * ratio < kSampleRate / 2.0) wave += level * std::sin(kTurn * frequency * ratio * time);
        }
        const double swell = std::min(1.0, time / instrument.attackSeconds);
        // The fade falls to 0 at the note's end, so that it does not click. Halfway through, a
        // decay of 4 leaves 1/16 of the level and a decay of 1 leaves half.
        track[start + index] += voice.gain * wave * swell * std::pow(1 - time / voice.noteSeconds, instrument.decay);
    }
}

/// Returns where the voice's last step ends.
size_t addVoice(std::vector<float>& track, const Voice& voice) {
    std::istringstream steps(voice.notes);
    int count = 0;
    for (std::string step; steps >> step; ++count) {
        if (step == ".") continue;
        std::istringstream chord(step);
        for (std::string note; std::getline(chord, note, '+');) {
            // The start is computed from the step count and not summed up, so rounding to samples
            // does not accumulate. Notes of a chord share it.
            addNote(track, samplesIn(count * voice.stepSeconds), voice, frequencyOf(note));
        }
    }
    return samplesIn(count * voice.stepSeconds);
}

std::vector<float> play(const Score& score) {
    std::vector<float> track;
    size_t end = 0;
    for (const Voice& voice : score.voices) end = std::max(end, addVoice(track, voice));
    // Without a loop the notes ring out in full, and rests at the very end add no silence. The
    // test for 0 also guards the modulo below.
    if (!score.loop || end == 0) return track;
    // With a loop of 100 samples, sample 250 is added to sample 50, so a tail longer than the loop
    // wraps more than once.
    for (size_t index = end; index < track.size(); ++index) track[index % end] += track[index];
    // Cuts off the folded tail, or pads with silence when the loop ends in rests.
    track.resize(end);
    return track;
}

// Takes a copy, because the spawned program's arguments must be writable and end with a null
// pointer. A status of 0 means a normal exit with code 0, so a crash counts as failure too.
bool run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// The type sets the number of bytes, low byte first on any host: 1 as uint16_t gives 01 00.
// Callers name the type where the width would otherwise be wrong.
template <class Number>
std::string littleEndian(Number number) {
    std::string bytes;
    for (size_t index = 0; index < sizeof number; ++index) bytes += static_cast<char>(number >> (8 * index));
    return bytes;
}

std::string waveFile(const std::vector<float>& track) {
    constexpr uint16_t kPcm = 1, kChannels = 1, kSampleBytes = 2, kSampleBits = 16;
    // Name, four bytes of body size, body. The outer RIFF chunk is built the same way, so its size
    // covers the chunks nested in it.
    const auto chunk = [](const char* name, const std::string& body) {
        return name + littleEndian<uint32_t>(body.size()) + body;
    };
    const std::string format = littleEndian(kPcm) + littleEndian(kChannels) + littleEndian<uint32_t>(kSampleRate) +
                               littleEndian<uint32_t>(kSampleRate * kSampleBytes) + littleEndian(kSampleBytes) +
                               littleEndian(kSampleBits);
    std::string samples;
    // Voices can add up beyond 1, which would overflow 16 bits. tanh bends the sum smoothly into
    // range: quiet levels hardly change, while 1 becomes about 0.76, or 24955.
    for (const float level : track) samples += littleEndian(static_cast<int16_t>(std::tanh(level) * INT16_MAX));
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace

void writeMp3(const Score& score, const std::string& file) {
    const std::string wave = file + ".wav";
    writeFile(wave, waveFile(play(score)));
    const bool encoded = run({"lame", "--quiet", "-b", "64", wave, file});
    // Removed before the result is checked, so that a failed encoding leaves no WAV behind.
    std::remove(wave.c_str());
    if (!encoded) throw std::runtime_error("lame failed");
}

}  // namespace art
