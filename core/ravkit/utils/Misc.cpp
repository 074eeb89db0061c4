#include "core/ravkit/utils/Misc.h"

#include "engine/core/TypeName.h"

namespace Ravkit::Modules::Utils {

std::string Misc::ShortTypeName(const std::type_info& type)
{
    std::string name = Engine::TypeName(type);
    const auto separator = name.rfind("::");
    // Skips both colons of the last separator, so "A::B" becomes "B"; a name without one is
    // returned whole.
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Ravkit::Modules::Utils
