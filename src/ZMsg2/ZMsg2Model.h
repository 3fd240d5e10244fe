#pragma once
// The message box. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZMsg2Model {
 public:
  static ZMsg2Model& getInstance();

  /// Files the inbox messages of the login push.
  void initZMsg2Model(const std::vector<std::string>& fields);

 private:
  ZMsg2Model() = default;
};
