#include "common/Ztool.h"

#include "config/Zconfig.h"

namespace {

// The mask picture, a child of the mask's container; empty until the start-up loader has handed it over.
const std::shared_ptr<rt::Bitmap>& maskPicture() {
  static const std::shared_ptr<rt::Bitmap> picture = [] {
    auto b = std::make_shared<rt::Bitmap>();
    b->name = "zhezhao";
    return b;
  }();
  return picture;
}

}  // namespace

const std::shared_ptr<rt::Container>& Ztool::mask() {
  static const std::shared_ptr<rt::Container> container = rt::makeContainer("modalMask");
  return container;
}

void Ztool::showMask() {
  const auto& container = mask();
  const auto& picture = maskPicture();
  if (picture->parent() != container.get()) container->addChild(picture);
  Zconfig::gameStage()->addChild(container);
  container->setVisible(true);
}

void Ztool::hideMask() { mask()->setVisible(false); }

void Ztool::setMaskPicture(const rt::Picture& picture) { maskPicture()->setPicture(picture); }
