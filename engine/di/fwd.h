// Forward declarations of the dependency-injection container's public types.
#pragma once

namespace engine {

class DiContainer;
template <class T>
class BindingBuilder;
template <class I>
class Optional;

}  // namespace engine
