#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

/// sounds/`path`.ogg. It is decoded when it is first heard.
class Sound {
public:
    static Asset<Sound> Load(const std::string& path);

    std::string path;
    std::filesystem::path file;
    float seconds = 0;
};

}  // namespace Engine
