/*
 * Checks the quality level by its integer value: 0 to 2 pass untouched, while a 3 or a -1 is
 * replaced by Medium.
 */
#include "core/settings/GameSettings.h"

#include "engine/core/Log.h"

namespace Core {

void GameSettings::OnAfterRead()
{
    const auto level = static_cast<int>(QualitySettings);
    if (level >= static_cast<int>(EQualitySettings::Low) && level <= static_cast<int>(EQualitySettings::High)) return;
    Engine::Log::Error("[settings.cfg] Unknown quality level " + std::to_string(level) + ", using Medium");
    QualitySettings = EQualitySettings::Medium;
}

} // namespace Core
