#pragma once
// Playing a sound file (the programs' wave files) with paplay or aplay when one is installed.
#include <string>
#include <vector>

namespace platform {

class Launcher;

class Sound {
public:
    virtual ~Sound() = default;
    // False when nothing could play it (no player, no file); never throws.
    virtual bool play(const std::string& file) = 0;
};

class PlayerSound : public Sound {
public:
    explicit PlayerSound(Launcher& launcher) : launcher_(launcher) {}
    bool play(const std::string& file) override;

private:
    Launcher& launcher_;
};

class RecordingSound : public Sound {
public:
    bool play(const std::string& file) override {
        played.push_back(file);
        return true;
    }
    std::vector<std::string> played;
};

} // namespace platform
