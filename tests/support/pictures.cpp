/*
 * Fills a solid image with Qt and encodes it as PNG in memory, so no file is written.
 */
#include "support/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace ztest {

std::string pngBytes(int w, int h, uint32_t argb) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(argb);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return bytes.toStdString();
}

}  // namespace ztest
