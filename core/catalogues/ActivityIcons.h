#pragma once
// The pictures of the job stages and activities, and the stage -> picture map.
#include "career/jobs/EGameJobStage.h"
#include "core/catalogues/EActivityIcon.h"
#include "core/catalogues/IconSet.h"

namespace Core::Catalogues {

class ActivityIcons : public IconSet<EActivityIcon, 19> {
public:
    using IconSet::IconSet;
    using IconSet::Get;
    // The stage's picture (stage n shows icon n); throws KeyNotFoundException for a stage
    // without one (PrepareForSell).
    std::shared_ptr<Engine::Sprite> Get(Career::EGameJobStage stage) const;
};

} // namespace Core::Catalogues
