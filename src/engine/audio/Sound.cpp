/*
 * Locates a sound file by its content path and measures its length at load, because the mixer
 * times voices by `seconds`; a missing file or a length not above zero is a `ContentError`.
 */
#include "engine/audio/Sound.h"

#include "engine/assets/Content.h"
#include "engine/platform/MediaStream.h"

namespace Engine {

Asset<Sound> Sound::Load(const std::string& path) {
    const std::string name = "sounds/" + path + ".ogg";
    const std::filesystem::path file = Content::Locate(name);
    if (file.empty()) throw ContentError("there is no " + name);
    const auto seconds = static_cast<float>(MediaStream(file, MediaStream::Kind::Sound).seconds());
    if (seconds <= 0) throw ContentError(name + ": expected an Ogg Vorbis sound");
    return std::make_shared<Sound>(Sound{path, file, seconds});
}

}  // namespace Engine
