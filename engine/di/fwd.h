// Forward declarations of the dependency-injection container's public types, for headers
// that only pass them along.
#pragma once

namespace engine {

class DiContainer;
template <class T>
class BindingBuilder;
template <class I>
class Optional;

}  // namespace engine
