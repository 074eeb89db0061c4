#pragma once
// The frames of one stretch of play (a stage), for the run's performance lines: the game's own
// work per frame and its drawing, each as mean, 95th percentile and worst.
#include <string>
#include <vector>

namespace App::Autoplay {

class FrameCosts {
public:
    struct Summary {
        double Mean = 0.0;
        double P95 = 0.0;
        double Max = 0.0;
    };

    void Add(double workMs, double renderMs);
    void Clear();
    int Frames() const { return static_cast<int>(_work.size()); }
    Summary Work() const { return Summarise(_work); }
    Summary Render() const { return Summarise(_render); }
    // "work 0.41 ms mean, 0.80 p95, 6.20 max; drawing 3.1 ms mean" (empty without frames).
    std::string Describe() const;

private:
    static Summary Summarise(std::vector<double> samples);

    std::vector<double> _work;
    std::vector<double> _render;
};

// The process's resident memory now, and its peak so far, in MB (0 where the system does not
// tell).
double ResidentMegabytes();
double PeakResidentMegabytes();

} // namespace App::Autoplay
