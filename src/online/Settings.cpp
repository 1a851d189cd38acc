/*
 * Reads the build's configuration from a YAML file and checks the server's address before handing
 * it out.
 */
#include "online/Settings.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/assets/Node.h"

namespace Garvek {
namespace {

bool IsSafeServer(const std::string& address) {
    static const std::regex safe(
        R"(https://.+|http://(localhost|127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3}|\[::1\])(:\d+)?(/.*)?)");
    // The whole address has to match, so a plain http host that merely begins with localhost is
    // turned down.
    return std::regex_match(address, safe);
}

}  // namespace

Settings& Settings::Current() {
    static Settings current;
    return current;
}

Settings Settings::Load(const std::filesystem::path& file) {
    std::ostringstream yaml;
    // Streaming no characters at all sets the fail bit, so an empty file throws like an unreadable
    // one.
    if (!(yaml << std::ifstream(file).rdbuf())) throw std::runtime_error("Cannot read " + file.string());
    const Engine::Node root = Engine::Node::Parse(yaml.str(), file.string());
    const auto text = [&](std::string_view key) { return root.Require(key).text(); };
    if (!IsSafeServer(text("SERVER"))) root["SERVER"].Fail("SERVER must be an https address, or http on loopback");
    // The values are matched to the fields by position; as all are strings, a swap would still
    // compile.
    return {text("SERVER"), text("GAME_ID"), text("API_KEY"), text("WEB_PAGE"), text("FIRST_SCENE")};
}

}  // namespace Garvek
