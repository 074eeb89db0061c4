#pragma once
// One object per detailing stage class under the detailing state's object.
namespace Engine {
class Transform;
} // namespace Engine

namespace Content {

void BuildDetailingStages(Engine::Transform* detailingState);

} // namespace Content
