/*
 * Stacks chat lines on a list, flies banners over the stage and sends what the player types.
 * show() rebuilds the list from the model and makes a fresh input; lines posted afterwards come in
 * one by one through addChatTextfieldPool and showAndMove. Line views and banners that have served
 * go to pools and are taken from there before new ones are made. Banners hang on the stage's
 * container and not on the screen, so they have their own bookkeeping in _inFlight and a life flag
 * for their tweens.
 */
#include "ZChat2/ZChat2View.h"

#include <algorithm>

#include "ZChat2/ZChat2Model.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Model.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "data/ZdirtyWordListPrototype.h"
#include "runtime/artwork.h"
#include "runtime/tween.h"
#include "runtime/world.h"

namespace {

bool onIos() { return Zconfig::osId == Zconfig::osList.ios91; }

}  // namespace

ZChat2View& ZChat2View::getInstance() {
  return rt::World::single<ZChat2View>([] { return new ZChat2View(); });
}

ZChat2View::ZChat2View() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  // The front layer is drawn above the main frame, so it lives beside the screen on the root container.
  _frontUi = rt::childPtr<rt::Container>(root, "frontUi");
  _frontUi->removeFromParent();
  _sendBtn = &rt::child<rt::DisplayObject>(root, "chatSendBtn");
  _backBtn = &rt::child<rt::DisplayObject>(root, "chatBackBtn");
  _txtLessTrumpet = &rt::child<rt::TextField>(root, "txtLessTrumpet");
  rt::child<rt::DisplayObject>(root, "unionChatBtn").setVisible(false);

  const ZlocTable loc = ZconfigLocation::ZChat2View();
  _minY = loc.number("_minScrollY");
  _maxY = loc.number("_maxScrollY");
  _nextY = _minY;
  _inputX = loc.entry("chatSendText").x;
  _inputY = loc.entry("chatSendText").y;

  _lineLayer = rt::makeContainer("chatLines");
  // The layer is added last and so lies over the artwork; with the mouse off, taps reach the
  // buttons beneath it.
  _lineLayer->mouseEnabled = false;
  _lineLayer->mouseChildren = false;
  _view->addChild(_lineLayer);

  _view->setVisible(false);
  _frontUi->setVisible(false);
  _connections +=
      _backBtn->on(rt::ev::MouseDown, [](rt::Event& e) { ZMainUi2Controller::getInstance().clkHomeBtn(&e); });
  _connections += _sendBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clickSendBtn(); });
  _connections +=
      ZMall2Model::getInstance().on(ZcustomEvent::MALL_GOOD_NUM_CHG, [this](rt::Event&) { _writeTrumpets(); });
  _writeTrumpets();
}

// Banners are not children of _view, so they are taken off the stage by hand. The cleared flag
// makes a tween that ends later return before it touches this object.
ZChat2View::~ZChat2View() {
  *_alive = false;
  for (const auto& banner : _inFlight) banner->removeFromParent();
}

void ZChat2View::show() {
  Zshow::showStageNotSendExitChat(*_view);
  _frontUi->setVisible(true);
  Zconfig::gameStage()->addChild(_frontUi);

  while (!_lines.empty()) _dropOldest();
  // Back to the top, then lines are added by ascending id; if the model holds more than fit, the
  // newest remain.
  _nextY = _minY;
  for (const auto& [id, text] : ZChat2Model::getInstance().getMsgPool()) addChatTextfieldPool(id, text);

  // A new input for each visit: one line, white, of the design's size, at the layout's point of the screen.
  _removeInput();
  _input = std::make_shared<rt::TextField>();
  _input->name = "chatInput";
  _input->setTextKind(rt::TextKind::Input);
  _input->selectable = true;
  _input->setMultiline(false);
  _input->setFormat({.size = INPUT_SIZE, .color = 0xFFFFFF});
  _input->setSize(INPUT_WIDTH, INPUT_HEIGHT);
  _input->setPos(_inputX, _inputY);
  _view->addChild(_input);
  if (onIos()) {
    // The soft keyboard is up while the input has the focus: the send button waits until it goes down.
    _inputConnections += _input->on(rt::ev::FocusIn, [this](rt::Event&) { Zcommon::setSimBtnDisable(*_sendBtn); });
    _inputConnections += _input->on(rt::ev::FocusOut, [this](rt::Event&) { Zcommon::setSimBtnEnable(*_sendBtn); });
  }

  _writeTrumpets();
}

// The list's lines stay, and the room is not left here.
void ZChat2View::hide() {
  _view->setVisible(false);
  _frontUi->setVisible(false);
  _removeInput();
}

void ZChat2View::_removeInput() {
  // The focus handlers go first, so giving up the focus below does not run FocusOut; that is why
  // the send button is enabled by hand at the end.
  _inputConnections.clear();
  if (!_input) return;
  // The focus is released just when this input holds it, so another field keeps its own.
  if (auto* stage = _input->stage(); stage && stage->focus() == _input.get()) stage->setFocus(nullptr);
  _input->removeFromParent();
  _input.reset();
  if (onIos()) Zcommon::setSimBtnEnable(*_sendBtn);
}

void ZChat2View::moveOut() { _place.moveOut(*_view, {_frontUi.get()}); }

void ZChat2View::moveIn() { _place.moveIn(*_view, {_frontUi.get()}); }

void ZChat2View::_writeTrumpets() {
  const int left = ZMall2Model::getInstance().getGoodNum(ZconfigGame::ZGOOD_TRUMPET_PROTOTYPE_ID);
  _txtLessTrumpet->setHtmlText(ZconfigLang::format(ZconfigLang::ZCHAT_LESS_TRUMPET, left));
}

void ZChat2View::addChatTextfieldPool(int, const std::string& text) {
  std::unique_ptr<ZchatTextfield> line;
  if (_linePool.empty()) {
    line = std::make_unique<ZchatTextfield>();
  } else {
    line = std::move(_linePool.back());
    _linePool.pop_back();
  }
  // The text must be set before the height is read, as the height follows from it.
  line->setText(text);
  const double h = line->height();
  if (_nextY + h <= _maxY) {
    line->view()->setY(_nextY);
    _nextY += h;
    _lineLayer->addChild(line->view());
    _lines.push_back(std::move(line));
    return;
  }
  // The list can be empty here when a single line is taller than the space between the limits.
  if (!_lines.empty()) _dropOldest();
  _nextY = _maxY;
  line->view()->setY(_maxY);
  _lineLayer->addChild(line->view());
  _lines.push_back(std::move(line));
  _restack();
}

void ZChat2View::_restack() {
  // From the newest upwards, each line directly above its newer neighbour.
  double top = _maxY;
  // Starts past the newest line, which the caller has just placed, so the list must not be empty.
  // With the newest at 500, older lines of 30 and 50 get tops 470 and 420.
  for (auto it = _lines.rbegin() + 1; it != _lines.rend(); ++it) {
    top -= (*it)->height();
    (*it)->view()->setY(top);
  }
  // Lines of unequal height may leave the oldest above the list: they go.
  while (_lines.size() > 1 && _lines.front()->view()->y() < _minY) _dropOldest();
}

void ZChat2View::_dropOldest() {
  // The view is kept for the next line: making one from the artwork costs more than filling one.
  _lines.front()->view()->removeFromParent();
  // Ownership moves to the pool before the emptied slot is popped; callers make sure that there is
  // a front line.
  _linePool.push_back(std::move(_lines.front()));
  _lines.pop_front();
}

void ZChat2View::showAndMove(const std::string& text) {
  if (_inFlight.size() >= MAX_BANNERS_FLYING) return;
  std::shared_ptr<rt::TextField> banner;
  if (!_bannerPool.empty()) {
    banner = std::move(_bannerPool.back());
    _bannerPool.pop_back();
  } else {
    banner = std::make_shared<rt::TextField>();
    banner->name = "chatBanner";
    banner->mouseEnabled = false;
    banner->setFormat({.size = BANNER_SIZE, .color = 0xFFFFFF});
    banner->setFilters({rt::GlowFilter{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 16}});
  }
  // Wrapping and sizing are set afresh in this call, so a pooled banner whose last text was cut to
  // a fixed width fits its new text. The format and glow given at creation stay with it.
  ZchatTextfield::showChatLine(*banner, text, MAX_BANNER_WIDTH);

  rt::Container* top =
      Zconfig::realStage ? static_cast<rt::Container*>(Zconfig::realStage) : Zconfig::gameStage().get();
  top->addChild(banner);
  const auto& menu = ZMainUi2View::getInstance().moduleMenu.view;
  const double menuHeight = menu ? menu->height() : 0;
  // On a stage 960 high, a menu of 100 and a banner of 60 give 800 as the lowest top. The clamp
  // keeps the range valid when the two leave no room.
  const int lowest = std::max(0, int(Zconfig::height - menuHeight - banner->height()));
  banner->setPos(Zconfig::width, Zcommon::randRange(0, lowest));

  _inFlight.push_back(banner);
  std::weak_ptr<bool> alive = _alive;
  // The callback compares this pointer and never follows it, so the lambda does not become another
  // owner of the banner.
  rt::TextField* flown = banner.get();
  // The time is fixed, so longer banners move faster: from x 640, one 320 wide covers 960 in three
  // seconds, one 1920 wide covers 2560.
  rt::tween(banner, {.to = {.x = -banner->width()},
                     .duration = BANNER_MS,
                     .ease = rt::Ease::Linear,
                     .onComplete = [this, alive, flown] {
                       const auto living = alive.lock();
                       if (!living || !*living) return;
                       const auto it = std::find_if(_inFlight.begin(), _inFlight.end(),
                                                    [flown](const auto& b) { return b.get() == flown; });
                       if (it == _inFlight.end()) return;
                       // Moved out before the erase, which would otherwise drop this owner of the
                       // banner ahead of its return to the pool.
                       auto landed = std::move(*it);
                       _inFlight.erase(it);
                       landed->removeFromParent();
                       _bannerPool.push_back(std::move(landed));
                     }});
}

void ZChat2View::_clickSendBtn() {
  if (!_input) return;
  // Separators are stripped last, so the strip also covers whatever the word filter put in.
  const std::string text = Zsock::removeSeparators(ZdirtyWordListPrototype::filter(_input->text()));
  Zsock::getSock().send(ZsrvCode::CHAT_SEND_CHAT_MSG, {text});
  // The input empties without waiting for an answer, and the line is not added to the list here.
  _input->setText("");
}
