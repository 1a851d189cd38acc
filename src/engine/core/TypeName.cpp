/*
 * Makes a type's name fit for a message: demangled, without its namespaces and, through
 * `WithArticle`, with "a" or "an" before it.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Engine {

std::string ReadableTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; when it fails it gives null, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view full = name ? name.get() : type.name();
    return std::string(full.substr(full.rfind(':') == full.npos ? 0 : full.rfind(':') + 1));
}

std::string WithArticle(const std::string& name) {
    // An initialism such as "UI" starts with the sound of "you".
    const bool initialism = name.size() > 1 && name[0] == 'U' && name[1] >= 'A' && name[1] <= 'Z';
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    // "Image" gives "an Image", but "UIPanel" gives "a UIPanel".
    return (vowel && !initialism ? "an " : "a ") + name;
}

}  // namespace Engine
