// Loading one picture by address.

#include "runtime/loader.h"

namespace rt {

Connection loadPicture(const std::string& url, std::function<void(const Picture&, const std::string& url)> done) {
  // The pending fetch owns the slot: once it has answered (or was dropped unanswered) the token is inert.
  auto slot = std::make_shared<detail::ListenerSlot>();
  slot->type = "picture";
  fetcher().fetch(url, kMaxPictureBytes, [url, slot, done = std::move(done)](bool ok, std::string bytes) {
    if (!done || !slot->alive) return;
    slot->alive = false;
    Picture p = ok ? Picture::decode(bytes) : Picture();
    done(p, url);
  });
  return Connection(slot, slot);
}

}  // namespace rt
