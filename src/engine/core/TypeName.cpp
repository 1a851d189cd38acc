#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Engine {

std::string ReadableTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view full = name ? name.get() : type.name();
    return std::string(full.substr(full.rfind(':') == full.npos ? 0 : full.rfind(':') + 1));
}

std::string WithArticle(const std::string& name) {
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

}  // namespace Engine
