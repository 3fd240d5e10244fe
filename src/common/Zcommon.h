#pragma once
// Small static helpers that every screen uses: resource addresses and picture loading, the local store, greyed
// buttons, placement of a view, the leading zeros and the UTF-8 length of the request framing, a few collection
// helpers, the device model and the Chinese text of a duration.

#include <algorithm>
#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

namespace rt {
class Store;
}
struct ZlocTable;
class ZslipPane;

// How setComBg of Zcommon puts a picture into its box.
struct ZcomBgOptions {
  double alpha = 1;
  /// Runs with the completion event (its target the loader) after the picture was added to the box.
  std::function<void(rt::Event& complete)> onComplete;
  /// Stretch the picture to the box even when it is smaller than the box.
  bool fit = false;
  /// When set, receives the token of the load: disconnecting it drops a picture that has not arrived yet.
  rt::Connection* load = nullptr;
};

class Zcommon {
 public:
  Zcommon() = delete;

  // ---- Apple device models, in the order in which getDevice tries them -----------------------------------
  static constexpr const char* IPHONE_1G = "iPhone1,1";
  static constexpr const char* IPHONE_3G = "iPhone1";
  static constexpr const char* IPHONE_3GS = "iPhone2";
  static constexpr const char* IPHONE_4 = "iPhone3";
  static constexpr const char* IPHONE_4S = "iPhone4";
  static constexpr const char* IPHONE_5PLUS = "iPhone";
  static constexpr const char* IPAD_1 = "iPad1";
  static constexpr const char* IPAD_2 = "iPad2";
  static constexpr const char* IPAD_3 = "iPad3";
  static constexpr const char* IPAD_4PLUS = "iPad";
  static constexpr const char* TOUCH_1G = "iPod1,1";
  static constexpr const char* TOUCH_2G = "iPod2,1";
  static constexpr const char* TOUCH_3G = "iPod3,1";
  static constexpr const char* TOUCH_4G = "iPod4,1";
  static constexpr const char* TOUCH_5PLUS = "iPod";
  static constexpr const char* UNKNOWN = "unknown";

  /// The asset-server base of this run: empty until the first remote address is asked for, then fixed.
  static inline std::string cdnPrefixUrl;

  // ---- Resources and pictures --------------------------------------------------------------------------------

  /// Where a resource is fetched from: the local asset folder, or the asset server (only the data tables).
  enum class Source { Local, Remote };

  using PictureCallback = std::function<void(const rt::Picture& picture, const std::string& url)>;
  using PictureParamsCallback =
      std::function<void(const rt::Picture& picture, const std::string& url, const std::any& params)>;
  /// Gets the completion event of a loader; its target is the loader (an rt::Bitmap).
  using LoaderCallback = std::function<void(rt::Event& complete)>;

  /// The address of a resource: the local folder of the game type, or the asset-server base of this run, then
  /// the category, "/" and the file. Names from data tables are file names: a category or file with a path
  /// separator, "..", a drive or a scheme of its own gives "" (nothing is loaded from it). Also "" when the
  /// game type has no local folder or, for a remote address, when no asset-server base is configured.
  [[nodiscard]] static std::string getResourceUrl(const std::string& category, const std::string& file,
                                                  Source source = Source::Local);
  /// The local address of a resource (see getResourceUrl).
  [[nodiscard]] static std::string getLocalResUrl(const std::string& category, const std::string& file);

  /// Loads a picture (no cache: every call loads again) and calls back with it and its address. A failed load
  /// or an empty address is swallowed: the callback is not called. The token cancels the callback.
  static rt::Connection url2bitmap(const std::string& url, PictureCallback callback);
  /// The same, handing params to the callback as its third argument.
  static rt::Connection url2bitmap(const std::string& url, PictureParamsCallback callback, std::any params);

  /// A new loader (a picture node, empty until the picture arrives) that starts loading at once; callback runs
  /// with the completion event once the picture is shown. A failed load leaves it empty and never calls back.
  [[nodiscard]] static std::shared_ptr<rt::Bitmap> url2loader(const std::string& url, LoaderCallback callback = {});
  /// url2loader of the local address of category and file.
  static std::shared_ptr<rt::Bitmap> getImgLoader(const std::string& category, const std::string& file,
                                                  LoaderCallback callback = {});

  using ComBgOptions = ZcomBgOptions;
  /// Loads a local picture into a box: on arrival it is stretched to the box when fit is set or when it is wider
  /// or taller than the box, centred, given its alpha and added to the box. The box is held weakly: a box that
  /// is gone by then gets nothing. Returns the loader.
  static std::shared_ptr<rt::Bitmap> setComBg(const std::string& category, const std::string& file,
                                              const std::shared_ptr<rt::Container>& box, ComBgOptions options = {});

  /// The one local store of the game type (named by Zconfig::SO_LOCAL_NAME), opened on first use and kept for
  /// the run. Callers flush it after they write.
  static rt::Store& getSo();

  // ---- Buttons and placement -------------------------------------------------------------------------------

  /// Greys a button with the luminance colour matrix (in place of every filter it had) and lets it take no taps.
  static void setSimBtnDisable(rt::DisplayObject& button);
  /// Takes taps again and removes every filter of the button, the grey one and any other.
  static void setSimBtnEnable(rt::DisplayObject& button);
  /// Centres a view in the box that holds it, in the box's coordinates.
  static void setCompCenter(rt::DisplayObject& view, const rt::DisplayObject& box);
  /// Centres a view on the 640 x 960 design stage, offset by the position of the root container.
  static void setStageCenter(rt::DisplayObject& view);
  /// Places a view at the x and y of an entry of a layout table of ZconfigLocation (0, 0 for a missing key).
  static void setCompLoaction(rt::DisplayObject& view, const std::string& key, const ZlocTable& table);
  /// Sets up a scroll pane at (x, y) with a w x h window, scrolled by dragging along the axis of type (a value
  /// of Zconfig::SCROLL_TYPE; hor scrolls across, any other value down), no scroll bars, enabled and visible.
  /// Returns 0.
  static int setSlip(ZslipPane& pane, int type, double x, double y, double w, double h);
  /// Removes every child.
  static void removeChildrenOf(rt::Container& container);
  /// Removes every child but the first (the lowest).
  static void removeChildrenOf2(rt::Container& container);

  // ---- Text, numbers and collections -----------------------------------------------------------------------

  /// The decimal text of n left-padded with "0" to width characters; a longer text is returned unchanged.
  [[nodiscard]] static std::string getFullNumber(int64_t n, int width);
  /// The number of bytes of a UTF-8 text (what the request framing counts).
  [[nodiscard]] static std::size_t getUtf8Len(std::string_view text) { return text.size(); }
  /// A random whole number from min to max, both included.
  [[nodiscard]] static int randRange(int min, int max);

  /// The number of keys of a map.
  template <class Map>
  [[nodiscard]] static std::size_t objLength(const Map& object) {
    return object.size();
  }

  /// a0, b0, a1, b1 ... for as many steps as the longer list has elements; a side without an element at an
  /// index gives an absent entry in its place.
  template <class T>
  [[nodiscard]] static std::vector<std::optional<T>> mergeArr(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<std::optional<T>> out;
    const std::size_t n = std::max(a.size(), b.size());
    out.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
      out.push_back(i < a.size() ? std::optional<T>(a[i]) : std::nullopt);
      out.push_back(i < b.size() ? std::optional<T>(b[i]) : std::nullopt);
    }
    return out;
  }

  /// Puts the elements of a list in a random order, in place.
  template <class List>
  static void shuffle(List& list) {
    std::shuffle(std::begin(list), std::end(list), engine());
  }

  /// The local time in whole seconds since the Unix epoch, from the clock of this run.
  [[nodiscard]] static int64_t getTimestamp();
  /// The Apple model of this device (from the operating system's description and the device model of the app),
  /// or "unknown".
  [[nodiscard]] static std::string getDevice();
  /// The Apple model named by an operating-system description such as "iPhone OS 6.1 iPhone5,2", or "unknown".
  [[nodiscard]] static std::string getDevice(const std::string& osDescription);

  /// The Chinese text of a duration in seconds: days and hours, hours and minutes, minutes and seconds, or
  /// seconds, by the largest unit the duration exceeds.
  [[nodiscard]] static std::string convertTime(int64_t seconds);

  /// The random engine of the helpers (seeded once per run).
  static std::mt19937& engine();
};
