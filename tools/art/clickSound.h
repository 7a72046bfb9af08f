// Synthesises the click that every button plays.
#pragma once

#include <QByteArray>

namespace mirea {

/// A soft wooden tap, as a mono 16-bit PCM WAV file.
QByteArray clickSound();

}  // namespace mirea
