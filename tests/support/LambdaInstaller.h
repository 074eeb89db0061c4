/*
 * Wraps any callable in an object with the installer interface, so that InstallBindings simply
 * runs the callable on the container it is given.
 */
#pragma once
// An installer written inline in a test: MakeInstaller([](DiContainer& c) { c.Bind<X>(); }).
#include "engine/di/BindingBuilder.h"
#include "engine/di/IInstaller.h"

#include <memory>
#include <utility>

namespace Engine::Testing {

template <typename F>
class LambdaInstaller : public IInstaller {
public:
    explicit LambdaInstaller(F install) : _install(std::move(install)) {}
    void InstallBindings(DiContainer& container) override { _install(container); }

private:
    // Held by value, so whatever the callable captured by reference must outlive the installer.
    F _install;
};

template <typename F>
std::unique_ptr<IInstaller> MakeInstaller(F install)
{
    return std::make_unique<LambdaInstaller<F>>(std::move(install));
}

} // namespace Engine::Testing
