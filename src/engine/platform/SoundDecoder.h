#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

/// The whole sound of an Ogg or WebM file as interleaved stereo; of a damaged file, as much as can be read.
std::vector<float> DecodeStereo(const std::filesystem::path& file, int sampleRate);

}  // namespace Engine
