/*
 * Maps playback time, which may run past the clip's end, to clip time and to the events crossed on
 * the way. EventPasses lists the events between two times in the order playback meets them,
 * forwards or backwards; the start counts only on request, so adjoining windows do not report an
 * event twice. SendAnimationEvent delivers one event to an object.
 */
#include "engine/anim/detail/clip_time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/current.h"
#include "engine/core/reflect/type_registry.h"
#include "engine/core/send_message.h"

namespace engine::detail {

namespace {

constexpr double kMaxCycles = 64;

bool Periodic(WrapMode wrap, float length) {
  return length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
}

}  // namespace

double LocalClipTime(double time, WrapMode wrap, float length) {
  if (length <= 0) return 0;
  if (wrap == WrapMode::Loop) return time - std::floor(time / length) * length;
  if (wrap == WrapMode::PingPong) {
    // r is the place in a there-and-back cycle of 2 * length: for length 2, time 3 gives r = 3 and
    // clip time 1, on the way back.
    double r = time - std::floor(time / (2.0 * length)) * 2.0 * length;
    return length - std::abs(r - length);
  }
  return std::clamp(time, 0.0, static_cast<double>(length));
}

std::vector<EventPass> EventPasses(const AnimationClip& clip, WrapMode wrap, double from, double to, bool includeFrom) {
  std::vector<EventPass> out;
  const auto& events = clip.events();
  if (events.empty() || (from == to && !includeFrom)) return out;
  const float length = clip.length();
  const bool forward = to >= from;
  const double fromLocal = LocalClipTime(from, wrap, length);
  auto inWindow = [&](double at, float eventTime) {
    // Two clip times meet at a loop boundary: with length 2 and from = 2, fromLocal is 0, so an
    // event at 0 counts and one at 2 does not.
    if (at == from) return includeFrom && eventTime == fromLocal;
    return forward ? (at > from && at <= to) : (at < from && at >= to);
  };
  if (!Periodic(wrap, length)) {
    for (std::size_t i = 0; i < events.size(); ++i)
      if (inWindow(events[i].time, events[i].time)) out.push_back({events[i].time, i});
  } else {
    const double period = wrap == WrapMode::Loop ? length : 2.0 * length;
    double lo = std::min(from, to), hi = std::max(from, to);
    // Limits the work of a huge step to about the 64 cycles nearest `to`; earlier passes are
    // dropped.
    if (hi - lo > kMaxCycles * period) {
      if (forward)
        lo = hi - kMaxCycles * period;
      else
        hi = lo + kMaxCycles * period;
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
      const float e = events[i].time;
      double offsets[2] = {e, 2.0 * length - e};
      // PingPong passes an inner event twice: with length 2, one at 0.5 comes at 0.5 and 3.5 of
      // each period of 4. At 0 or at the length both offsets mean the same pass.
      int count = wrap == WrapMode::PingPong && e > 0 && e < length ? 2 : 1;
      for (int o = 0; o < count; ++o) {
        double first = std::floor((lo - offsets[o]) / period), last = std::ceil((hi - offsets[o]) / period);
        for (double k = first; k <= last; ++k)
          if (double at = k * period + offsets[o]; inWindow(at, e)) out.push_back({at, i});
      }
    }
  }
  // At a loop boundary the end of the cycle being left comes before the start of the next one.
  std::sort(out.begin(), out.end(), [&](const EventPass& a, const EventPass& b) {
    if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
    const float ta = events[a.event].time, tb = events[b.event].time;
    if (ta != tb) return forward ? ta > tb : ta < tb;
    return a.event < b.event;
  });
  return out;
}

void SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
  ArgValue argument;
  const TypeRegistry& registry = Current<TypeRegistry>();
  // The first component whose type has the operation decides the argument's kind. If none has it,
  // the message is still sent, with the receiver option left to SendMessage.
  for (const auto& c : target.components()) {
    const Component& held = *c;
    const TypeInfo* type = registry.Find(std::type_index(typeid(held)));
    const OperationInfo* op = type ? type->FindOperation(event.function) : nullptr;
    if (!op) continue;
    switch (op->argument) {
      case ArgKind::String: argument = event.stringParameter; break;
      case ArgKind::Float: argument = event.floatParameter; break;
      case ArgKind::Int: argument = event.intParameter; break;
      case ArgKind::Bool: argument = event.intParameter != 0; break;
      default: break;
    }
    break;
  }
  SendMessage(target, event.function, argument,
              event.requireReceiver ? SendMessageOptions::RequireReceiver : SendMessageOptions::DontRequireReceiver);
}

}  // namespace engine::detail
