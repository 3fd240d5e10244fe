// Table loading: records made per second from a 20000-row table, beside a bare simdjson parse of the same text.
//
// The bare parse walks every field of every row and reads its value (numbers as integers, texts as views into
// the parser's buffer) and keeps nothing. Making records also converts each value to its field's type, copies
// the texts and files each record in its pools. Both start from the same text in a std::string, as the
// loader hands it over, so both pay for the padded copy simdjson needs.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>

#include "data/ZgateTaskPrototype.h"
#include "data/ZgoodPrototype.h"
#include "data/Zprototype.h"

namespace {

constexpr int kRows = 20000;

// Goods: 14 fields (11 numbers, 3 texts), one flat pool.
const std::string& goodsTable() {
  static const std::string text = [] {
    std::string s = "[\n";
    for (int i = 1; i <= kRows; ++i) {
      const std::string n = std::to_string(i);
      s += R"({"goodId": )" + n + R"(, "type": )" + std::to_string(1 + i % 3) + R"(, "priceType": )" +
           std::to_string(1 + i % 2) + R"(, "price": )" + std::to_string(10 * i) + R"(, "oldPrice": )" +
           std::to_string(12 * i) + R"(, "num": )" + std::to_string(i % 10) + R"(, "includeGoodId": )" +
           std::to_string(i % 50) + R"(, "includeGoodType": 3, "eggType": 0, "eggStarId": )" + std::to_string(i % 5) +
           R"(, "goodName": "精力丹)" + n + R"(", "goodDesc": "立即恢复全部精力，第)" + n +
           R"(号物品。", "goodImg": "good_)" + n + R"(.png", "isCanUseInMall": 1})";
      s += i < kRows ? ",\n" : "\n";
    }
    return s + "]\n";
  }();
  return text;
}

// Gate tasks: 16 fields, filed three keys deep.
const std::string& gateTasksTable() {
  static const std::string text = [] {
    std::string s = "[\n";
    for (int i = 0; i < kRows; ++i) {
      s += R"({"gateTaskId": )" + std::to_string(1 + i % 5) +
           R"(, "taskName": "巡哨", "taskDesc": "扫清寨前的敌军。", )" + R"("gateId": )" + std::to_string(1 + i / 100) +
           R"(, "gateChapterId": )" + std::to_string(1 + (i / 5) % 20) +
           R"(, "finishNum": 3, "coolTime": 120, "needEnergy": 3, "rewardExp": 40, "freeRewardGoodId": 16, )" +
           R"("feeRewardGoodId": 30, "maxDefend": 250, "minDefend": 150, "restraintSkillId": "301|311", )" +
           R"("img": "hero_201.png", "hid": 201})";
      s += i + 1 < kRows ? ",\n" : "\n";
    }
    return s + "]\n";
  }();
  return text;
}

void bareParse(benchmark::State& state, const std::string& text) {
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    simdjson::padded_string buf(text);
    auto doc = parser.iterate(buf);
    int64_t sum = 0;
    size_t chars = 0;
    int rows = 0;
    for (auto row : doc.get_array()) {
      for (auto field : row.get_object()) {
        std::string_view key = field.unescaped_key();
        chars += key.size();
        auto value = field.value();
        if (value.type() == simdjson::ondemand::json_type::string) chars += std::string_view(value.get_string()).size();
        else sum += int64_t(value.get_int64());
      }
      ++rows;
    }
    if (rows != kRows) state.SkipWithError("bad table");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}

// At start-up each table arrives into empty pools; the records of the previous round are dropped outside the
// timing, so a round measures that and not the freeing of the records it replaces.
template <class Clear>
void makeRecords(benchmark::State& state, const char* cls, const std::string& text, Clear clear) {
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    state.ResumeTiming();
    int made = Zprototype::makeRecords(cls, text);
    if (made != kRows) state.SkipWithError("bad table");
    benchmark::DoNotOptimize(made);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}

void BM_GoodsBareParse(benchmark::State& state) { bareParse(state, goodsTable()); }
void BM_GoodsRecords(benchmark::State& state) {
  makeRecords(state, "ZgoodPrototype", goodsTable(), [] { ZgoodPrototype::goodPrototypePool.clear(); });
}
void BM_GateTasksBareParse(benchmark::State& state) { bareParse(state, gateTasksTable()); }
void BM_GateTasksRecords(benchmark::State& state) {
  // The gate tasks' pool is private: filing the same keys again replaces every record, as a reload would.
  makeRecords(state, "ZgateTaskPrototype", gateTasksTable(), [] {});
}

}  // namespace

BENCHMARK(BM_GoodsBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoodsRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GateTasksBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GateTasksRecords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
