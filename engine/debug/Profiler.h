#pragma once
// The engine's frame profiler: while enabled it appends one line per frame (frame number,
// game time, frame time in ms) to its capture file. Off by default; a developer tool turns it
// on for a session and reads the file afterwards.
#include "engine/core/WorldSystem.h"

#include <cstdio>
#include <string>

namespace Engine {

class World;

class Profiler final : public IWorldSystem {
public:
    explicit Profiler(World& world) : _world(world) {}
    ~Profiler() override;
    Profiler(const Profiler&) = delete;
    Profiler& operator=(const Profiler&) = delete;

    static Profiler& Of(World& world);

    const std::string& logFile() const { return _logFile; }
    // Takes effect at the next Enable; an open capture keeps writing where it was.
    void SetLogFile(std::string path) { _logFile = std::move(path); }
    bool enabled() const { return _file != nullptr; }
    // Opens the capture file (logged and left off when it cannot be opened).
    void SetEnabled(bool enabled);
    int framesWritten() const { return _framesWritten; }

    void OnEndOfFrame() override;

private:
    World& _world;
    std::string _logFile;
    std::FILE* _file = nullptr;
    int _framesWritten = 0;
};

} // namespace Engine
