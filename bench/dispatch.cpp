// Throughput of the message dispatcher: a mix of typical server messages after a login, each split into its
// fields, put through the result rules and handed to its handler. Until the features are built, most
// handlers do nothing, so the figure is mainly the dispatcher's own cost; the error toast is measured apart.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "sockBusiness/ZsockBusiness.h"
#include "support/test_runtime.h"

namespace {

std::vector<std::string> typicalMessages() {
  std::string opponents = "5000|0";
  for (int i = 0; i < 10; ++i) {
    opponents += "|" + std::to_string(1000 + i) + "`" + std::to_string(20 + i) + "`玩家" + std::to_string(i) +
                 "`320`180`55`5`1200`120`10`300";
  }
  return {
      "2005|0|30`1700000100`1700003000",
      "2006|0|20`0`0",
      "1402|0|17`<font color='#FF9900'>玩家甲</font>：大家好，今晚一起打副本",
      "9003|0|16`3|17`1|24`5",
      opponents,
      "2016|0|5000|12000",
      "6005|0|101`7002`1`10`0`50",
      "1500|0|<font color=\"#FF9900\">系统公告</font>：服务器将于今晚维护",
      "2020|0|1700000000",
      "1206|0|3",
      "2003|0|35`0`0`1`120`0`30`5320`12800`1`1`1`3",
      "1402|-15001",  // one failed request among them: the error toast
  };
}

void BM_DispatchMix(benchmark::State& state) {
  const std::vector<std::string> messages = typicalMessages();
  for (auto _ : state) {
    for (const std::string& text : messages) ZsockBusiness::handleMsg(text);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
}

void BM_DispatchSuccessesOnly(benchmark::State& state) {
  std::vector<std::string> messages = typicalMessages();
  messages.pop_back();
  for (auto _ : state) {
    for (const std::string& text : messages) ZsockBusiness::handleMsg(text);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
}

void BM_DispatchErrorToast(benchmark::State& state) {
  for (auto _ : state) ZsockBusiness::handleMsg("1402|-15001");
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_DispatchMix);
BENCHMARK(BM_DispatchSuccessesOnly);
BENCHMARK(BM_DispatchErrorToast);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QApplication app(argc, argv);
  // One runtime for the whole run: the client's singletons keep what they were first given.
  rt::test::TestRuntime runtime;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
