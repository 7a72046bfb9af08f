/*
 * Plays each sound through an audio sink of its own on a worker thread, so sounds overlap without
 * blocking the caller. play() only queues the work and returns a channel number; startChannel()
 * then decodes the file and opens the device on the thread. Each sink removes itself by a timer.
 */
#include "platform/SoundPlayer.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include "platform/Waveform.h"

namespace mirea {
namespace {

void startChannel(const Playback& playback, QObject* mixer) {
    const auto waveform = Waveform::of(playback);
    if (!waveform) return qWarning("Cannot play %s", qUtf8Printable(playback.file));
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;

    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(waveform->channelCount);
    format.setSampleRate(waveform->sampleRate);

    auto* sink = new QAudioSink(output, format, mixer);
    // The buffer is a child of the sink, which reads from it while playing, so both go together.
    auto* samples = new QBuffer(sink);
    samples->setData(waveform->samples);
    samples->open(QBuffer::ReadOnly);
    sink->setVolume(playback.volume);
    sink->start(samples);

    // A sink turns idle when it has taken the last sample, which is well before that is heard.
    const Milliseconds lifetime = Milliseconds(format.durationForBytes(waveform->samples.size()) / 1000) + 1s;
    // Durations come in microseconds: two seconds of sound give 2000000 / 1000 + 1000 = 3000 ms.
    // With the sink as context, the call is dropped if the sink dies first.
    QTimer::singleShot(lifetime, sink, [sink] {
        sink->stop();
        sink->deleteLater();
    });
}

}  // namespace

SoundPlayer::~SoundPlayer() {
    // The thread must have ended before its QThread is destroyed. Its end also deletes the mixer,
    // and with it any sinks still playing.
    _thread.quit();
    _thread.wait();
}

SoundChannel SoundPlayer::play(const Playback& playback) {
    if (!_mixer) {
        _mixer = new QObject;
        _mixer->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _mixer, &QObject::deleteLater);
        _thread.start();
    }
    // The mixer lives on the other thread, so the call is queued there, with its own copy of the
    // playback. The number is returned even if the sound later fails to start.
    QMetaObject::invokeMethod(_mixer, [playback, mixer = _mixer] { startChannel(playback, mixer); });
    return ++_lastChannel;
}

}  // namespace mirea
