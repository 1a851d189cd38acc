#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The class's name without its namespace, such as "Label".
std::string ReadableTypeName(const std::type_info& type);
/// Such as "a Label" or "an Image".
std::string WithArticle(const std::string& name);

}  // namespace Engine
