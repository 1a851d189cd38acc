#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

/// The content folders. A path is relative to them, such as "models/Gatling.yaml".
namespace Engine::Content {

/// A file is taken from the first folder that has it, so a test can lay fixtures over the game's content.
void SetFolders(std::vector<std::filesystem::path> folders);

/// Empty when no folder has the file.
std::filesystem::path Locate(std::string_view path);

/// The paths of the files below `folder`, relative to it, without their endings and sorted.
std::vector<std::string> List(std::string_view folder);

/// A YAML file as it is written, parsed once. Throws `ContentError`.
const Node& ReadRaw(std::string_view path);

/// A YAML file with every `$name` replaced: by the entry of the map `values`, else by that of the files in values/.
Node Read(std::string_view path, const Node& values = {});

/// The same replacement for any node.
Node Substitute(const Node& node, const Node& values = {});

/// Notes that `file`, such as "content/DB/TowerDB.yaml", could not be read for `error`.
void NoteFault(std::string_view file, const ContentError& error);
/// Where what `file` gives is to be mended: the file where the mistake stands, where `file` could not be read for a
/// mistake in another, as a template that it uses; else `file` itself.
std::string FileToMend(std::string_view file);

}  // namespace Engine::Content
