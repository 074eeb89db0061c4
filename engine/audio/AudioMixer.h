#pragma once
// A tree of groups under "Master" and the parameters it exposes by name: each exposed
// parameter is the volume of one group, in decibels, set and read through SetFloat/GetFloat.
#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer {
public:
    explicit AudioMixer(std::string name);

    const std::string& name() const { return _name; }

    // -- groups
    const std::shared_ptr<AudioMixerGroup>& master() const { return _groups.front(); }
    // A new group under parent (under Master when null).
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    // The group with that name or path ("Sfx", "Master/Sfx/UI"), or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& nameOrPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return _groups; }

    // -- exposed parameters
    // Exposes the volume of group under parameter (a later call with the same name replaces it).
    void ExposeVolume(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group);
    std::vector<std::string> exposedParameters() const;
    // False, changing nothing, for a parameter that is not exposed.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> _exposed;
};

} // namespace Engine
