// Forward declarations of the quest engine's public types, for headers that only pass them
// along.
#pragma once

class SimpleQuest;
class CheckpointManager;
class CheckStatesContainer;
struct CheckStateInfo;
struct CheckStatePair;
struct CheckStateLogicPair;
class AbstractCheckpointReactObject;
class IActivator;
class SqmMonoBehaviour;
class InventoryManager;
class SceneLoader;
class DialogManager;
class DialogItemsManager;
class AdsServiceDecorator;
