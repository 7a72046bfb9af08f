/*
 * Loads a WAV file and cuts and repeats its samples to match a playback. Only 16-bit PCM is
 * accepted; an unreadable file ends up as an empty format and is refused by the same check.
 */
#include "platform/Waveform.h"

#include <QFile>
#include <QtEndian>

namespace mirea {
namespace {

/// The content of the chunk `name` of a WAV file; empty when there is none.
QByteArray chunk(const QByteArray& file, const char* name) {
    constexpr qsizetype FIRST_CHUNK = 12;
    constexpr qsizetype CHUNK_HEAD = 8;
    for (qsizetype at = FIRST_CHUNK; at + CHUNK_HEAD <= file.size();) {
        const qsizetype size = qFromLittleEndian<quint32>(file.data() + at + 4);
        if (file.mid(at, 4) == name) return file.mid(at + CHUNK_HEAD, size);
        // Chunks are padded to an even length: one with 5 bytes of content puts the next 8 + 5 + 1
        // = 14 bytes further on.
        at += CHUNK_HEAD + size + size % 2;
    }
    return {};
}

/// The start of the chunk "fmt ".
struct Format {
    quint16_le encoding;
    quint16_le channelCount;
    quint32_le sampleRate;
    quint32_le bytesPerSecond;
    quint16_le bytesPerFrame;
    quint16_le bitsPerSample;
};

}  // namespace

std::optional<Waveform> Waveform::of(const Playback& playback) {
    constexpr int PCM = 1;
    QFile file(playback.file);
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // Zeros fill up a short or absent chunk, so the copy stays within the array and a missing
    // format reads as encoding 0.
    const auto format = qFromUnaligned<Format>(chunk(bytes, "fmt ").leftJustified(sizeof(Format), 0).constData());
    if (format.encoding != PCM || format.bitsPerSample != 16) return std::nullopt;

    // Skips whole frames to keep the channels in step: 500 ms at 44100 Hz is 22050 frames, or
    // 88200 bytes in stereo.
    const qint64 skippedFrames = std::max(playback.start, 0ms).count() * format.sampleRate / 1000;
    const QByteArray samples = chunk(bytes, "data").mid(skippedFrames * format.bytesPerFrame);
    return Waveform{format.channelCount, static_cast<int>(format.sampleRate), samples.repeated(playback.loops + 1)};
}

}  // namespace mirea
