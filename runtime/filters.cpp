// Colour-matrix and glow filters, straight over the pixels of a premultiplied image.

#include "runtime/filters_p.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::detail {

namespace {

// Rewrites image pixels in place for the two filter kinds that applyFilter() tells apart. The
// colour matrix treats each pixel alone, while the glow copies the alpha channel into a float
// plane, blurs it and uses it as the mask for its colour. Pixels are handled as 32-bit
// premultiplied ARGB, so results are written with no colour channel above its alpha.
// filterPadding() reports the margin to leave around the content, since applying a filter does not
// enlarge the image.
void colorMatrix(QImage& img, const ColorMatrixFilter& f) {
  const auto& m = f.m;
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      QRgb px = line[x];
      int a = qAlpha(px);
      // A fully transparent pixel has no colour, so its new alpha is just the offset m[19]; at
      // zero or below the pixel would stay empty.
      if (a == 0 && m[19] <= 0) continue;
      // Unpremultiply, transform in 0..255, premultiply again.
      float r = a ? qRed(px) * 255.0f / a : 0, g = a ? qGreen(px) * 255.0f / a : 0, b = a ? qBlue(px) * 255.0f / a : 0;
      float fa = float(a);
      float nr = m[0] * r + m[1] * g + m[2] * b + m[3] * fa + m[4];
      float ng = m[5] * r + m[6] * g + m[7] * b + m[8] * fa + m[9];
      float nb = m[10] * r + m[11] * g + m[12] * b + m[13] * fa + m[14];
      float na = m[15] * r + m[16] * g + m[17] * b + m[18] * fa + m[19];
      auto clamp = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
      int oa = clamp(na);
      // Colour is scaled by the new alpha, not the old: a result of 200 with alpha 128 is stored
      // as 200 * 128 / 255 = 100.
      int orr = clamp(nr) * oa / 255, og = clamp(ng) * oa / 255, ob = clamp(nb) * oa / 255;
      line[x] = qRgba(orr, og, ob, oa);
    }
  }
}

// One horizontal and one vertical box pass over an 8-bit plane, run three times (close to Gaussian).
void boxBlur(std::vector<float>& a, int w, int h, int rx, int ry) {
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    if (rx > 0) {
      for (int y = 0; y < h; ++y) {
        float* row = &a[size_t(y) * w];
        float* out = &tmp[size_t(y) * w];
        float sum = 0;
        int n = 2 * rx + 1;
        // Sum of the window around x = 0; the loop below then slides it by one add and one
        // subtract, so the cost does not depend on the radius. Cells outside count as 0 but the
        // divisor stays n: with rx = 1, the row 3, 6, 9 becomes 3, 6, 5.
        for (int x = -rx; x <= rx; ++x) sum += (x >= 0 && x < w) ? row[x] : 0;
        for (int x = 0; x < w; ++x) {
          out[x] = sum / n;
          int add = x + rx + 1, sub = x - rx;
          sum += (add < w ? row[add] : 0) - (sub >= 0 ? row[sub] : 0);
        }
      }
      a.swap(tmp);
    }
    if (ry > 0) {
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        int n = 2 * ry + 1;
        for (int y = -ry; y <= ry; ++y) sum += (y >= 0 && y < h) ? a[size_t(y) * w + x] : 0;
        for (int y = 0; y < h; ++y) {
          tmp[size_t(y) * w + x] = sum / n;
          int add = y + ry + 1, sub = y - ry;
          sum += (add < h ? a[size_t(add) * w + x] : 0) - (sub >= 0 ? a[size_t(sub) * w + x] : 0);
        }
      }
      a.swap(tmp);
    }
  }
}

void glow(QImage& img, const GlowFilter& f) {
  const int w = img.width(), h = img.height();
  if (w == 0 || h == 0) return;
  std::vector<float> alpha(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      float a = qAlpha(line[x]) / 255.0f;
      // An inner glow spreads inwards from where the content is missing, so its mask starts from
      // the inverted alpha.
      alpha[size_t(y) * w + x] = f.inner ? 1.0f - a : a;
    }
  }
  // The blur sizes are full widths, halved to a radius: 10 gives 5, a window of 11 pixels.
  int rx = std::max(0, int(std::lround(f.blurX / 2))), ry = std::max(0, int(std::lround(f.blurY / 2)));
  boxBlur(alpha, w, h, rx, ry);
  const int cr = (f.color >> 16) & 0xFF, cg = (f.color >> 8) & 0xFF, cb = f.color & 0xFF;
  const float strength = float(std::max(0.0, f.strength)), ga = float(std::clamp(f.alpha, 0.0, 1.0));
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      QRgb src = line[x];
      float sa = qAlpha(src) / 255.0f;
      // Strength acts before the cap, alpha after it: a mask of 0.8 with strength 2 is capped at
      // 1, and alpha 0.5 makes it 0.5.
      float g = std::min(1.0f, alpha[size_t(y) * w + x] * strength) * ga;
      if (f.inner) g *= sa;  // the inner glow stays inside the content
      else g *= 1.0f - (f.knockout ? 0.0f : sa);
      // Glow colour, premultiplied, combined with the content (or alone for a knockout).
      float gr = cr * g, gg = cg * g, gb = cb * g;
      float r, gr2, b, a;
      if (f.knockout) {
        if (f.inner) {
          r = gr, gr2 = gg, b = gb, a = g * 255;
        } else {
          // The content's coverage was left out of g above for a knockout, so it is taken off
          // once, here.
          float k = 1.0f - sa;
          r = gr * k, gr2 = gg * k, b = gb * k, a = g * k * 255;
        }
      } else if (f.inner) {
        // Source-atop: the glow over the content, inside it.
        r = gr + qRed(src) * (1 - g), gr2 = gg + qGreen(src) * (1 - g), b = gb + qBlue(src) * (1 - g);
        // Alpha stays the content's own: an inner glow recolours but does not change the coverage.
        a = qAlpha(src);
      } else {
        // Behind the content.
        r = qRed(src) + gr, gr2 = qGreen(src) + gg, b = qBlue(src) + gb, a = qAlpha(src) + g * 255;
      }
      auto c = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
      int oa = c(a);
      // Channels are rounded separately, so each is held to oa to keep the pixel validly
      // premultiplied.
      line[x] = qRgba(std::min(c(r), oa), std::min(c(gr2), oa), std::min(c(b), oa), oa);
    }
  }
}

}  // namespace

int filterPadding(const Filter& f) {
  if (auto* g = std::get_if<GlowFilter>(&f)) {
    // An inner glow is scaled by the content's alpha, so it paints nothing outside and needs no
    // margin. An outer one with blurs 6 and 10 asks for 12.
    if (g->inner) return 0;
    return int(std::ceil(std::max(g->blurX, g->blurY))) + 2;
  }
  return 0;
}

void applyFilter(QImage& img, const Filter& f) {
  if (auto* m = std::get_if<ColorMatrixFilter>(&f)) colorMatrix(img, *m);
  else if (auto* g = std::get_if<GlowFilter>(&f)) glow(img, *g);
}

}  // namespace rt::detail
