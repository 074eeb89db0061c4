#pragma once
// Where a seat is placed for cleaning: at its mesh's centre or at its origin.
namespace Cars::CarElements {

enum class ESeatPlacementCleaningPosition {
    MeshCenter = 0,
    Zero = 1,
};

} // namespace Cars::CarElements
