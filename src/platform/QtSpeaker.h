#pragma once

#include <memory>

#include "services/Speaker.h"

// Qt TextToSpeech with its default engine (flite on Debian); unavailable when no engine or
// voice loads, and from the first failure to play on. Nothing loads before the first use.
std::unique_ptr<Speaker> makeSystemSpeaker();
