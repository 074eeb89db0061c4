#pragma once

namespace Ravkit::Modules::Utils {

// Something picked with a probability in proportion to its weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int Weight() const = 0;
};

} // namespace Ravkit::Modules::Utils
