#pragma once
// The window of the client: the 640 x 960 stage image stretched to the window, pointer input mapped back to
// stage coordinates, and real input widgets laid over the stage's input text fields.

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "runtime/app.h"
#include "runtime/display.h"
#include "runtime/render.h"

namespace zapp {

class StageWindow final : public QWidget {
 public:
  StageWindow(rt::Stage& stage, rt::App& app, rt::Renderer& renderer);
  ~StageWindow() override;

  /// Paints the stage when it changed and brings the input widgets up to date; called once a frame.
  void frame();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  struct Overlay;
  [[nodiscard]] QPointF toStage(QPointF p) const;
  [[nodiscard]] QRectF toWindow(const rt::Rect& r) const;
  void syncOverlays();
  void syncFocus();
  void placeOverlay(Overlay& o, rt::TextField& field);

  rt::Stage& stage_;
  rt::App& app_;
  rt::Renderer& renderer_;
  std::map<rt::TextField*, std::unique_ptr<Overlay>> overlays_;
  /// The stage's focus as the last frame left it.
  rt::TextField* lastFocus_ = nullptr;
  /// The widget with the keyboard focus as the last frame left it.
  QPointer<QWidget> lastFocusWidget_;
};

}  // namespace zapp
