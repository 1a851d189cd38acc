#include "support/ProjectFolder.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Desktop.h"

namespace Engine {

std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical(Desktop::ProgramFolder() / "content").parent_path();
}

std::string ShippedContent(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(ProjectFolder() / "content" / path).rdbuf();
    return text.str();
}

}  // namespace Engine
