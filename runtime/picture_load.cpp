// Loading one picture by address.

#include "runtime/loader.h"

namespace rt {

void loadPicture(const std::string& url, std::function<void(const Picture&, const std::string& url)> done) {
  fetcher().fetch(url, [url, done = std::move(done)](bool ok, std::string bytes) {
    if (!done) return;
    Picture p = ok ? Picture::decode(bytes) : Picture();
    done(p, url);
  });
}

}  // namespace rt
