#pragma once
// Makes one job from a configuration of its own type.
#include "career/jobs/GameJob.h"

#include <memory>

namespace Career {

template <typename TConfig>
class IGameJobGenerator {
public:
    virtual ~IGameJobGenerator() = default;
    virtual std::shared_ptr<GameJob> Generate(const TConfig& config) = 0;
};

} // namespace Career
