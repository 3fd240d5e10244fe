#include "me/ZmeModel.h"

ZmeModel& ZmeModel::getInstance() {
  static ZmeModel instance;
  return instance;
}
