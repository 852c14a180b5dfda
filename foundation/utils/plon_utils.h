// PlonUtils: the scene code's static toolbox: change-only setters, range and angle arithmetic
// with exact wrap rules, vector helpers, simple timed routines, the mixer-volume conversion,
// preference-store persistence of collections and vectors and a debug cross. No state; main thread only.
// Shown by utils/tests/plon_utils_*_test.cpp.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/fwd.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/fwd.h"
#include "engine/physics2d/physics.h"
#include "foundation/utils/detail/pref_collection.h"

class PlonUtils {
 public:
  PlonUtils() = delete;

  using SimpleFunc = std::function<void()>;
  using AnimateDelegArg1 = std::function<void(float time)>;
  using AnimateDelegArg2 = std::function<void(float lerpTime, float elapsedTime)>;
  using TagSet = std::set<std::string, std::less<>>;

  // Orders 3D ray-cast hits by the distance of their points from `lookPoint`.
  struct CastHitComparer {
    engine::Vector3 lookPoint;
    // 1 when h1 is farther than h2, -1 when nearer, 0 when equally far.
    int Compare(const engine::RaycastHit& h1, const engine::RaycastHit& h2) const;
  };

  // --- change-only setters: act and call back only when the flag really changes ---
  // Compares the object's own active flag, not the result of its parents' flags.
  static void ControllActive(engine::GameObject* obj, bool value, SimpleFunc onValueDifferent = {});
  // Behaviours and colliders alike (the engine's colliders are behaviours).
  static void ControllEnabled(engine::Behaviour* comp, bool value, SimpleFunc onValueDifferent = {});
  // An unknown parameter changes nothing, so it never calls back.
  static void ControllAnimBool(engine::Animator* anim, const std::string& boolName, bool value,
                               SimpleFunc onValueDifferent = {});

  // --- ranges, angles, interpolation (single precision) ---
  // Both ends included; false when min > max or v is not a number.
  static bool IsValueInRange(float v, float min, float max);
  // Whether `angle` lies on the arc of `range` degrees centred on `center`, across 0/360.
  static bool AngleInRage(float angle, float center, float range);
  // Into [0, 360]: 360 stays 360, -10 becomes 350, 720 becomes 0.
  static float AnglePositive(float a);
  // Wrapped into [min, max) with period max - min, though a value a hair below min can round to
  // max; max == min gives not a number.
  static float RollValueF(float val, float min, float max);
  // Wrapped into [min, max], both ends included, period max - min + 1; needs max >= min.
  static int RollValueI(int val, int min, int max);
  static float ValuePosition(float v, float a, float b);  // (v - a) / (b - a), not clamped
  static engine::Vector3 SmoothLerp(engine::Vector3 a, engine::Vector3 b, float t);
  // Per channel r, g, b (limits x, y, z): a step of at most the limit toward tar; alpha 1.
  static engine::Color MoveTowards(engine::Color curr, engine::Color tar, engine::Vector3 limits);
  static engine::Vector3 NorthDir() { return {0, 0, 1}; }
  // Bearing of `point` seen from `tar` in the x-z plane, degrees in [0, 360].
  static float AzimuthOfPointByTarget(engine::Vector3 point, engine::Vector3 tar);
  static bool PointInAngle(engine::Vector3 lookPos, engine::Vector3 lookDir, float angle, engine::Vector3 point);
  static bool PointInAngle_XZ(engine::Vector3 lookPos, engine::Vector3 lookDir, float angle, engine::Vector3 point);

  // --- 3D box collider geometry (centre and size in the local space of its transform) ---
  // Per axis centre + size / 2, centre - size / 2 or the centre, by the sign of edgeDir.
  static engine::Vector3 GetBoxEdge(const engine::BoxCollider& box, engine::Vector3 edgeDir);
  static engine::Vector3 GetBoxEdge_inWorld(const engine::BoxCollider& box, engine::Vector3 edgeDir);
  // World distances between the right/left, up/down and forward/back face points.
  static engine::Vector3 GetBoxSize_inWorld(const engine::BoxCollider& box);
  static bool PointInsideBox(engine::Vector3 point, const engine::BoxCollider& box);  // ends included
  static engine::Vector3 WorldToBoxPoint(engine::Vector3 point, const engine::BoxCollider& box);
  // Moves `t` so that the world point `customPivot`, which moves with it, lands on `pos`.
  static void SetPosByCustomPivot(engine::Transform& t, engine::Vector3 pos, engine::Vector3 customPivot);

  // --- ray search over 3D physics; a missing tag set accepts (find) or blocks (blocking) nothing ---
  // Along the transform's forward direction from its position.
  static bool FindByRay(std::vector<engine::RaycastHit>& matchHits, const TagSet* findTags, const TagSet* blockingTags,
                        const engine::BoxCollider* ignoreThis, const engine::Transform& lookTransform,
                        float maxDistance);
  // The hits nearest first filtered by FindInCastHits; with no match, matchHits gets every hit and
  // the result is false.
  static bool FindByRay(std::vector<engine::RaycastHit>& matchHits, const TagSet* findTags, const TagSet* blockingTags,
                        const engine::BoxCollider* ignoreThis, const engine::Ray& lookRay, float maxDistance);
  static void SortCastHits(engine::Vector3 lookPos, std::vector<engine::RaycastHit>& hits);
  // Walks the hits in order: skips ignoreThis, takes a hit whose tag findTags holds, and stops
  // after a hit whose tag blockingTags holds. True when something was taken.
  static bool FindInCastHits(const std::vector<engine::RaycastHit>& hits, std::vector<engine::RaycastHit>& match,
                             const TagSet* findTags, const TagSet* blockingTags, const engine::BoxCollider* ignoreThis);
  static bool FindInCastHits(const std::vector<engine::RaycastHit>& hits, std::vector<engine::RaycastHit>& match,
                             const TagSet* findTags, const TagSet* blockingTags, const engine::GameObject* ignoreThis);

  // --- timed routines on scaled game time; the first call comes one frame after the start ---
  static engine::Routine AnimateByFuncL(float fullTime, AnimateDelegArg1 animDeleg);   // progress
  static engine::Routine AnimateByFuncE(float fullTime, AnimateDelegArg1 animDeleg);   // elapsed
  static engine::Routine AnimateByFuncLE(float fullTime, AnimateDelegArg2 animDeleg);  // both

  // --- scene, volume, debugging ---
  // Every T on the active scene's root objects and their descendants, inactive ones included.
  template <class T>
  static std::vector<T*> GetAllComponentsInScene();
  // 20 * log10 of v clamped to [0.0001, 1]: -80 dB to 0 dB.
  static float ConvertToMixerVolume(float v);
  template <class Action, class Array>
  static void Foreach(Action&& action, Array&& array) {
    for (auto&& element : array) action(element);
  }
  // Debug lines of length `size` centred on wrldPos along up-down, forward-back and right-left,
  // for `duration` seconds (0: this frame); never part of the picture.
  static void DebugDrawCross(engine::Vector3 wrldPos, engine::Color col, float size = 0.1f, float duration = 0);

  // --- preference-store persistence: count under prefix + name + "len", item i under
  // prefix + name + i. Items a longer earlier save left behind stay, past the count, unread. ---
  template <class Collection, class ToString>
  static void SaveCollection(const Collection& col, std::string_view name, std::string_view prefix,
                             ToString converter);
  // Adds the stored items to `col` (which is not cleared); an item the converter rejects by
  // throwing is logged and skipped.
  template <class Collection, class FromString>
  static void LoadCollection(Collection& col, std::string_view name, std::string_view prefix,
                             FromString converter);
  static void DeleteCollection(std::string_view name, std::string_view prefix);
  static void SaveStringCollection(const std::vector<std::string>& col, std::string_view name,
                                   std::string_view prefix);
  static void LoadStringCollection(std::vector<std::string>& col, std::string_view name, std::string_view prefix);
  // Int families under "set_" + name + "_" and "lsi_" + name + "_"; loading gives false and
  // leaves the collection as it was when no count is stored.
  static void SaveIntSet(std::string_view name, const std::set<int>& set);
  static bool LoadIntSet(std::string_view name, std::set<int>& set);
  static void SaveIntList(std::string_view name, const std::vector<int>& list);
  static bool LoadIntList(std::string_view name, std::vector<int>& list);
  // Floats under name + "_x", "_y", "_z" (and "_w"); absent components read as 0.
  static void SaveVector3(std::string_view name, engine::Vector3 vec);
  static engine::Vector3 LoadVector3(std::string_view name);
  static void DeleteVector3(std::string_view name);
  static void SaveQuaternion(std::string_view name, engine::Quaternion qu);
  static engine::Quaternion LoadQuaternion(std::string_view name);
  static void DeleteQuaternion(std::string_view name);

  // --- scene and sound shortcuts (shortcuts/plon_utils_shortcuts.cpp) ---
  // Asks the quest's scene loader (SceneShortcuts) for "Intro" with no delay.
  static void LoadNextSceneByOrder();
  // A one-shot sound on a new object "Sound_" + clip name, on the effects group; with
  // selfDestroy the object goes after the clip's length of scaled time. None for no clip.
  static engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1,
                                        bool selfDestroy = true);
};

// --- templates ---

template <class T>
std::vector<T*> PlonUtils::GetAllComponentsInScene() {
  std::vector<T*> found;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    std::vector<T*> below = root->GetComponentsInChildren<T>(true);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class Collection, class ToString>
void PlonUtils::SaveCollection(const Collection& col, std::string_view name, std::string_view prefix,
                               ToString converter) {
  const std::string base = foundation::detail::CollectionBase(prefix, name);
  foundation::detail::WriteCount(base, static_cast<int>(col.size()));
  int i = 0;
  for (const auto& item : col) foundation::detail::WriteStringItem(base, i++, converter(item));
}

template <class Collection, class FromString>
void PlonUtils::LoadCollection(Collection& col, std::string_view name, std::string_view prefix,
                               FromString converter) {
  const std::string base = foundation::detail::CollectionBase(prefix, name);
  const int count = foundation::detail::StoredCount(base);
  for (int i = 0; i < count; ++i) {
    const std::string text = foundation::detail::ReadStringItem(base, i);
    try {
      col.insert(col.end(), converter(text));
    } catch (const std::exception& e) {
      foundation::detail::ReportUnreadableItem(base, i, e);
    }
  }
}
