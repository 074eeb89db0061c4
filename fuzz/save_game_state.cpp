// A save file as the save manager loads it: the JSON read into a GameState, repaired and
// migrated, then written and read back. Whatever the file held, loading must not crash, and a
// save the game writes must load again (or the player's progress is gone next start).
#include "FuzzSupport.h"
#include "core/save/GameState.h"
#include "core/save/RecordCodec.h"
#include "core/save/SaveDataValidationUtil.h"
#include "core/save/StringEncryptionHelper.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The scrambling layer sees the same bytes: unscrambling never fails loudly, and
    // scrambling then unscrambling gives back any valid text.
    if (auto plain = Persistent::StringEncryptionHelper::Decrypt(text)) {
        const std::string again = Persistent::StringEncryptionHelper::Encrypt(*plain);
        Fuzz::Require(Persistent::StringEncryptionHelper::Decrypt(again) == plain, "scrambled text unscrambles");
    }

    static const Persistent::RecordCodec codec = Persistent::RecordCodec::For<Persistent::GameState>();
    std::string error;
    std::shared_ptr<void> record = codec.Read(text, error);
    if (!record) {
        Fuzz::Require(!error.empty(), "a failed load says why");
        return 0;
    }
    auto& state = *static_cast<Persistent::GameState*>(record.get());
    Persistent::SaveDataValidationUtil::Validate(state);

    std::string written;
    codec.Write(&state, written);
    std::string againError;
    Fuzz::Require(codec.Read(written, againError) != nullptr, "a written save loads again");
    return 0;
}
