#pragma once
// Completes a stage by itself once its progress reaches the threshold.
namespace Detailing::DetailingStates {

struct DetailingAutoSkipBehaviourSettings {
    bool Active = false;
    float AutoSkipProgressThreshold = 0.9f;
};

class DetailingAutoSkip {
public:
    explicit DetailingAutoSkip(DetailingAutoSkipBehaviourSettings behaviourSettings) : _behaviourSettings(behaviourSettings) {}

    bool Update(float progress) const
    {
        return _behaviourSettings.Active && progress >= _behaviourSettings.AutoSkipProgressThreshold;
    }

private:
    DetailingAutoSkipBehaviourSettings _behaviourSettings;
};

} // namespace Detailing::DetailingStates
