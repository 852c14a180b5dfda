// LayoutRebuilder: lays out a tree, per axis (horizontal, then vertical): sizes bottom-up, then
// controllers top-down (fitters before groups on an object). The interface system rebuilds each
// layout root in its frame pass when anything the layout reads changed, or when it was marked.
// Shown by tests/layout_test.cpp.
#pragma once

#include <vector>

#include "engine/ui/fwd.h"

namespace engine {

struct LayoutRebuilder {
  // Lays out `root` and the layout below it at once.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Asks for a rebuild of the layout `rect` belongs to in the frame's layout pass (at once when
  // no interface system runs).
  static void MarkLayoutForRebuild(RectTransform& rect);
  // The top of the chain of enabled layout groups above `rect`, or `rect` itself.
  static RectTransform& LayoutRoot(RectTransform& rect);
  // What a rebuild of `root` reads, as numbers: equal signatures need no rebuild.
  static void Signature(RectTransform& root, std::vector<float>& out);
};

}  // namespace engine
