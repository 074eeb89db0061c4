/*
 * Builds small scenes object by object and hands back the component a test then adjusts.
 * UseRenderer moves a backend into a new render system owned by the world, so the frames stepped
 * afterwards draw through it; the other helpers need no renderer, which lets tests of plain
 * component data leave it out. The GLES fixture installs its backend in SetUp, before the test
 * body runs, and keeps a pointer to the system.
 */
#pragma once
// Render fixtures: a frame-driven world with a render system, and cameras and mesh renderers
// made in one line; the GLES one draws offscreen (skipped where there is no EGL device).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine::Testing {

class RenderComponents : public FrameDriver {
protected:
    RenderSystem& UseRenderer(std::unique_ptr<IRenderer> renderer)
    {
        return world().AddSystem(std::make_unique<RenderSystem>(world(), std::move(renderer)));
    }

    Camera* MakeCamera(const Vector3& position)
    {
        GameObject* object = Create("Camera");
        object->transform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }

    MeshRenderer* MakeRenderer(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                               const Vector3& position)
    {
        GameObject* object = Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
};

class GlesRenderComponents : public RenderComponents {
protected:
    void SetUp() override
    {
        std::string error;
        auto renderer = GlesRenderer::CreateHeadless(64, 64, &error);
        if (renderer == nullptr)
            GTEST_SKIP() << "No EGL device for headless OpenGL ES 3.0: " << error;
        // Reached only with a backend: GTEST_SKIP returns from SetUp and the test body is not run,
        // so no test sees _system as null.
        _system = &UseRenderer(std::move(renderer));
    }

    RenderSystem* _system = nullptr;
};

} // namespace Engine::Testing
