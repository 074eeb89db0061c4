/*
 * Keeps the groups in one flat list, while the tree itself lies in each group's link to its
 * parent. Exposed names map straight to groups, so SetFloat and GetFloat change or read a volume
 * without searching the tree.
 */
#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixer::AudioMixer(std::string name) : _name(std::move(name))
{
    // Must stay the first entry, because master() returns the front of the list.
    _groups.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, const std::shared_ptr<AudioMixerGroup>& parent)
{
    auto group = std::make_shared<AudioMixerGroup>(name, parent ? parent : master());
    _groups.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& nameOrPath) const
{
    // Searched in the order of adding: when two groups share a name, the earlier one is returned
    // and the other needs its path.
    for (const auto& group : _groups)
        if (group->name() == nameOrPath || group->path() == nameOrPath)
            return group;
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, std::shared_ptr<AudioMixerGroup> group)
{
    _exposed.insert_or_assign(parameter, std::move(group));
}

std::vector<std::string> AudioMixer::exposedParameters() const
{
    // The map keeps its keys sorted, so the names come out in alphabetical order, not in the order
    // of exposing.
    std::vector<std::string> names;
    for (const auto& [name, group] : _exposed)
        names.push_back(name);
    return names;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels)
{
    auto it = _exposed.find(parameter);
    if (it == _exposed.end())
        return false;
    it->second->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const
{
    auto it = _exposed.find(parameter);
    if (it == _exposed.end())
        return false;
    decibels = it->second->volumeDecibels();
    return true;
}

} // namespace Engine
