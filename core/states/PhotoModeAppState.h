#pragma once
#include "career/collections/CollectionsCar.h"
#include "core/save/SavedCarInfo.h"
#include "core/states/AAppState.h"

#include <memory>

namespace Core::States {

// Photographs an album car. Input: SavedCarInfo and CarType, set by the caller.
class PhotoModeAppState : public AAppState {
public:
    std::shared_ptr<Persistent::SavedCarInfo> SavedCarInfo;
    Career::CollectionsCar::CarType CarType = Career::CollectionsCar::CarType::Detailing;
};

} // namespace Core::States
