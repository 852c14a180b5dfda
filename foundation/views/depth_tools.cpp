/*
 * Collects game objects generation by generation and gives those with a sorting order a world z of
 * minus that order. Both behaviours share the same walk and z setter, but one reads the order from
 * sprite renderers and the other from SetZPosition components. In each, Awake and Start share
 * wasSetted, so the automatic pass runs at most once.
 */
#include "foundation/views/depth_tools.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {

const char* WorkInName(WorkIn where) {
  switch (where) {
    case WorkIn::AllScene:
      return "AllScene";
    case WorkIn::ThisChildren:
      return "ThisChildren";
  }
  return "";
}

// Changes world z and keeps x and y. Order 3 gives z = -3.
void SetZ(engine::Transform& t, float z) {
  engine::Vector3 p = t.position();
  p.z = z;
  t.SetPosition(p);
}

// Lists parents before their children. The z setters rely on this: moving a parent carries its
// children along, so a child must be placed after it to keep its own world z.
std::vector<engine::GameObject*> Walk(std::vector<engine::GameObject*> generation, bool verbose) {
  std::vector<engine::GameObject*> all;
  while (!generation.empty()) {
    if (verbose) engine::Debug::Log("currGeneration " + std::to_string(generation.size()));
    std::vector<engine::GameObject*> next;
    for (engine::GameObject* o : generation) {
      all.push_back(o);
      for (engine::GameObject* child : o->children()) next.push_back(child);
    }
    generation = std::move(next);
  }
  return all;
}

}  // namespace

void SetAllZPositionsByOrderInLayer::GetCurrGeneration(WorkIn where, std::vector<engine::GameObject*>& currGeneration) {
  currGeneration.clear();
  switch (where) {
    case WorkIn::AllScene:
      currGeneration = engine::SceneManager::GetActiveScene().GetRootGameObjects();
      return;
    case WorkIn::ThisChildren:
      currGeneration.push_back(&gameObject());
      return;
  }
  // Reached only by a value outside the enum. The list is already cleared, so the walk then visits
  // nothing.
  engine::Debug::LogError("No enum processing for workIn");
}

std::vector<engine::GameObject*> SetAllZPositionsByOrderInLayer::Traverse(WorkIn where) {
  std::vector<engine::GameObject*> generation;
  GetCurrGeneration(where, generation);
  return Walk(std::move(generation), verbose);
}

void SetAllZPositionsByOrderInLayer::SetZPositions(WorkIn where) {
  if (verbose) engine::Debug::Log(std::string("SetZPositions(") + WorkInName(where) + ")");
  for (engine::GameObject* o : Traverse(where))
    if (auto* renderer = o->GetComponent<engine::SpriteRenderer>())
      SetZ(o->transform(), -static_cast<float>(renderer->sortingOrder));
}

void SetAllZPositionsByOrderInLayer::SetOrdderlayersToZero(WorkIn where) {
  if (verbose) engine::Debug::Log(std::string("SetOrdderlayersToZero(") + WorkInName(where) + ")");
  for (engine::GameObject* o : Traverse(where))
    if (auto* renderer = o->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = 0;
}

// Moves the order into z and then clears it. The guard matters because a second run would read the
// zeroed orders and flatten the subtree to z 0.
void SetAllZPositionsByOrderInLayer::ProcessOrderLayersForChildren() {
  if (isProcessedChildrenInEditor) {
    engine::Debug::LogWarning("Is alredy processed!");
    return;
  }
  // Must come first, since it reads the sorting orders that the next call sets to 0.
  SetZPositions(WorkIn::ThisChildren);
  SetOrdderlayersToZero(WorkIn::ThisChildren);
  isProcessedChildrenInEditor = true;
}

void SetAllZPositionsByOrderInLayer::Awake() {
  // Setting wasSetted beforehand turns off both automatic passes; with onAwake and onStart both
  // true, only this one runs.
  if (!onAwake || wasSetted) return;
  SetZPositions(workIn);
  wasSetted = true;
}

void SetAllZPositionsByOrderInLayer::Start() {
  if (!onStart || wasSetted) return;
  SetZPositions(workIn);
  wasSetted = true;
}

void SetAllZPositionsByScript::SetZPositions() {
  if (verbose) engine::Debug::Log("SetZPositions");
  // Covers the whole active scene from its roots; objects without a SetZPosition keep their z.
  for (engine::GameObject* o : Walk(engine::SceneManager::GetActiveScene().GetRootGameObjects(), verbose))
    if (auto* z = o->GetComponent<SetZPosition>()) SetZ(o->transform(), -static_cast<float>(z->sortingOrder));
}

void SetAllZPositionsByScript::Awake() {
  if (!onAwake || wasSetted) return;
  SetZPositions();
  wasSetted = true;
}

void SetAllZPositionsByScript::Start() {
  if (!onStart || wasSetted) return;
  SetZPositions();
  wasSetted = true;
}
