/*
 * Gathers the helpers that screens call for addresses, pictures, the local store, buttons,
 * placement, text and random numbers. A picture request turns a category and file into an address
 * and then loads it; an empty address ends the chain quietly, without a callback. The state kept
 * between calls is the chosen asset-server base, the random engine, the store and the list of
 * containers whose parts were switched off. setSimBtnDisable and setSimBtnEnable work as a pair
 * through that list.
 */
#include "common/Zcommon.h"

#include "runtime/world.h"

#include <array>
#include <cmath>
#include <sstream>

#include "common/ZslipPane.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "runtime/app.h"
#include "runtime/clock.h"
#include "runtime/loader.h"
#include "runtime/store.h"

namespace {

// A completion event whose target is the loader that finished.
void callWithComplete(const Zcommon::LoaderCallback& callback, rt::Bitmap& loader) {
  // The event lives on the stack, so a callback must not keep a pointer to it after it returns.
  if (!callback) return;
  rt::Event e(rt::ev::Complete);
  e.target = e.currentTarget = &loader;
  callback(e);
}

}  // namespace

// ---- Resources and pictures ----------------------------------------------------------------------------------

std::string Zcommon::getResourceUrl(const std::string& category, const std::string& file, Source source) {
  if (source == Source::Local) return getLocalResUrl(category, file);
  // The names may come from data tables; a name that could reach outside the resource folders is refused.
  if (!rt::isSafeResourceName(category) || !rt::isSafeResourceName(file)) return "";
  // The pick happens once and is then reused, so remote addresses of one run share a base. With
  // three entries the index is 0, 1 or 2. The base is joined straight to the category, so it has
  // to bring its own trailing slash.
  if (cdnPrefixUrl.empty()) {
    const auto& list = Zconfig::CDN_PREFIX_LIST();
    // Without a configured base nothing is chosen, so a later call made after the settings load still picks.
    if (list.empty()) return "";
    cdnPrefixUrl = list[static_cast<std::size_t>(randRange(0, static_cast<int>(list.size()) - 1))];
  }
  return cdnPrefixUrl + category + "/" + file;
}

std::string Zcommon::getLocalResUrl(const std::string& category, const std::string& file) {
  if (!rt::isSafeResourceName(category) || !rt::isSafeResourceName(file)) return "";
  const auto prefix = Zconfig::LOCAL_RES_PREFIX();
  if (!prefix) return "";
  return *prefix + category + "/" + file;
}

rt::Connection Zcommon::url2bitmap(const std::string& url, PictureCallback callback) {
  if (url.empty() || !callback) return {};
  // The callback gets the address the caller passed in, not the one the loader reports.
  return rt::loadPicture(url, [callback = std::move(callback), url](const rt::Picture& picture, const std::string&) {
    if (picture.empty()) return;
    callback(picture, url);
  });
}

rt::Connection Zcommon::url2bitmap(const std::string& url, PictureParamsCallback callback, std::any params) {
  if (url.empty() || !callback) return {};
  // params moves into the closure and lives as long as it does; the callback sees it by const
  // reference, so it must copy what it wants to keep.
  return rt::loadPicture(url, [callback = std::move(callback), url, params = std::move(params)](
                                  const rt::Picture& picture, const std::string&) {
    if (picture.empty()) return;
    callback(picture, url, params);
  });
}

std::shared_ptr<rt::Bitmap> Zcommon::url2loader(const std::string& url, LoaderCallback callback) {
  auto loader = std::make_shared<rt::Bitmap>();
  if (url.empty()) return loader;
  // The loader stays alive while it loads, as the caller may keep no reference to it until it completes.
  (void)rt::loadPicture(url, [loader, callback = std::move(callback)](const rt::Picture& picture, const std::string&) {
    if (picture.empty()) return;
    loader->setPicture(picture);
    callWithComplete(callback, *loader);
  });
  return loader;
}

std::shared_ptr<rt::Bitmap> Zcommon::getImgLoader(const std::string& category, const std::string& file,
                                                  LoaderCallback callback) {
  // A refused name becomes an empty address, so the caller still gets a loader, just an empty one,
  // and not null.
  return url2loader(getResourceUrl(category, file), std::move(callback));
}

std::shared_ptr<rt::Bitmap> Zcommon::setComBg(const std::string& category, const std::string& file,
                                              const std::shared_ptr<rt::Container>& box, ComBgOptions options) {
  auto loader = std::make_shared<rt::Bitmap>();
  const std::string url = getResourceUrl(category, file);
  // On this path options.load is left untouched and onComplete never runs.
  if (url.empty()) return loader;
  std::weak_ptr<rt::Container> weakBox = box;
  // Copied out first, because options is moved into the callback below. The pointer is written
  // before this method returns and not used afterwards, so it need not outlive the call.
  rt::Connection* token = options.load;
  rt::Connection pending = rt::loadPicture(
      url, [loader, weakBox, options = std::move(options)](const rt::Picture& picture, const std::string&) {
        auto box = weakBox.lock();
        if (picture.empty() || !box) return;
        loader->setPicture(picture);
        // The box's size is read now, before the picture is added to it.
        const double boxW = box->width(), boxH = box->height();
        // Stretching sets both sides and may change the proportions: a 300 x 80 picture in a 200 x
        // 100 box becomes 200 x 100. Without fit, a 100 x 50 picture keeps its size and is placed
        // at (50, 25).
        if (options.fit || boxW < loader->width() || boxH < loader->height()) {
          loader->setWidth(boxW);
          loader->setHeight(boxH);
        }
        loader->setPos((boxW - loader->width()) / 2, (boxH - loader->height()) / 2);
        loader->setAlpha(options.alpha);
        box->addChild(loader);
        callWithComplete(options.onComplete, *loader);
      });
  if (token) *token = pending;
  return loader;
}

rt::Store& Zcommon::getSo() {
  // Opened in the store folder of the world that first asks; a new world opens it again.
  struct Opened {
    // A game type without a store name uses the store "unknown". The name is read only when the
    // store is opened.
    rt::Store store{rt::storeFolder(), Zconfig::SO_LOCAL_NAME().value_or("unknown")};
  };
  return rt::World::single<Opened>([] { return new Opened; }).store;
}

// ---- Buttons and placement -----------------------------------------------------------------------------------

namespace {

// Containers whose parts setSimBtnDisable stopped from taking taps, so that enabling gives the taps back to the
// parts only where they had them.
std::vector<std::weak_ptr<rt::DisplayObject>>& partsSwitchedOff() {
  // Weak entries, so the list does not keep a removed button alive.
  static std::vector<std::weak_ptr<rt::DisplayObject>> list;
  return list;
}

// Removes the entry of an object (and every expired one); true when the object had an entry.
bool takeSwitchedOff(const rt::DisplayObject* o) {
  auto& list = partsSwitchedOff();
  bool found = false;
  std::erase_if(list, [&](const std::weak_ptr<rt::DisplayObject>& w) {
    auto p = w.lock();
    // An expired entry locks to null, so the extra test on o keeps a null argument from counting
    // as found.
    if (p.get() == o && o) found = true;
    return !p || p.get() == o;
  });
  return found;
}

}  // namespace

// Safe to repeat: a second call finds mouseChildren already false and leaves the entry alone. A
// container whose parts were off beforehand gets no entry, so enabling will not switch them on.
void Zcommon::setSimBtnDisable(rt::DisplayObject& button) {
  button.setFilters({rt::ColorMatrixFilter::grey()});
  button.mouseEnabled = false;
  // A button drawn as a container would still pass taps to its parts, which bubble up to its listeners.
  if (auto* c = dynamic_cast<rt::Container*>(&button); c && c->mouseChildren) {
    c->mouseChildren = false;
    // Drops an older entry first, in case mouseChildren was switched on again elsewhere, so a
    // button has one entry at most.
    takeSwitchedOff(c);
    // The button must be owned by a shared_ptr; otherwise the entry is empty and enabling cannot
    // find it.
    partsSwitchedOff().push_back(c->weak_from_this());
  }
}

void Zcommon::setSimBtnEnable(rt::DisplayObject& button) {
  button.setFilters({});
  button.mouseEnabled = true;
  if (auto* c = dynamic_cast<rt::Container*>(&button); c && takeSwitchedOff(c)) c->mouseChildren = true;
}

void Zcommon::setCompCenter(rt::DisplayObject& view, const rt::DisplayObject& box) {
  // A view larger than its box gets a negative offset: 140 wide in a box of 100 gives x = -20.
  view.setPos((box.width() - view.width()) / 2, (box.height() - view.height()) / 2);
}

void Zcommon::setStageCenter(rt::DisplayObject& view) {
  const auto& root = Zconfig::gameStage();
  // A 400 x 300 view with the root at (0, 20) goes to x = 120 and y = 330 + 20 = 350.
  view.setPos((Zconfig::width - view.width()) / 2 + root->x(), (Zconfig::height - view.height()) / 2 + root->y());
}

void Zcommon::setCompLoaction(rt::DisplayObject& view, const std::string& key, const ZlocTable& table) {
  const auto& e = table.entry(key);
  view.setPos(e.x, e.y);
}

int Zcommon::setSlip(ZslipPane& pane, int type, double x, double y, double w, double h) {
  pane.setPos(x, y);
  pane.setSize(w, h);
  const bool across = type == Zconfig::SCROLL_TYPE.hor;
  // Line and page steps are 4 along the chosen axis and 0 along the other, so they move the
  // content one way only.
  pane.verticalLineScrollSize = pane.verticalPageScrollSize = across ? 0 : 4;
  pane.horizontalLineScrollSize = pane.horizontalPageScrollSize = across ? 4 : 0;
  pane.horizontalScrollPolicy = pane.verticalScrollPolicy = ZslipPane::ScrollPolicy::Off;
  pane.enabled = true;
  pane.scrollDrag = true;
  pane.setVisible(true);
  return 0;
}

void Zcommon::removeChildrenOf(rt::Container& container) {
  while (container.numChildren() > 0) container.removeChildAt(container.numChildren() - 1);
}

void Zcommon::removeChildrenOf2(rt::Container& container) {
  while (container.numChildren() > 1) container.removeChildAt(container.numChildren() - 1);
}

// ---- Text, numbers and collections -------------------------------------------------------------------------

std::string Zcommon::getFullNumber(int64_t n, int width) {
  // 7 with width 3 gives "007", and 1234 with width 3 stays "1234". The sizes are compared as int,
  // so a zero or negative width adds nothing.
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

std::mt19937& Zcommon::engine() {
  // randRange and shuffle draw from this one engine without a lock, so they must not run on
  // several threads at once.
  static std::mt19937 e{std::random_device{}()};
  return e;
}

int Zcommon::randRange(int min, int max) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double r = unit(engine());
  // r is below 1, so the result stays within max: for 2 to 5, r = 0.6 gives floor(0.6 * 4) + 2 =
  // 4. The span is computed in double so that max - min cannot overflow an int. min must not
  // exceed max.
  return static_cast<int>(std::floor(r * (static_cast<double>(max) - min + 1))) + min;
}

int64_t Zcommon::getTimestamp() { return rt::scheduler().clock().epochMs() / 1000; }

std::string Zcommon::getDevice() {
  const auto& app = rt::app();
  return getDevice(app.osName + " " + app.deviceModel);
}

std::string Zcommon::getDevice(const std::string& osDescription) {
  std::vector<std::string> words;
  std::istringstream in(osDescription);
  for (std::string w; in >> w;) words.push_back(w);
  // The model is the fourth word, after "iPhone", "OS" and the version; iPads and iPods need the
  // same opening words.
  if (words.size() < 4 || words[0] + " " + words[1] != "iPhone OS") return UNKNOWN;
  static constexpr std::array models{IPHONE_1G,    IPHONE_3G, IPHONE_3GS, IPHONE_4, IPHONE_4S,
                                     IPHONE_5PLUS, IPAD_1,    IPAD_2,     IPAD_3,   IPAD_4PLUS,
                                     TOUCH_1G,     TOUCH_2G,  TOUCH_3G,   TOUCH_4G, TOUCH_5PLUS};
  // The first constant found inside the word wins, so narrow names must stay ahead of broad ones:
  // "iPhone1,1" would otherwise match "iPhone1". "iPhone5,2" matches no numbered entry and falls
  // through to "iPhone".
  for (const char* m : models)
    if (words[3].find(m) != std::string::npos) return m;
  return UNKNOWN;
}

std::string Zcommon::convertTime(int64_t seconds) {
  constexpr int64_t day = 24 * 3600, hour = 3600, minute = 60;
  // The comparisons are strict, so an exact unit is written in the next smaller one: 86400 gives
  // "24时0分" and 60 gives "60秒". Smaller remainders are dropped: 90061 gives "1天1时".
  if (seconds > day) return std::to_string(seconds / day) + "天" + std::to_string(seconds % day / hour) + "时";
  if (seconds > hour) return std::to_string(seconds / hour) + "时" + std::to_string(seconds % hour / minute) + "分";
  if (seconds > minute) return std::to_string(seconds / minute) + "分" + std::to_string(seconds % minute) + "秒";
  return std::to_string(seconds) + "秒";
}
