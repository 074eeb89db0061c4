#pragma once
// One bus of a mixer: a volume in decibels applied to everything routed to it and to the
// groups below it. Sources hold their group with shared ownership, and a group holds its
// parent, so a route never dangles.
#include <memory>
#include <string>

namespace Engine {

class AudioMixerGroup {
public:
    // At or below this a group is silent (the mixer's floor).
    static constexpr float SilentDecibels = -80.0f;

    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) : _name(std::move(name)), _parent(std::move(parent)) {}

    const std::string& name() const { return _name; }
    const AudioMixerGroup* parent() const { return _parent.get(); }
    // "Master/Sfx/UI".
    std::string path() const { return _parent ? _parent->path() + "/" + _name : _name; }

    float volumeDecibels() const { return _volumeDecibels; }
    void SetVolumeDecibels(float decibels) { _volumeDecibels = decibels; }

    // The linear gain of this group times that of every group above it.
    float EffectiveGain() const;
    static float DecibelsToGain(float decibels);

private:
    std::string _name;
    std::shared_ptr<AudioMixerGroup> _parent;
    float _volumeDecibels = 0.0f;
};

} // namespace Engine
