/*
 * Sums decaying sine waves, shapes them with a short fade-in and a longer fade-out, and writes the
 * samples behind a WAV header, all in memory.
 */
#include "art/clickSound.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>
#include <limits>
#include <numbers>

namespace mirea {
namespace {

constexpr quint32 SAMPLE_RATE = 44100;
constexpr quint16 SAMPLE_BYTES = sizeof(qint16);
constexpr double SECONDS = 0.06;
constexpr double ATTACK_SECONDS = 0.001;

struct Partial {
    double hertz;
    double level;
    double decaySeconds;
};
// The levels add up to 0.44, so a sample stays within about 14418 of zero and cannot overflow a
// qint16.
constexpr Partial PARTIALS[] = {{520, 0.10, 0.012}, {1040, 0.26, 0.009}, {2350, 0.08, 0.004}};

double amplitudeAt(double time) {
    double sum = 0;
    for (const auto& [hertz, level, decaySeconds] : PARTIALS) {
        sum += level * std::exp(-time / decaySeconds) * std::sin(2 * std::numbers::pi * hertz * time);
    }
    // Starting and ending at zero keeps the speaker from popping.
    return sum * std::fmin(time / ATTACK_SECONDS, 1) * (1 - time / SECONDS);
}

}  // namespace

QByteArray clickSound() {
    constexpr auto SAMPLES = static_cast<quint32>(SAMPLE_RATE * SECONDS);
    constexpr quint32 DATA_BYTES = SAMPLES * SAMPLE_BYTES;
    // Counts what follows the RIFF size field, besides the samples: 4 bytes of WAVE, 8 + 16 of the
    // format chunk and 8 of the data chunk's header.
    constexpr quint32 HEADER_BYTES = 36;
    constexpr quint32 FORMAT_BYTES = 16;
    constexpr quint16 PCM = 1;
    constexpr quint16 CHANNELS = 1;
    constexpr quint16 SAMPLE_BITS = SAMPLE_BYTES * 8;

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Tags go out raw because << would put a length before them. Numbers take the width of their
    // type, so the constants' types must match the header's fields.
    out.writeRawData("RIFF", 4);
    out << HEADER_BYTES + DATA_BYTES;
    out.writeRawData("WAVEfmt ", 8);
    out << FORMAT_BYTES << PCM << CHANNELS << SAMPLE_RATE << SAMPLE_RATE * SAMPLE_BYTES << SAMPLE_BYTES << SAMPLE_BITS;
    out.writeRawData("data", 4);
    out << DATA_BYTES;
    for (quint32 i = 0; i < SAMPLES; ++i) {
        const double amplitude = amplitudeAt(static_cast<double>(i) / SAMPLE_RATE);
        out << static_cast<qint16>(std::lround(amplitude * std::numeric_limits<qint16>::max()));
    }
    return wav;
}

}  // namespace mirea
