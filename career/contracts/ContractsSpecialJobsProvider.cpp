/*
 * Builds a contract's special job from a seed made of the page id and the contract index. Get
 * fixes the random state first, then returns the predefined job if the authored iteration has one,
 * and otherwise generates a gold job with a forced tier and paint colour. PageHash and Seed depend
 * only on their arguments and constants, so the same contract gets the same seed in every session.
 */
#include "career/contracts/ContractsSpecialJobsProvider.h"

#include "career/contracts/ContractsPagesProvider.h"
#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobGeneratorConfig.h"
#include "career/jobs/PrepareGameJobUtil.h"
#include "career/jobs/WorldMapGameJobGenerator.h"
#include "core/catalogues/PredefinedCarPaintColors.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"

#include <vector>

namespace Career {

namespace {

// UTF-8 to UTF-16 code units; a broken sequence becomes U+FFFD.
std::vector<char16_t> ToUtf16(std::string_view text)
{
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length; 0 marks a byte that cannot start a
        // sequence. For C3 A9 the length is 2, the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            units.push_back(u'\uFFFD');
            // Only one byte is skipped, so a cut-off E2 82 at the end gives two replacement units.
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(length);
        // Code points above 0xFFFF take two units: 0x1F600 less 0x10000 is 0xF600, which splits
        // into 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

} // namespace

void ContractsSpecialJobsProvider::Inject(Engine::DiContainer& container)
{
    _generator = container.TryResolve<WorldMapGameJobGenerator>();
    _prepare = container.TryResolve<PrepareGameJobUtil>();
    _pages = container.Resolve<ContractsPagesProvider>();
    _colors = container.TryResolve<Core::Catalogues::PredefinedCarPaintColors>();
}

std::int32_t ContractsSpecialJobsProvider::PageHash(std::string_view text)
{
    const std::vector<char16_t> units = ToUtf16(text);
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    // Units at even positions feed h1 and those at odd positions h2; a zero unit ends the text.
    // The arithmetic is unsigned so that overflow wraps at 32 bits. A change here would alter the
    // seeds of existing pages and so their jobs.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

int ContractsSpecialJobsProvider::Seed(std::string_view pageId, int contractIndex)
{
    // Truncating remainder: it keeps the hash's sign.
    const int remainder = static_cast<int>(PageHash(pageId) % PageHashModulus);
    // Added as unsigned, so a negative remainder wraps back into place: hash -2235 leaves -1, and
    // contract 2 gets 2 - 1 + 162531 = 162532.
    return static_cast<int>(static_cast<unsigned>(contractIndex) + static_cast<unsigned>(remainder) + SpecialJobSeed);
}

std::shared_ptr<GameJob> ContractsSpecialJobsProvider::Get(const std::string& pageId, int contractIndex)
{
    if (!_generator || !_prepare || !_colors) {
        Engine::Log::Error("Cannot make a contract special job: the job makers are missing");
        return nullptr;
    }
    Engine::Random::ScopedState seeded(Seed(pageId, contractIndex));
    // Drawn before the branch, even when a predefined job leaves it unused. Moving it would shift
    // the draws that follow and change the jobs.
    const Engine::Color color = _colors->Random();
    const auto page = _pages->GetPageDefinition(pageId);
    // Predefined jobs belong to the authored page, so a later iteration or an index out of range
    // falls through to the generator.
    if (_pages->GetPageIteration(pageId) == 0 && page && contractIndex >= 0 &&
        contractIndex < static_cast<int>(page->Contracts.size())) {
        const auto& predefined = page->Contracts[static_cast<std::size_t>(contractIndex)].PredefinedSpecialGameJob;
        if (predefined) return _prepare->Prepare(predefined->GameJob);
    }
    GameJobGeneratorConfig config;
    config.JobPriceType = EJobPriceType::Gold;
    config.GenerateHigherTier = false;
    config.ForceCarTier = true;
    config.DesiredCarTier = 3;
    config.ForcePaintColor = true;
    config.PaintColor = color;
    return _generator->Generate(config);
}

} // namespace Career
