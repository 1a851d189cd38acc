#include "support/ProjectFolder.h"

#include "engine/platform/Desktop.h"

namespace Engine {

std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical(Desktop::ProgramFolder() / "content").parent_path();
}

}  // namespace Engine
