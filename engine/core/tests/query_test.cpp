/*
 * Checks how components and objects are looked up: on one object, down through its children, up
 * through its parents, and across the loaded scenes by type, path and tag. A fixture builds one
 * small tree with an inactive object in it, and the tests add further scenes, persistent objects
 * or tags where they need them. Results are mostly compared as lists of greetings or names, so
 * their order is checked along with their content. Many lookups go through an interface that is
 * not itself a component type.
 */
#include "engine/core/find.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/testing/test_world.h"

namespace engine::testing {
namespace {

// Has no tie to Component, so a lookup by this type has to recognise the components that also
// implement it.
struct Greeter {
  virtual ~Greeter() = default;
  virtual std::string Greeting() const = 0;
};

class Hello : public Behaviour, public Greeter {
 public:
  // The greeting carries both the class and the owner's name, so "hello deep" tells which
  // component matched and where.
  std::string Greeting() const override { return "hello " + gameObject().name(); }
};

class Hi : public Behaviour, public Greeter {
 public:
  std::string Greeting() const override { return "hi " + gameObject().name(); }
};

// Matches a lookup by Component but not one by Greeter or Behaviour.
class Plain : public Component {};

// T needs only a Greeting() method, so this takes lists of the interface and of the concrete
// classes. Entries must not be null.
template <class T>
std::vector<std::string> Greetings(const std::vector<T*>& found) {
  std::vector<std::string> out;
  for (T* g : found) out.push_back(g->Greeting());
  return out;
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (GameObject* o : objects) out.push_back(o->name());
  return out;
}

class Query : public ::testing::Test {
 protected:
  // root{Hello}, root/a{Hi}, root/a/deep{Hello}, root/off{Hello, inactive}, root/b{Hi}
  void SetUp() override {
    root = world.CreateObject("root");
    a = world.CreateObject("a", root);
    deep = world.CreateObject("deep", a);
    off = world.CreateObject("off", root);
    b = world.CreateObject("b", root);
    root->AddComponent<Hello>();
    a->AddComponent<Hi>();
    deep->AddComponent<Hello>();
    off->AddComponent<Hello>();
    // Only the object is switched off and the enabled flag of its Hello is not touched, so it is
    // the object's state that hides it in the tests below.
    off->SetActive(false);
    b->AddComponent<Hi>();
  }

  TestWorld world;
  GameObject *root, *a, *deep, *off, *b;
};

TEST_F(Query, ComponentsKeepTheirOrderMatchInterfacesAndDropDestroyedOnes) {
  GameObject* o = world.CreateObject("o");
  Hello* first = o->AddComponent<Hello>();
  o->AddComponent<Plain>();
  Hi* second = o->AddComponent<Hi>();
  EXPECT_EQ(o->GetComponent<Greeter>(), first);
  EXPECT_EQ(o->GetComponents<Greeter>(), (std::vector<Greeter*>{first, second}));
  EXPECT_EQ(o->GetComponent<Component>(), &o->transform()) << "the transform comes first";
  // The transform, Hello, Plain and Hi make four.
  EXPECT_EQ(o->GetComponents<Component>().size(), 4u);
  // A lookup made from a component searches the object it sits on, so the Hi finds its neighbour.
  EXPECT_EQ(second->GetComponent<Hello>(), first);
  DestroyImmediate(first);
  EXPECT_EQ(o->GetComponents<Greeter>(), (std::vector<Greeter*>{second}));
  // The existing Hi is reused. The object's only Hello was destroyed above, so the next call has
  // to add a new one.
  EXPECT_EQ(o->GetOrAddComponent<Hi>(), second);
  EXPECT_NE(o->GetOrAddComponent<Hello>(), nullptr);
}

TEST_F(Query, InChildrenIsDepthFirstOwnComponentsFirstAndActiveOnlyUnlessAsked) {
  // Everything below a comes before a's sibling b, which is why "hello deep" stands ahead of "hi
  // b". The object off lies between them and shows up only when inactive objects are asked for.
  EXPECT_EQ(Greetings(root->GetComponentsInChildren<Greeter>()),
            (std::vector<std::string>{"hello root", "hi a", "hello deep", "hi b"}));
  EXPECT_EQ(Greetings(root->GetComponentsInChildren<Greeter>(true)),
            (std::vector<std::string>{"hello root", "hi a", "hello deep", "hello off", "hi b"}));
  EXPECT_EQ(a->GetComponentInChildren<Hello>()->Greeting(), "hello deep");
  EXPECT_EQ(off->GetComponentInChildren<Hello>(), nullptr) << "the object itself is inactive";
  EXPECT_EQ(off->GetComponentInChildren<Hello>(true), off->GetComponent<Hello>());
  EXPECT_EQ(b->GetComponentsInChildren<Hello>(), std::vector<Hello*>{});
}

TEST_F(Query, InParentStartsWithTheObjectAndSkipsInactiveAncestorsUnlessAsked) {
  // under has no greeter of its own and its parent is inactive. The climb passes over off and goes
  // on to root instead of ending there.
  GameObject* under = world.CreateObject("under", off);
  EXPECT_EQ(deep->GetComponentInParent<Hi>(), a->GetComponent<Hi>());
  EXPECT_EQ(deep->GetComponentInParent<Hello>(), deep->GetComponent<Hello>());
  EXPECT_EQ(under->GetComponentInParent<Hello>(), root->GetComponent<Hello>());
  EXPECT_EQ(under->GetComponentInParent<Hello>(true), off->GetComponent<Hello>());
  // The search only goes up: the Hi on a lies below root and must not be found.
  EXPECT_EQ(root->GetComponentInParent<Hi>(), nullptr);
}

TEST_F(Query, FindObjectsOfTypeCoversThePersistentSceneFirstThenEveryLoadedScene) {
  GameObject* kept = world.CreateObject("kept");
  kept->AddComponent<Hi>();
  // kept was created after the fixture's tree, yet it leads both lists below because it now
  // belongs to the persistent scene.
  DontDestroyOnLoad(kept);
  SceneData& second = world.world().CreateScene("Second", "", -1);
  world.world().NewObject("other", second.handle)->AddComponent<Hello>();
  // The template and the destroyed object must be in neither list, not even when inactive objects
  // are included.
  world.BuildTemplateJson(R"({"name": "template"})")->AddComponent<Hello>();
  GameObject* dying = world.CreateObject("dying");
  dying->AddComponent<Hello>();
  DestroyImmediate(dying);

  EXPECT_EQ(Greetings(FindObjectsOfType<Greeter>()),
            (std::vector<std::string>{"hi kept", "hello root", "hi a", "hello deep", "hi b", "hello other"}));
  EXPECT_EQ(Greetings(FindObjectsOfType<Greeter>(true)), (std::vector<std::string>{"hi kept", "hello root", "hi a",
                                                                                   "hello deep", "hello off", "hi b",
                                                                                   "hello other"}));
  EXPECT_EQ(FindObjectOfType<Hi>(), kept->GetComponent<Hi>());
  EXPECT_EQ(FindObjectOfType<Plain>(), nullptr);
}

TEST_F(Query, TheFirstMatchEndsTheWalkAndIsTheFirstOfTheWholeList) {
  // With deep's Hello disabled, deep is still walked as an object, but its component no longer
  // counts in the lookup by type without inactive ones.
  deep->GetComponent<Hello>()->SetEnabled(false);
  for (bool includeInactive : {false, true}) {
    std::vector<std::string> visited;
    GameObject* found = world.world().FindObject(
        [&](GameObject& o) {
          visited.push_back(o.name());
          // Both off and b match, and off comes first in the tree. Without inactive objects it
          // isn't even visited, so the walk is root, a, deep, b; with them it ends at off and
          // never reaches b.
          return o.name() == "off" || o.name() == "b";
        },
        includeInactive);
    EXPECT_EQ(found, includeInactive ? off : b);
    const std::vector<std::string> walked{"root", "a", "deep", includeInactive ? "off" : "b"};
    EXPECT_EQ(visited, walked);
    // The single lookup must agree with the head of the full list in both modes.
    EXPECT_EQ(FindObjectOfType<Hello>(includeInactive), FindObjectsOfType<Hello>(includeInactive).front());
  }
  // Disabled behaviours count only where inactive ones do.
  root->GetComponent<Hello>()->SetEnabled(false);
  // The tree has three Hellos: those on root and deep are disabled and the one on off sits on an
  // inactive object, so none is left.
  EXPECT_EQ(FindObjectOfType<Hello>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Hello>(true), root->GetComponent<Hello>());
}

TEST_F(Query, FindByPathSeesActiveObjectsOfEveryLoadedSceneIncludingPersistentOnes) {
  GameObject* kept = world.CreateObject("kept");
  world.CreateObject("inner", kept);
  DontDestroyOnLoad(kept);
  // hidden is not switched off itself; it is out of reach because its parent off is inactive.
  world.CreateObject("hidden", off);
  struct Case {
    const char* path;
    GameObject* expected;
  };
  // A leading slash ties the path to a root object, so "/root/a" is found and "/a" is not. Without
  // the slash a path may start further down, as "a/deep" does. An empty path finds nothing.
  for (const Case& c : {Case{"root", root}, Case{"root/a/deep", deep}, Case{"/root/a", a}, Case{"a/deep", deep},
                        Case{"/a", nullptr}, Case{"root/off", nullptr}, Case{"root/off/hidden", nullptr},
                        Case{"kept/inner", kept->children().front()}, Case{"root/missing", nullptr},
                        Case{"", nullptr}}) {
    EXPECT_EQ(Find(c.path), c.expected) << c.path;
  }
}

TEST_F(Query, FindWithTagSeesActiveObjectsOnly) {
  a->SetTag("Player");
  // off carries the tag between a and b in tree order, so a search that ignored the active state
  // would list it second.
  off->SetTag("Player");
  b->SetTag("Player");
  EXPECT_EQ(FindWithTag("Player"), a);
  EXPECT_EQ(Names(FindGameObjectsWithTag("Player")), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(FindWithTag("Enemy"), nullptr);
  EXPECT_TRUE(b->CompareTag("Player"));
}

TEST_F(Query, ActiveSceneRootsAreInSceneOrderWithoutPersistentObjects) {
  GameObject* second = world.CreateObject("second");
  GameObject* kept = world.CreateObject("kept");
  DontDestroyOnLoad(kept);
  Scene scene = root->scene();
  EXPECT_EQ(Names(scene.GetRootGameObjects()), (std::vector<std::string>{"root", "second"}));
  // For an object without a parent, the sibling order is its place among the scene's roots.
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(Names(scene.GetRootGameObjects()), (std::vector<std::string>{"second", "root"}));
  // Two roots, since kept moved to the persistent scene and no longer counts here.
  EXPECT_EQ(scene.rootCount(), 2);
  EXPECT_EQ(Names(kept->scene().GetRootGameObjects()), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(deep->scene(), scene) << "children belong to their root's scene";
}

}  // namespace
}  // namespace engine::testing
