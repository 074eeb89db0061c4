#pragma once
// A template (an object tree authored in content/): a builder function that makes the tree
// under `parent` with its root inactive, so whoever instantiates it can inject every component
// before anything wakes. `activeSelf` is the root's own flag once the tree is ready.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

struct Template {
    Template() = default;
    template <typename F>
        requires std::is_invocable_r_v<GameObject*, F&, Transform*>
    Template(F build, bool activeSelf = true, std::string address = {}) // NOLINT: a builder reads as a template
        : build(std::move(build)), activeSelf(activeSelf), address(std::move(address))
    {
    }

    TemplateBuilder build;
    bool activeSelf = true;
    std::string address; // names the template in log lines
};

} // namespace Engine
