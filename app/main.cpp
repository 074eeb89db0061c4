/*
 * Starts the program: reads the arguments, finds the content folder, then hands over to the UI
 * gallery, the car viewer or the game, whose result becomes the exit code.
 */
#include "app/AppOptions.h"
#include "app/CarViewerCommand.h"
#include "app/ContentFolder.h"
#include "app/GameHost.h"
#include "app/UiGalleryCommand.h"
#include "engine/assets/TextResources.h"
#include "engine/core/HeapMemory.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Engine::HeapMemory::KeepLargeBlocksSeparate();
    // Names the persistent folder: ~/.local/share/detailer.
    Engine::Application::SetName("detailer");
    // Skips the program's own name in argv[0].
    std::vector<std::string> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseArguments(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "detailer: %s\n%s", parsed.error.c_str(), App::UsageText().c_str());
        // Bad arguments exit with 2, missing content with 1.
        return 2;
    }
    // Answered before the content lookup, so help works without any content installed.
    if (parsed.options.help) {
        std::printf("%s", App::UsageText().c_str());
        return 0;
    }
    std::string error;
    const auto content = App::ContentFolder::Find(parsed.options.contentDir, App::ContentFolder::ExecutableFolder(), error);
    if (!content) {
        Engine::Log::Error("The game's content was not found: " + error);
        return 1;
    }
    // Set before any of the three modes below starts.
    Engine::TextResources::SetContentRoot(*content);
    // When both options are given, the gallery wins over the car viewer.
    if (parsed.options.uiGallery)
        return App::RunUiGalleryCommand(parsed.options);
    if (!parsed.options.viewCar.empty())
        return App::RunCarViewerCommand(parsed.options);
    return App::GameHost(parsed.options).Run();
}
