#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/page_load.h"

namespace orvalis {
namespace {

TEST(PageUrl, TheWindowsPageOnTheOwnOriginOrTheDevServersPage) {
  struct Case {
    std::string_view origin;
    std::string_view dev_url;
    std::string_view page;
    std::string url;
  } cases[] = {
      {"orvalis://localhost", "", "index.html", "orvalis://localhost/index.html"},
      {"orvalis://localhost", "", "other.html", "orvalis://localhost/other.html"},
      {"other://host", "", "index.html", "other://host/index.html"},
      {"orvalis://localhost", "http://127.0.0.1:1420/", "index.html", "http://127.0.0.1:1420/"},
  };
  for (const Case& c : cases) {
    AppConfig config{};
    config.origins.page = c.origin;
    config.dev_url = c.dev_url;
    WindowSpec window{};
    window.page = c.page;
    EXPECT_EQ(page_url(config, window), c.url) << c.page;
  }
}

// The events a web view reports, in order, and whether each crash reloads.
enum class Event { Loaded, Crashed, EndedByApp };

TEST(ReloadGate, OneReloadPerFinishedLoadNeverForTheAppsOwnEnding) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<bool> reloads;  // one per Crashed or EndedByApp, in order
  } cases[] = {
      {"a crash after the page loaded", {Event::Loaded, Event::Crashed}, {true}},
      {"a crash before any load finished", {Event::Crashed}, {false}},
      {"a second crash before the reload finished", {Event::Loaded, Event::Crashed, Event::Crashed}, {true, false}},
      {"each finished load allows one more",
       {Event::Loaded, Event::Crashed, Event::Loaded, Event::Crashed},
       {true, true}},
      {"ended by the app", {Event::Loaded, Event::EndedByApp}, {false}},
      {"ended by the app keeps the allowance", {Event::Loaded, Event::EndedByApp, Event::Crashed}, {false, true}},
  };
  for (const Case& c : cases) {
    ReloadGate gate;
    std::vector<bool> reloads;
    for (Event event : c.events) {
      if (event == Event::Loaded) gate.load_finished();
      else reloads.push_back(gate.process_ended(event == Event::EndedByApp));
    }
    EXPECT_EQ(reloads, c.reloads) << c.name;
  }
}

}  // namespace
}  // namespace orvalis
