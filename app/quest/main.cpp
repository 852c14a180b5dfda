#include <cstdio>
#include <exception>
#include <variant>

#include "app/quest/app.h"
#include "app/quest/options.h"

int main(int argc, char** argv) {
  try {
    auto parsed = quest_app::ParseOptions(argc, argv);
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    quest_app::QuestApp app(std::get<quest_app::Options>(std::move(parsed)));
    return app.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quest: error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "quest: error of unknown kind\n");
  }
  return 1;
}
