/*
 * Drives the service in a test world with templates written to disk, tweens, simulated keys and
 * sound sources. The fixture builds the container, the service's object and its canvas by hand;
 * tests then open popups, step frames and compare what happened. Record() makes close callbacks
 * that note the state at the moment of the call, so one string checks result, count and order.
 * Timing rests on frame counts: 30 frames make the 0.5 s hide, so tests step 50 for the slide-in
 * and 40 for a close. TearDown fails a test that logged an error.
 */
#include "services/popups/popup_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/di/di_container.h"
#include "engine/input/input_module.h"
#include "engine/input/input_system.h"
#include "engine/ui/register_ui.h"
#include "services/popups/popup_close_button.h"
#include "services/sound/tests/sound_test_content.h"

namespace Quor_common::PopupsService {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using QuorSubmodules::QuorCommon::Sounds::SoundService;

// A popup type of its own, for the typed open.
class NoticePopup final : public BasePopup {};

// Escape closes with Cancel, Return with Ok; the panel slides, the title pops, the veil fades.
std::string PopupTemplate(const char* type) {
  // The numbers in the fields are the ids of objects in this same template: 1 is the root, which
  // also carries the veil's Image, 2 the panel, 3 and 4 the buttons, 5 the title. Button 4 sets no
  // result and so closes with the default, Ok.
  return std::string(R"({"id": 1, "name": "Popup", "components": [{"type": ")") + type +
         R"(", "fields": {"_rootTransform": 2, "_bgBlackImage": 1, "_defaultCloseButton": 3, "_returnCloseButton": 4,
             "_showByTweenItems": [5]}}, {"type": "Image"}],
           "children": [{"id": 2, "name": "Panel", "children": [
             {"id": 3, "name": "Close", "components": [{"type": "PopupCloseButton", "fields": {"_basePopup": 1, "_popupCloseResult": "Cancel"}}]},
             {"id": 4, "name": "Ok", "components": [{"type": "PopupCloseButton", "fields": {"_basePopup": 1}}]},
             {"id": 5, "name": "Title"}]}]})";
}

// The file names must equal NameOf of the ids, since the service builds its path from that name.
// AlreadyRated has no file, which the missing-template test needs.
struct PopupContent : sound_test::SoundContent {
  PopupContent() {
    dir.Write("Resources/Popups/PushRequest.prefab.json", PopupTemplate("BasePopup"));
    dir.Write("Resources/Popups/NoSignal.prefab.json", PopupTemplate("NoticePopup"));
  }
};

class PopupServiceTest : public ::testing::Test {
 protected:
  PopupServiceTest() {
    // Without this the type named in the NoSignal template would be unknown to the registry.
    world.registry().Add<NoticePopup>("NoticePopup").Base<BasePopup>();
    sound = sound_test::MakeService(world);
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the component
    // but does not own it: the world owns it, and the container must not delete it.
    container->Bind<SoundService>()
        .FromFactory([s = sound](engine::DiContainer&) { return std::shared_ptr<SoundService>(std::shared_ptr<SoundService>(), s); })
        .AsSelf();
    // Lets the container inject the close buttons inside an instantiated popup, whose click sounds
    // Clicks() counts.
    container->RegisterInjector<Buttons::PopupCloseButton>();
    container->Build();
    engine::GameObject* object = world.CreateObject("PopupService");
    // The canvas is a child of the service's object, not its parent, so switching it off leaves
    // the service itself active and updating.
    engine::GameObject* canvas = world.CreateObject("Canvas", object);
    service = object->AddComponent<PopupService>();
    service->_canvas = canvas->AddComponent<engine::Canvas>();
    service->_popupsSceneWp = &canvas->transform();
    service->Construct(container);
    // The service switches the canvas on an open and when the stack empties, not at its start, so
    // the fixture sets the closed state itself.
    canvas->SetActive(false);
  }

  void TearDown() override { EXPECT_THAT(world.log().Errors(), IsEmpty()); }

  // A reminder button for the push-request popup, pressed once.
  engine::GameObject* PressReminderButton() {
    engine::GameObject* object = world.CreateObject("Reminder");
    auto* button = object->AddComponent<QuorSubmodules::QuorCommon::PopupsService::Buttons::PopupOpenButton>();
    button->_popupId = PopupId::PushRequest;
    // A non-owning pointer again: the service belongs to its object in the world.
    button->Construct(std::shared_ptr<PopupService>(std::shared_ptr<PopupService>(), service), nullptr);
    engine::PointerEventData click;
    button->OnPointerClick(click);
    return object;
  }

  void Key(const char* name) { engine::InputSystem::current()->simulator().Key(name); }
  bool CanvasActive() const { return service->_canvas->gameObject().activeSelf(); }
  // Counts sources that are active now, not clicks so far: a click whose sound has ended drops
  // out.
  std::size_t Clicks() const {
    std::size_t n = 0;
    for (const auto* s : sound->activeSoundSources()) n += s->Id() == "ui-click";
    return n;
  }

  // Declared before world because members are initialized in declaration order and world's
  // initializer reads the directory's path.
  PopupContent content;
  engine::testing::TestWorld world{{.contentRoot = content.dir.path(),
                                    .registerTypes =
                                        [](engine::TypeRegistry& r) {
                                          engine::RegisterUiComponents(r);
                                          RegisterServicesComponents(r);
                                        },
                                    .install = [](engine::Context& c) {
                                      // Null output lets sound sources run without an audio
                                      // device.
                                      engine::InstallAudio(c, engine::AudioOutput::Null);
                                      engine::InstallTweens(c);
                                      engine::InstallInput(c);
                                    }}};
  SoundService* sound = nullptr;
  std::shared_ptr<engine::DiContainer> container = std::make_shared<engine::DiContainer>();
  PopupService* service = nullptr;
  std::vector<std::string> results;
  std::function<void(PopupCloseResult)> Record(std::string name) {
    return [this, name](PopupCloseResult r) {
      std::size_t left = 0;
      // The closed popup's entry is erased before its callback runs, so this counts the others
      // still in the stack.
      for (BasePopup* p : service->OpenPopups()) left += p && !p->isDestroyScheduled();
      std::size_t going = 0;
      // At the callback the closed popup is already scheduled for destruction but can still be
      // found, so one is the expected count.
      for (BasePopup* p : engine::FindObjectsOfType<BasePopup>(true)) going += p->isDestroyScheduled();
      // Closing the upper of two popups with Cancel gives "second 2 left 1". Any count other than
      // one adds a suffix, such as " destroyed 0", and so breaks the exact comparison in the
      // tests.
      results.push_back(name + " " + std::to_string(static_cast<int>(r)) + " left " + std::to_string(left) +
                        (going == 1 ? "" : " destroyed " + std::to_string(going)));
    };
  }
};

TEST_F(PopupServiceTest, PopupsStackAndEscapeEndsTheTopOneAfterItsHideWithTheCanvasFollowing) {
  service->Open(PopupId::PushRequest, Record("first"));
  EXPECT_TRUE(CanvasActive());
  world.StepFrames(50);  // both slid in
  service->Open(PopupId::PushRequest, Record("second"));
  world.StepFrames(50);
  ASSERT_EQ(service->OpenPopups().size(), 2u);

  Key("Escape");
  // Still inside the hide, so no callback yet; the two frames after it cross its end.
  world.StepFrames(30);  // 0.5 s of hide
  EXPECT_THAT(results, IsEmpty());
  world.StepFrames(2);
  EXPECT_THAT(results, ElementsAre("second 2 left 1")) << "called back once, after the popup went";
  EXPECT_TRUE(CanvasActive());

  Key("Escape");
  world.StepFrames(40);
  EXPECT_THAT(results, ElementsAre("second 2 left 1", "first 2 left 0"));
  EXPECT_FALSE(CanvasActive());
  EXPECT_FALSE(service->IsAnyPopupOpened());
}

TEST_F(PopupServiceTest, ClosingIsRefusedDuringTheSlideInAndWhileHidingButTheButtonStillClicks) {
  service->Open(PopupId::PushRequest, Record("popup"));
  // Ten frames leave the panel in mid-slide, where the button clicks and sounds but the popup
  // refuses to close.
  world.StepFrames(10);
  Key("Escape");
  world.StepFrames(1);
  EXPECT_EQ(Clicks(), 1u);
  // Longer than a whole hide: had the early Escape been accepted or remembered, a result would be
  // here by now.
  world.StepFrames(60);
  EXPECT_THAT(results, IsEmpty());

  world.StepFrames(30);
  // Both keys fall in one frame. Update handles Escape first, so Cancel starts the hide and Return
  // meets a popup that is already closing.
  Key("Escape");
  Key("Return");
  world.StepFrames(1);
  // The click from the slide-in has fallen silent by now; otherwise this would be 3.
  EXPECT_EQ(Clicks(), 2u) << "the second click is refused by the gate but sounds";
  Key("KeypadEnter");
  world.StepFrames(60);
  EXPECT_THAT(results, ElementsAre("popup 2 left 0")) << "the first button's result, once";
}

TEST_F(PopupServiceTest, ReturnAndKeypadEnterPressTheOkButton) {
  for (const char* key : {"Return", "KeypadEnter"}) {
    results.clear();
    service->Open(PopupId::PushRequest, Record(key));
    world.StepFrames(50);
    Key(key);
    world.StepFrames(40);
    EXPECT_THAT(results, ElementsAre(std::string(key) + " 1 left 0"));
  }
}

TEST_F(PopupServiceTest, ClosePopupsAsksOnlyTheTopOneWithCancel) {
  // Opened without a frame between them, the three slide in together, so one wait of 50 frames
  // readies them all.
  for (const char* name : {"a", "b", "c"}) service->Open(PopupId::PushRequest, Record(name));
  world.StepFrames(50);
  service->ClosePopups();
  world.StepFrames(40);
  EXPECT_THAT(results, ElementsAre("c 2 left 2"));
}

TEST_F(PopupServiceTest, ALowerPopupClosedByItsOwnButtonEndsItselfNotTheTop) {
  service->Open(PopupId::PushRequest, Record("lower"));
  BasePopup* lower = service->OpenPopups().front();
  service->Open(PopupId::PushRequest, Record("top"));
  world.StepFrames(50);
  // front() is the bottom of the stack, so this closes a popup with another above it.
  // OnPopupClosed has to find its entry by address; taking the back one would record "top".
  lower->ReturnCloseButton()->SimulateClick();
  world.StepFrames(40);
  EXPECT_THAT(results, ElementsAre("lower 1 left 1"));
  ASSERT_EQ(service->OpenPopups().size(), 1u);
  EXPECT_NE(service->OpenPopups().front(), lower);
}

TEST_F(PopupServiceTest, AMissingTemplateOpensNothingAndAnotherTypeOpensButIsNotReturned) {
  // The failed open leaves the stack, the canvas and, as TearDown checks, the error log untouched.
  EXPECT_EQ(service->Open<BasePopup>(PopupId::AlreadyRated), nullptr);
  EXPECT_FALSE(service->IsAnyPopupOpened());
  EXPECT_FALSE(CanvasActive());
  std::vector<PopupId> opened;
  service->OnPopupOpened.Add([&opened](PopupId id) { opened.push_back(id); });
  // The null comes from the cast in Open<T>, after the popup has opened: it stays in the stack and
  // its id is still raised, hence two popups and two ids below.
  EXPECT_EQ(service->Open<NoticePopup>(PopupId::PushRequest), nullptr);
  EXPECT_NE(service->Open<NoticePopup>(PopupId::NoSignal), nullptr);
  EXPECT_EQ(service->OpenPopups().size(), 2u);
  EXPECT_THAT(opened, ElementsAre(PopupId::PushRequest, PopupId::NoSignal));
}

TEST_F(PopupServiceTest, TheShowAnimationSlidesThePanelInAndPopsItsItemsAfterIt) {
  service->Open(PopupId::PushRequest);
  BasePopup* popup = service->OpenPopups().front();
  ASSERT_TRUE(popup->_rootTransform);
  ASSERT_TRUE(popup->_showByTweenItems.front());
  ASSERT_TRUE(popup->_bgBlackImage);
  engine::Transform& panel = *popup->_rootTransform;
  engine::Transform& title = *popup->_showByTweenItems.front();
  world.Step();
  // After one frame the panel is still far below its place and the title has no size, as its pop
  // waits for the slide.
  EXPECT_LT(panel.localPosition().y, -1000.f);
  EXPECT_EQ(title.localScale().x, 0.f);
  world.StepFrames(50);
  EXPECT_NEAR(panel.localPosition().y, 0.f, 1e-3f);
  // Closing is allowed once the slide ends; it does not wait for the title, whose full size is
  // checked 50 frames later.
  EXPECT_TRUE(popup->isReadyToClose());
  world.StepFrames(50);
  EXPECT_NEAR(title.localScale().x, 1.f, 1e-3f);
  EXPECT_NEAR(popup->_bgBlackImage->color.a, 0.75f, 1e-3f);
}

TEST_F(PopupServiceTest, WhileTimeStandsStillAPopupStillShowsClosesAndCallsBack) {
  // With scaled time at zero, progress in these animations and in the click sound shows that they
  // do not depend on it.
  engine::Time::SetTimeScale(0.f);
  service->Open(PopupId::PushRequest, Record("frozen"));
  BasePopup* popup = service->OpenPopups().front();
  engine::Transform& title = *popup->_showByTweenItems.front();
  world.StepFrames(100);
  EXPECT_NEAR(popup->_rootTransform->localPosition().y, 0.f, 1e-3f);
  EXPECT_NEAR(title.localScale().x, 1.f, 1e-3f);
  EXPECT_NEAR(popup->_bgBlackImage->color.a, 0.75f, 1e-3f);
  Key("Escape");
  world.StepFrames(40);
  EXPECT_THAT(results, ElementsAre("frozen 2 left 0"));
  EXPECT_THAT(sound->activeSoundSources(), IsEmpty()) << "its click has ended too";
  engine::Time::SetTimeScale(1.f);
}

TEST_F(PopupServiceTest, AnOpenButtonHidesOnceItsPopupClosesWithYesOnly) {
  for (PopupCloseResult result : {PopupCloseResult::No, PopupCloseResult::Cancel, PopupCloseResult::Yes}) {
    engine::GameObject* object = PressReminderButton();
    ASSERT_EQ(service->OpenPopups().size(), 1u);
    world.StepFrames(50);
    service->OpenPopups().front()->Close(result);
    // Twenty of the 30 hide frames: the button must not react to Close itself, only to the
    // callback after the hide. The next twenty pass the end.
    world.StepFrames(20);
    EXPECT_TRUE(object->activeSelf()) << "still hiding: " << static_cast<int>(result);
    world.StepFrames(20);
    EXPECT_FALSE(service->IsAnyPopupOpened());
    EXPECT_EQ(object->activeSelf(), result != PopupCloseResult::Yes) << static_cast<int>(result);
    // Removes this round's button, so that the next one starts afresh with its own.
    engine::Destroy(object);
  }
}

TEST_F(PopupServiceTest, AnOpenButtonGoneBeforeItsPopupClosesIsLeftAlone) {
  engine::GameObject* object = PressReminderButton();
  world.StepFrames(50);
  engine::Destroy(object);
  // Lets the scheduled destruction take place, so the popup's callback later runs with its button
  // really gone.
  world.Step();
  service->OpenPopups().front()->Close(PopupCloseResult::Yes);
  world.StepFrames(40);
  EXPECT_FALSE(service->IsAnyPopupOpened());
}

}  // namespace
}  // namespace Quor_common::PopupsService
