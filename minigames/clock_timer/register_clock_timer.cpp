/*
 * Binds the components to the names by which scene data reaches them: a type name picks the
 * component, a field name a member, and an operation name a method that an event entry can call.
 * Each Add starts a chain that the Field and Operation calls extend, while enums get a table from
 * names to values. The strings stand apart from the C++ names: a member can be renamed if its
 * string stays, but changing a string cuts off data that uses it.
 */
#include "minigames/clock_timer/register_clock_timer.h"

#include "engine/core/reflect/type_registry.h"
#include "minigames/clock_timer/clock_checker.h"
#include "minigames/clock_timer/digit_clock.h"
#include "minigames/clock_timer/digit_number.h"
#include "minigames/clock_timer/int_incremeter.h"
#include "minigames/clock_timer/timer.h"
#include "minigames/clock_timer/touch_screen_keyboard_activator.h"

void RegisterClockTimer(engine::TypeRegistry& registry) {
  // A scene can preset value, which Start then draws. Writing the field later switches no segment
  // by itself; calling UpdateValue does.
  registry.Add<DigitNumber>("DigitNumber")
      .Field("value", &DigitNumber::value)
      .Field("T", &DigitNumber::T)
      .Field("B", &DigitNumber::B)
      .Field("TR", &DigitNumber::TR)
      .Field("TL", &DigitNumber::TL)
      .Field("M", &DigitNumber::M)
      .Field("BL", &DigitNumber::BL)
      .Field("BR", &DigitNumber::BR)
      .Operation("Set", &DigitNumber::Set)
      .Operation("UpdateValue", &DigitNumber::UpdateValue)
      .Operation("SetAllAcitve", &DigitNumber::SetAllAcitve)
      .Operation("Disable", &DigitNumber::Disable);
  // TimeChange is a field because a scene lists the event's targets there. ChangeHour and
  // ChangeMinute take a signed step, so the same operation serves a forward and a backward button.
  registry.Add<DigitClock>("DigitClock")
      .Field("saveInPrefs", &DigitClock::saveInPrefs)
      .Field("prefsKey", &DigitClock::prefsKey)
      .Field("hour10Digit", &DigitClock::hour10Digit)
      .Field("hour01Digit", &DigitClock::hour01Digit)
      .Field("minute10Digit", &DigitClock::minute10Digit)
      .Field("minute01Digit", &DigitClock::minute01Digit)
      .Field("TimeChange", &DigitClock::TimeChange)
      .Operation("SetTime", &DigitClock::SetTime)
      .Operation("SetHour", &DigitClock::SetHour)
      .Operation("SetMinute", &DigitClock::SetMinute)
      .Operation("ChangeHour", &DigitClock::ChangeHour)
      .Operation("ChangeMinute", &DigitClock::ChangeMinute);
  // OnTimeChange takes the same Vector2Int that DigitClock's TimeChange carries, so the event can
  // pass its time straight on. Data must spell invertedRage exactly as it is here.
  registry.Add<ClockChecker>("ClockChecker")
      .Field("minTime", &ClockChecker::minTime)
      .Field("maxTime", &ClockChecker::maxTime)
      .Field("invertedRage", &ClockChecker::invertedRage)
      .Field("OnTargetTime", &ClockChecker::OnTargetTime)
      .Operation("OnTimeChange", &ClockChecker::OnTimeChange);
  // StartTimer is overloaded, so its plain address would be ambiguous; each cast picks one form,
  // and both share one operation name. SetSeconds goes by "Seconds", which differs from the field
  // "seconds" only in its capital.
  registry.Add<Timer>("Timer")
      .Field("coroutineOwner", &Timer::coroutineOwner)
      .Field("seconds", &Timer::seconds)
      .Field("startOnEnable", &Timer::startOnEnable)
      .Field("resetOnDisable", &Timer::resetOnDisable)
      .Field("spriteRenderers", &Timer::spriteRenderers)
      .Field("sprites", &Timer::sprites)
      .Field("onTimeEnd", &Timer::onTimeEnd)
      .Field("onTick", &Timer::onTick)
      .Operation("StartTimer", static_cast<void (Timer::*)()>(&Timer::StartTimer))
      .Operation("StartTimer", static_cast<void (Timer::*)(int)>(&Timer::StartTimer))
      .Operation("Seconds", &Timer::SetSeconds);
  // Increment takes no argument: the step and the cap come from the fields. With the defaults, 99
  // goes to 100 and stays there on later calls.
  registry.Add<IntIncremeter>("IntIncremeter")
      .Field("value", &IntIncremeter::value)
      .Field("delta", &IntIncremeter::delta)
      .Field("maxValue", &IntIncremeter::maxValue)
      .Field("OnChange", &IntIncremeter::OnChange)
      .Operation("Increment", &IntIncremeter::Increment);
  using Activator = TouchScreenKeyboardActivator;
  using Kind = engine::TouchScreenKeyboardType;
  // The table is written by hand, so an enumerator missing from it has no name in the registry.
  registry.Enum<Kind>("TouchScreenKeyboardType", {{"Default", Kind::Default},
                                                  {"ASCIICapable", Kind::ASCIICapable},
                                                  {"NumbersAndPunctuation", Kind::NumbersAndPunctuation},
                                                  {"URL", Kind::URL},
                                                  {"NumberPad", Kind::NumberPad},
                                                  {"PhonePad", Kind::PhonePad},
                                                  {"EmailAddress", Kind::EmailAddress},
                                                  {"Search", Kind::Search}});
  // The name is qualified by its owner, which keeps a common word like Limit from clashing with
  // another type's enum.
  registry.Enum<Activator::Limit>("TouchScreenKeyboardActivator.Limit",
                                  {{"None", Activator::Limit::None},
                                   {"ExpectedTextLenght", Activator::Limit::ExpectedTextLenght},
                                   {"Custom", Activator::Limit::Custom}});
  // Activator is only a local alias; data uses the full string. ShowKeyboard and TextEnter are the
  // methods registered for events to call, and the other entries are fields.
  registry.Add<Activator>("TouchScreenKeyboardActivator")
      .Field("expectedText", &Activator::expectedText)
      .Field("OnShow", &Activator::OnShow)
      .Field("OnHide", &Activator::OnHide)
      .Field("OnValidInput", &Activator::OnValidInput)
      .Field("OnInvalidInput", &Activator::OnInvalidInput)
      .Field("keyboardType", &Activator::keyboardType)
      .Field("textPlaceholder", &Activator::textPlaceholder)
      .Field("defaultText", &Activator::defaultText)
      .Field("autocorrection", &Activator::autocorrection)
      .Field("multiline", &Activator::multiline)
      .Field("secure", &Activator::secure)
      .Field("alert", &Activator::alert)
      .Field("characterLimit", &Activator::characterLimit)
      .Field("customLimit", &Activator::customLimit)
      .Operation("ShowKeyboard", &Activator::ShowKeyboard)
      .Operation("TextEnter", &Activator::TextEnter);
}
