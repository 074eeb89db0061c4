#pragma once
// How an asset of type T is read from the content folder when no code-made asset is registered
// under its address: configuration records from their JSON resource, texts from the text
// resources, textures and sprites from PNG or JPEG files, audio clips from WAV files. Other
// types have no file form.
#include "engine/assets/JsonResource.h"
#include "engine/assets/TextAsset.h"
#include "engine/serialize/JsonFields.h"

#include <memory>
#include <string>

namespace Engine {

class AudioClip;
class Texture2D;
struct Sprite;

template <typename T>
struct AssetReader {
    // The asset, or null with error saying why.
    static std::shared_ptr<T> Read(const std::string& address, std::string& error)
    {
        if constexpr (Json::Record<T>) {
            auto record = std::make_shared<T>();
            if (ReadConfigAsset(address, *record, error))
                return record;
            error = "configuration resource " + error;
            return nullptr;
        } else {
            error = "nothing is registered under it";
            return nullptr;
        }
    }
};

template <>
struct AssetReader<TextAsset> {
    static std::shared_ptr<TextAsset> Read(const std::string& address, std::string& error);
};

// The address is a path relative to the content folder ("ui/coin.png"); one that leads outside
// it is refused.
template <>
struct AssetReader<Texture2D> {
    static std::shared_ptr<Texture2D> Read(const std::string& address, std::string& error);
};

template <>
struct AssetReader<Sprite> {
    static std::shared_ptr<Sprite> Read(const std::string& address, std::string& error);
};

// Like images: a path relative to the content folder ("audio/horn.wav").
template <>
struct AssetReader<AudioClip> {
    static std::shared_ptr<AudioClip> Read(const std::string& address, std::string& error);
};

} // namespace Engine
