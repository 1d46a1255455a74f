#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type as written in the source, without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
