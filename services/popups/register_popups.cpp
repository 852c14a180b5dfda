/*
 * Gives the popup enums and components the names by which template data refers to them. A template
 * names a component type, its fields and enum values as strings, so each string here has to match
 * that data. Members left out, such as the service's queue and container, are set by code at run
 * time.
 */
#include "services/popups/register_popups.h"

#include "engine/core/reflect/type_registry.h"
#include "services/popups/base_popup.h"
#include "services/popups/popup_close_button.h"
#include "services/popups/popup_id.h"
#include "services/popups/popup_service.h"

void RegisterPopupsComponents(engine::TypeRegistry& registry) {
  using namespace QuorSubmodules::QuorCommon;
  using Quor_common::PopupsService::BasePopup;
  using Quor_common::PopupsService::PopupCloseResult;
  using Quor_common::PopupsService::PopupService;
  using Quor_common::PopupsService::Buttons::PopupCloseButton;
  using QuorSubmodules_Data::QuorCommon::PopupsService::PopupId;

  // A value added to PopupId needs a pair here before data can name it; the numbers have gaps, so
  // position says nothing about value.
  registry.Enum<PopupId>("PopupId", {{"None", PopupId::None},
                                     {"PushRequest", PopupId::PushRequest},
                                     {"DoYouWantToLogin", PopupId::DoYouWantToLogin},
                                     {"AlreadyRated", PopupId::AlreadyRated},
                                     {"NoSignal", PopupId::NoSignal}});
  registry.Enum<PopupCloseResult>("PopupCloseResult", {{"None", PopupCloseResult::None},
                                                       {"Ok", PopupCloseResult::Ok},
                                                       {"Cancel", PopupCloseResult::Cancel},
                                                       {"Yes", PopupCloseResult::Yes},
                                                       {"No", PopupCloseResult::No}});
  // A popup type derived from BasePopup and registered with Base<BasePopup>(), as NoticePopup is
  // in the tests, is filled through these same fields.
  registry.Add<BasePopup>("BasePopup")
      .Field("_showTime", &BasePopup::_showTime)
      .Field("_hideTime", &BasePopup::_hideTime)
      .Field("_hiddenLocalPositionY", &BasePopup::_hiddenLocalPositionY)
      .Field("_bgBlackImage", &BasePopup::_bgBlackImage)
      .Field("_bgShowedAlphaValue", &BasePopup::_bgShowedAlphaValue)
      .Field("_rootTransform", &BasePopup::_rootTransform)
      .Field("_defaultCloseButton", &BasePopup::_defaultCloseButton)
      .Field("_returnCloseButton", &BasePopup::_returnCloseButton)
      .Field("_showByTweenItems", &BasePopup::_showByTweenItems)
      .Field("_showByAlphaItems", &BasePopup::_showByAlphaItems)
      .Operation("LockForClosing", &BasePopup::LockForClosing)
      .Operation("UnlockForClosing", &BasePopup::UnlockForClosing);
  // OpenById takes a plain int, so data passes the number and not the name: 100 opens
  // DoYouWantToLogin.
  registry.Add<PopupService>("PopupService")
      .Field("_popupsSceneWp", &PopupService::_popupsSceneWp)
      .Field("_canvas", &PopupService::_canvas)
      .Operation("OpenById", &PopupService::OpenById)
      .Operation("ClosePopups", &PopupService::ClosePopups);
  // A button whose data omits _popupCloseResult keeps the member's default, which the tests' Ok
  // button relies on.
  registry.Add<PopupCloseButton>("PopupCloseButton")
      .Field("_popupCloseResult", &PopupCloseButton::_popupCloseResult)
      .Field("_basePopup", &PopupCloseButton::_basePopup)
      .Operation("SimulateClick", &PopupCloseButton::SimulateClick);
  // PopupsService resolves here through the using directive to QuorSubmodules::QuorCommon, a
  // different namespace from the close button's Quor_common.
  registry.Add<PopupsService::Buttons::PopupOpenButton>("PopupOpenButton")
      .Field("_popupId", &PopupsService::Buttons::PopupOpenButton::_popupId);
}
