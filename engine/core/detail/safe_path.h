// Checks for paths that come from data (scene lists, resource paths): they must stay inside the
// folder they are relative to, also through symbolic links. Shown by resources_test.cpp and
// scene_manager_test.cpp.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine::detail {

// A relative path without "..", ".", backslashes or NUL: it cannot name anything outside.
bool IsPlainRelativePath(std::string_view path);

// Whether `file` (existing or not) resolves, symbolic links followed, to a place inside `root`.
bool ResolvesInside(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace engine::detail
