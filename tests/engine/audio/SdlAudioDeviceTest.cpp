/*
 * Sends a tone through the SDL audio device and checks how many frames it asks for before and
 * after the queue is filled, then that bytes arrived in the output file.
 */
#include "engine/audio/SdlAudioDevice.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// SDL's file-writing driver stands in for speakers: what the device queues reaches the file.
TEST(SdlAudioDeviceTest, QueuedSoundReachesTheOutput)
{
    TestSupport::TempFolder folder;
    const std::string file = folder.Path() + "/out.raw";
    // Both variables must be set before Open(), because SDL consults them when it chooses and
    // opens its driver.
    TestSupport::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    TestSupport::ScopedEnv output("SDL_DISKAUDIOFILE", file.c_str());
    auto device = Engine::SdlAudioDevice::Open();
    if (!device)
        GTEST_SKIP() << "SDL has no file-writing audio driver here";
    EXPECT_EQ(device->backendName(), "sdl");
    const int rate = device->sampleRate();
    const int frames = device->FramesToRender(1.0 / 60.0);
    // At 48000 Hz this means 4800 frames, give or take 480. A single 1/60 s frame would be only
    // 800.
    EXPECT_NEAR(frames, rate / 10, rate / 100) << "a tenth of a second ahead";
    std::vector<float> tone(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        tone[static_cast<size_t>(2 * i)] = tone[static_cast<size_t>(2 * i + 1)] = 0.5f * std::sin(6.2831853f * 440.0f * static_cast<float>(i) / static_cast<float>(rate));
    device->Submit(tone);
    // Submitted sound counts against the next request. A little may be asked for again, since the
    // queue drains in the meantime.
    EXPECT_LT(device->FramesToRender(1.0 / 60.0), frames / 10) << "the queue is full now";
    // Gives SDL time to write out the queued tenth of a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Closes the device before the file's size is read.
    device.reset();
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

} // namespace
