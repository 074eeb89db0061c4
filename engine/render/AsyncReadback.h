#pragma once
// The result of an asynchronous read-back of a texture: delivered to its callback in a later
// frame, on the main thread, with the pixels (bottom row first) or the error flag set.

#include "engine/core/Color.h"

#include <functional>
#include <span>
#include <vector>

namespace Engine {

class AsyncReadback {
public:
    using Callback = std::function<void(const AsyncReadback&)>;

    AsyncReadback() = default;
    AsyncReadback(int width, int height, std::vector<Color32> pixels)
        : _width(width), _height(height), _pixels(std::move(pixels)) {}
    static AsyncReadback Failed() { AsyncReadback r; r._hasError = true; return r; }

    bool hasError() const { return _hasError; }
    int width() const { return _width; }
    int height() const { return _height; }
    std::span<const Color32> GetData() const { return _pixels; }

private:
    bool _hasError = false;
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

} // namespace Engine
