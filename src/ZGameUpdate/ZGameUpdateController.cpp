/*
 * Joins the new-version prompt to its actions. Showing goes through an event that the controller
 * sends to itself, while hiding calls the view directly.
 */
#include "ZGameUpdate/ZGameUpdateController.h"

#include "ZGameUpdate/ZGameUpdateView.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "data/ZconfigForClient.h"
#include "runtime/app.h"
#include "runtime/world.h"

ZGameUpdateController& ZGameUpdateController::getInstance() {
  return rt::World::single<ZGameUpdateController>([] { return new ZGameUpdateController(); });
}

ZGameUpdateController::ZGameUpdateController() {
  // Registered in the constructor, so the listener is in place before showUpdateView can dispatch
  // to it.
  _connections += on(ZcustomEvent::SHOW_UPDATE_VIEW, [](rt::Event&) { ZGameUpdateView::getInstance().show(); });
}

void ZGameUpdateController::showUpdateView() {
  dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::SHOW_UPDATE_VIEW));
}

// The address is a setting of the deployment; the browser is asked only for a web address.
void ZGameUpdateController::goToUpdate() {
  // Without the setting, or with an empty one, the press does nothing.
  const ZconfigForClient* url = ZconfigForClient::getConfigForClientByKey(STORE_URL_KEY);
  if (!url || url->val.empty()) return;
  (void)rt::app().openUrl(url->val);
}

void ZGameUpdateController::hideUpdateView() { ZGameUpdateView::getInstance().hide(); }
