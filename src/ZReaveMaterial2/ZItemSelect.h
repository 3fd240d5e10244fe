#pragma once
// The item box strip: a horizontal row of boxes in a scroll pane, each holding one entry with its picture. Until
// the strip is built, only what its callers hand to it and get back from it is declared.

#include <string>

class ZItemSelect {
 public:
  /// What one box holds: the picture's category and file name, and the caller's own key (the troop's strip
  /// keeps the seat id in it).
  struct Entry {
    std::string className;
    std::string imgName;
    int id = 0;
  };
};
