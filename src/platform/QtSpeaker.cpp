#include "platform/QtSpeaker.h"

#include <QTextToSpeech>

namespace {

// The engine and its voice load at the first question or the first reminder spoken: the
// program's start does not wait for the speech plugin, and a program that never speaks
// never loads it.
class QtSpeaker : public Speaker {
public:
    bool available() const override {
        QTextToSpeech* engine = this->engine();
        return engine && !m_failed && engine->state() != QTextToSpeech::Error &&
               !engine->availableVoices().isEmpty();
    }
    void say(const QString& text) override {
        if (available()) m_engine->say(text);
    }

private:
    QTextToSpeech* engine() const {
        if (m_loaded) return m_engine.get();
        m_loaded = true;
        if (QTextToSpeech::availableEngines().isEmpty()) return nullptr;
        m_engine = std::make_unique<QTextToSpeech>();
        QObject::connect(m_engine.get(), &QTextToSpeech::stateChanged, m_engine.get(),
                         [this](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Error) m_failed = true;
                         });
        return m_engine.get();
    }

    mutable bool m_loaded = false;
    mutable std::unique_ptr<QTextToSpeech> m_engine;
    mutable bool m_failed = false;
};

}  // namespace

std::unique_ptr<Speaker> makeSystemSpeaker() {
    return std::make_unique<QtSpeaker>();
}
