#pragma once
// Headless OpenGL ES 3.0 context on Mesa's surfaceless EGL platform: no window, no pbuffer;
// everything renders into framebuffer objects.
#include "engine/render/gles/GlContext.h"

#include <memory>
#include <string>

namespace Engine {

class EglSurfacelessContext final : public GlContext {
public:
    // nullptr (and the reason in `error`) when no EGL device can give an ES 3 context.
    static std::unique_ptr<EglSurfacelessContext> Create(std::string* error = nullptr);
    ~EglSurfacelessContext() override;
    EglSurfacelessContext(const EglSurfacelessContext&) = delete;
    EglSurfacelessContext& operator=(const EglSurfacelessContext&) = delete;

    bool MakeCurrent() override;
    bool IsCurrent() const override;

private:
    EglSurfacelessContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
