// Depth tools: turn sprite sorting orders into world z (z = -order), once by themselves at
// creation or on the first frame. SetAllZPositionsByOrderInLayer walks the active scene or its
// own subtree generation by generation (inactive objects included); SetAllZPositionsByScript
// places every SetZPosition of the active scene. Shown by tests/depth_tools_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

enum class WorkIn { AllScene = 0, ThisChildren = 1 };

class SetAllZPositionsByOrderInLayer : public engine::Behaviour {
 public:
  bool onAwake = true;
  bool onStart = false;
  WorkIn workIn = WorkIn::AllScene;
  bool wasSetted = false;
  bool verbose = true;
  bool isProcessedChildrenInEditor = false;

  void SetZPositions(WorkIn where);
  void SetOrdderlayersToZero(WorkIn where);
  // Generation 0 of the traversal: the active scene's roots, or this object.
  void GetCurrGeneration(WorkIn where, std::vector<engine::GameObject*>& currGeneration);
  // Authoring tool: order into depth for its own subtree, once.
  void ProcessOrderLayersForChildren();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<engine::GameObject*> Traverse(WorkIn where);
};

class SetZPosition : public engine::Behaviour {
 public:
  int sortingOrder = 0;  // depth rank: world z = -sortingOrder
};

class SetAllZPositionsByScript : public engine::Behaviour {
 public:
  bool onAwake = true;
  bool onStart = false;
  bool wasSetted = false;
  bool verbose = false;

  void SetZPositions();

 protected:
  void Awake() override;
  void Start() override;
};
