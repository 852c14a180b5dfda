// InitState: how far an ad network's SDK start has got in this process. Each network adapter
// keeps one, starts its SDK only from NotStarted and is reset between runs by the engine's reset
// hook. Shown by ../admob/tests/admob_implementation_test.cpp.
#pragma once

namespace QuorSubmodules::QuorAds {

enum class InitState { NotStarted = 0, Started = 1, Finished = 2 };

}  // namespace QuorSubmodules::QuorAds
