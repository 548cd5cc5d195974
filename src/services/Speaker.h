#pragma once

#include <QString>

// Speaks a reminder's text aloud. Where no voice or no audio output is available, nothing is
// spoken and the text is shown alone.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual bool available() const = 0;
    virtual void say(const QString& text) = 0;
};
