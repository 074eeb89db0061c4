#pragma once
// Application state changes. `From`/`To` are the states' run-time types, null for none.
#include <typeinfo>

namespace Core::Signals {

class AppStateChangedSignal {
public:
    AppStateChangedSignal(const std::type_info* from, const std::type_info* to) : From(from), To(to) {}
    const std::type_info* From;
    const std::type_info* To;
};

// Declared and delivered on its own: subscribers of AppStateChangedSignal do not hear it.
class AppStateChangeStartedSignal : public AppStateChangedSignal {
public:
    using AppStateChangedSignal::AppStateChangedSignal;
};

} // namespace Core::Signals
