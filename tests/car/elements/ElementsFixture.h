/*
 * Builds a small world in which car elements can run frame by frame without the whole game. The
 * constructor prepares the shared services and an inactive car root. A test then shapes the job,
 * hangs its elements under the root and calls StartCar, which binds, injects, activates and
 * initializes in that order and waits until the car is ready. From then on Paint plays the
 * detailing tool, and tests step frames until the asynchronous counts arrive. Anything meant to
 * affect how the elements start, such as the job's task states, has to be set before StartCar.
 */
#pragma once
// A car root with the services its cleanable elements take: the texture calculator counting on
// the CPU, a recording on-screen calculator, the shared painter, the rim material and the
// facade (at its default quality). Elements are built under the root, then the car is set up
// for the test's job.
#include "car/Car.h"
#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/DefaultTextureAsyncPixelsCalculator.h"
#include "car/coverage/IMasksRatioOnScreenCalculator.h"
#include "car/elements/IScreenMaskCalculatorProvider.h"
#include "career/jobs/GameJob.h"
#include "core/AppConstants.h"
#include "content/shaders/CarPaintShader.h"
#include "core/facade/QZVEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/support/FrameDriver.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ElementsTesting {

// Measures nothing and only remembers who has registered, so a test can see when an element joins
// or leaves the on-screen measurement.
class RecordingOnScreenCalculator : public Cars::Coverage::IMasksRatioOnScreenCalculator {
public:
    Engine::Event<float>& OnCalculated() override { return _onCalculated; }
    // Duplicates are not filtered: a provider registered twice is listed twice.
    void Register(Cars::CarElements::IScreenMaskCalculatorProvider* provider) override { Registered.push_back(provider); }
    void UnRegister(Cars::CarElements::IScreenMaskCalculatorProvider* provider) override
    {
        // Removes every equal pointer, so one call drops all entries of that provider; an unknown
        // provider changes nothing.
        std::erase(Registered, provider);
    }
    std::vector<Cars::CarElements::IScreenMaskCalculatorProvider*> Registered;

private:
    Engine::Event<float> _onCalculated;
};

// count quads side by side along X (1 m each, facing -Z), quad i being sub-mesh i; UV0 and UV1
// span [0, uWidth] x [0, 1] on each.
inline std::shared_ptr<Engine::Mesh> QuadRow(int count, float uWidth)
{
    auto mesh = std::make_shared<Engine::Mesh>("Quads");
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uvs;
    for (int i = 0; i < count; ++i) {
        // The 1.2 m pitch leaves a 0.2 m gap: quad 0 spans -0.5 to 0.5 and quad 1 spans 0.7 to
        // 1.7.
        const float x = static_cast<float>(i) * 1.2f;
        // Corners run bottom left, top left, top right, bottom right. The UV list below must keep
        // the same order.
        for (const Engine::Vector3& v : {Engine::Vector3(-0.5f, -0.5f, 0), Engine::Vector3(-0.5f, 0.5f, 0),
                                          Engine::Vector3(0.5f, 0.5f, 0), Engine::Vector3(0.5f, -0.5f, 0)})
            vertices.push_back(v + Engine::Vector3(x, 0, 0));
        // A uWidth below 1 leaves part of the texture outside the island. With 0.6 only about 60%
        // of the texels lie on the surface, which is where the tests' maximum ratio of 0.6 comes
        // from.
        for (const Engine::Vector2& uv : {Engine::Vector2(0, 0), Engine::Vector2(0, 1), Engine::Vector2(uWidth, 1),
                                          Engine::Vector2(uWidth, 0)})
            uvs.push_back(uv);
    }
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetUVs(1, uvs);
    mesh->SetSubMeshCount(count);
    for (int i = 0; i < count; ++i) {
        // Each quad owns four vertices, so quad 2 starts at vertex 8 and gets the triangles 8, 9,
        // 10 and 8, 10, 11.
        const auto b = static_cast<std::uint32_t>(4 * i);
        mesh->SetTriangles({b, b + 1, b + 2, b, b + 2, b + 3}, i);
    }
    mesh->RecalculateNormals();
    return mesh;
}

class ElementsFixture : public Engine::Testing::FrameDriver {
protected:
    ElementsFixture()
    {
        container.Bind<Cars::Coverage::ITextureAsyncPixelsCalculator>()
            .To<Cars::Coverage::DefaultTextureAsyncPixelsCalculator>()
            .AsSingle();
        // Bound to the fixture's own object, so what the elements register can be read back from
        // onScreen.
        container.Bind<Cars::Coverage::IMasksRatioOnScreenCalculator>().To<RecordingOnScreenCalculator>().FromInstance(onScreen);
        container.Start();
        calculator = Create("Calculator")->AddComponent<Cars::Coverage::CarPaintableMaskRatioCalculator>();
        // The calculator is created by hand, so it is injected by hand too, once the container has
        // its bindings and has been started.
        container.Inject(*calculator);
        sharedPainter = Create("SharedPainter")->AddComponent<Engine::SpherePainter>();
        facade = Create("QZVEngine", nullptr, false)->AddComponent<Core::QZVEngine>();
        rimMaterial->SetName("Rim");
        // Stays inactive until StartCar has injected it and everything a test has added below it.
        root = Create("car", nullptr, false);
        car = root->AddComponent<Cars::Car>();

        tool = Create("Tool")->AddComponent<Engine::SpherePainter>();
    }

    // Bindings go into a container of the car's own, as the car's installer gives.
    void StartCar()
    {
        carContainer = std::make_unique<Engine::DiContainer>(&container);
        carContainer->BindInstance(*calculator);
        carContainer->BindInstance(*sharedPainter);
        // These four bindings share one type and are told apart only by their ids.
        carContainer->BindInstance(rimMaterial).WithId(Core::EInjectedAssetId::CarWheelRimMaterial);
        carContainer->BindInstance(lightMaterial).WithId(Core::EInjectedAssetId::CarLightMaterial);
        carContainer->BindInstance(mirrorMaterial).WithId(Core::EInjectedAssetId::CarMirrorMaterial);
        carContainer->BindInstance(windowMaterial).WithId(Core::EInjectedAssetId::CarWindowMaterial);
        carContainer->BindInstance(*facade);
        carContainer->BindInstance(*car);
        // Has to come before the container starts and injects, so that a derived fixture's
        // bindings are there when its elements ask for them.
        BindCarExtras(*carContainer);

        carContainer->Start();
        carContainer->InjectGameObject(*root);
        root->SetActive(true);
        car->SetGameJob(job);
        car->Initialize();
        // A failed ASSERT here leaves only StartCar, not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(RunUntil([&] { return car->Ready(); }, 200));
    }

    // What a test's elements take besides the services above.
    virtual void BindCarExtras(Engine::DiContainer&) {}

    // An object under the car with a mesh and one material per sub-mesh.
    Engine::GameObject* MeshObject(const std::string& name, std::shared_ptr<Engine::Mesh> mesh, Engine::Transform* parent = nullptr)
    {
        // A null parent means the car root, not the top level. A test that wants an object outside
        // the car must detach it afterwards.
        auto* go = Create(name, parent ? parent : root->transform());
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        Engine::MeshRenderer::MaterialList materials;
        for (int i = 0; i < mesh->subMeshCount(); ++i)
            materials.push_back(std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(materials);
        return go;
    }

    // One hit of the test's tool, as a detailing tool paints.
    void Paint(int group, const Engine::Color& color, const Engine::Vector3& at, float radius)
    {
        // The tool keeps its settings between hits, so all four are set each time and nothing
        // carries over from an earlier call.
        tool->SetGroup(group);
        tool->SetColor(color);
        tool->SetRadius(radius);
        tool->SetOpacity(1.0f);
        tool->HandleHitPoint(false, 1, 1.0f, 1, at, Engine::Quaternion::identity());
    }

    // Error lines that contain text.
    int ErrorsWith(const std::string& text) const
    {
        // The const_cast lets this helper be const although it goes through log(); it only reads
        // the lines.
        const auto lines = const_cast<ElementsFixture*>(this)->log().Lines(Engine::LogLevel::Error);
        // Counts lines, not occurrences: a line holding the text twice counts once.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    Engine::DiContainer container;
    // Declared after its parent container, so it is destroyed before it.
    std::unique_ptr<Engine::DiContainer> carContainer;
    RecordingOnScreenCalculator onScreen;
    Cars::Coverage::CarPaintableMaskRatioCalculator* calculator = nullptr;
    Engine::SpherePainter* sharedPainter = nullptr;
    Engine::SpherePainter* tool = nullptr;
    Core::QZVEngine* facade = nullptr;
    std::shared_ptr<Engine::Material> rimMaterial = std::make_shared<Engine::Material>(Content::CarPaintShader::Name);
    std::shared_ptr<Engine::Material> lightMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    std::shared_ptr<Engine::Material> mirrorMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    std::shared_ptr<Engine::Material> windowMaterial = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    Engine::GameObject* root = nullptr;
    Cars::Car* car = nullptr;

    std::shared_ptr<Career::GameJob> job = std::make_shared<Career::GameJob>();
};

} // namespace ElementsTesting
