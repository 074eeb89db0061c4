/*
 * Appends one text line per frame to a capture file, using the open file handle itself as the
 * on/off state.
 */
#include "engine/debug/Profiler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

Profiler::~Profiler()
{
    if (_file) std::fclose(_file);
}

// The world owns the profiler as a system, so later calls find the one the first call added.
Profiler& Profiler::Of(World& world)
{
    if (auto* profiler = world.GetSystem<Profiler>()) return *profiler;
    return world.EmplaceSystem<Profiler>(world);
}

void Profiler::SetEnabled(bool enabled)
{
    if (enabled == this->enabled()) return;
    if (!enabled) {
        std::fclose(_file);
        _file = nullptr;
        return;
    }
    if (_logFile.empty()) {
        Log::Error("[Profiler] no capture file set; the capture stays off");
        return;
    }
    // Append mode keeps earlier captures, so switching off and on continues the same file.
    _file = std::fopen(_logFile.c_str(), "a");
    if (!_file) Log::Error("[Profiler] cannot open " + _logFile + "; the capture stays off");
}

void Profiler::OnEndOfFrame()
{
    if (!_file) return;
    const FrameTime& time = _world.time();
    std::fprintf(_file, "%lld %.4f %.3f\n", time.frameCount, time.time, time.unscaledDeltaTime * 1000.0);
    ++_framesWritten;
}

} // namespace Engine
