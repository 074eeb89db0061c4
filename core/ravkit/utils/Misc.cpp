#include "core/ravkit/utils/Misc.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Ravkit::Modules::Utils {

std::string Misc::ShortTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Ravkit::Modules::Utils
