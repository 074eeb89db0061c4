#pragma once
// Makes a contract's special job. Its draws are seeded by the page and the contract, so the
// job shown before acceptance and the one made at acceptance have the same content (each
// with its own job id); the global random sequence is left as it was.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Core::Catalogues {
class PredefinedCarPaintColors;
} // namespace Core::Catalogues

namespace Career {

class ContractsPagesProvider;
class GameJob;
class PrepareGameJobUtil;
class WorldMapGameJobGenerator;

class ContractsSpecialJobsProvider : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int SpecialJobSeed = 162531;
    static constexpr int PageHashModulus = 2234;

    void Inject(Engine::DiContainer& container) override;

    // Null (logged) when the job makers are missing.
    std::shared_ptr<GameJob> Get(const std::string& pageId, int contractIndex);

    // The 32-bit hash of the text's UTF-16 units that seeds a page's special jobs.
    static std::int32_t PageHash(std::string_view text);
    static int Seed(std::string_view pageId, int contractIndex);

private:
    WorldMapGameJobGenerator* _generator = nullptr;
    PrepareGameJobUtil* _prepare = nullptr;
    ContractsPagesProvider* _pages = nullptr;
    const Core::Catalogues::PredefinedCarPaintColors* _colors = nullptr;
};

} // namespace Career
