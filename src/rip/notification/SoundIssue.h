#pragma once

#include <QString>

#include <functional>

namespace rip {

// Plays the notification sounds the operator configured in the sound settings: one per kind of
// message, each once on a thread of its own, only while "Notify" is on and a file is set for
// the kind. Playing never blocks and never fails the caller.
class SoundIssue final
{
public:
    SoundIssue() = delete;

    enum class Kind { Info, Advice, Error, Warning, Detect };

    static void advice();
    static void detect();
    static void error();
    static void info();
    static void warning();
    // A looping sound; both do nothing while "Notify" is off.
    static void start(const QString& file);
    static void stop();

    // Told of every sound asked for (before the settings are consulted); for tests and for a
    // window that shows a visual cue. An empty function removes the observer.
    static void setObserver(std::function<void(Kind)> observer);

private:
    static void _play(Kind kind);
};

} // namespace rip
