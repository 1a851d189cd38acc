/*
 * Makes a uniquely named folder under the system's temporary one, and removes it with its contents
 * on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Engine {

TempFolder::TempFolder() {
    // mkdtemp overwrites the X's in place, so the string holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "kestrix-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    std::ifstream stream(path_ / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace Engine
