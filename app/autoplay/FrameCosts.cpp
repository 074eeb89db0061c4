/*
 * Keeps work and drawing times in two lists and reduces them to figures only when asked; it also
 * reads the process's memory use. Add appends to both lists and Clear empties both, so their
 * lengths match and looking at `_work` alone is enough to count frames.
 */
#include "app/autoplay/FrameCosts.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <fstream>
#include <numeric>

namespace App::Autoplay {

void FrameCosts::Add(double workMs, double renderMs)
{
    _work.push_back(workMs);
    _render.push_back(renderMs);
}

void FrameCosts::Clear()
{
    _work.clear();
    _render.clear();
}

// Takes its samples by value, so sorting leaves the stored frames in the order they were added.
FrameCosts::Summary FrameCosts::Summarise(std::vector<double> samples)
{
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    // The index is cut to a whole number: 50 samples pick index 47, and 10 pick index 9, which is
    // also the worst.
    const size_t p95 = std::min(samples.size() - 1, static_cast<size_t>(static_cast<double>(samples.size()) * 0.95));
    return {mean, samples[p95], samples.back()};
}

std::string FrameCosts::Describe() const
{
    if (_work.empty()) return {};
    const Summary work = Work(), render = Render();
    return Engine::Format("work {0:.2f} ms mean, {1:.2f} p95, {2:.2f} max; drawing {3:.2f} ms mean", work.Mean, work.P95,
                          work.Max, render.Mean);
}

namespace {
// Linux: a line of /proc/self/status in kB.
double StatusMegabytes(const std::string& wanted)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads the first word of each line and skips the rest until the wanted key turns up.
    while (status >> key) {
        if (key == wanted) {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0.0;
}
} // namespace

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

} // namespace App::Autoplay
