#pragma once
// The main scene's sound as authored: the music player on the Music group, the mixer's
// controller, the fanfares, the job-completed jingle's source and the button click on UI, and
// the tool sounds' collection with its pack. Built into the active scene before its container
// starts.
namespace Detailing::Tools {
class ToolsSFXCollection;
} // namespace Detailing::Tools
namespace Engine {
class AudioSource;
} // namespace Engine

namespace Content {

struct GameAudioObjects {
    Detailing::Tools::ToolsSFXCollection* toolsSFXCollection = nullptr;
    Engine::AudioSource* buttonClick = nullptr;
    // Shared by the progress fanfares and the job-completed payout.
    Engine::AudioSource* fanfares = nullptr;
    Engine::AudioSource* jobCompletedSfx = nullptr;
};

GameAudioObjects BuildGameAudio();

} // namespace Content
