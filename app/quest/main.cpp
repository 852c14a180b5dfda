/*
 * Parses the command line, then either returns the exit code that parsing gave or runs one
 * QuestApp with the options, all inside GuardedRun.
 */
#include <cstdio>
#include <variant>

#include "app/quest/app.h"
#include "app/quest/guarded_run.h"
#include "app/quest/options.h"

int main(int argc, char** argv) {
  return quest_app::GuardedRun(
      [argc, argv] {
        auto parsed = quest_app::ParseOptions(argc, argv);
        if (auto* code = std::get_if<int>(&parsed)) return *code;
        quest_app::QuestApp app(std::get<quest_app::Options>(std::move(parsed)));
        return app.Run();
      },
      stderr);
}
