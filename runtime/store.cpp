// The persistent key-value store: one JSON object of string values per store, written atomically.

#include "runtime/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "runtime/loader.h"

namespace rt {

Store::Store(std::string folder, std::string name) {
  // The name becomes a file name; one that could leave the folder gives a store that never saves.
  if (!isSafeResourceName(name)) return;
  path_ = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name) + ".json").toStdString();
  QFile f(QString::fromStdString(path_));
  if (!f.open(QIODevice::ReadOnly)) return;
  QJsonParseError err{};
  QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
  if (err.error != QJsonParseError::NoError || !doc.isObject()) return;
  const QJsonObject obj = doc.object();
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (it.value().isString()) values_[it.key().toStdString()] = it.value().toString().toStdString();
}

std::optional<std::string> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Store::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

void Store::remove(const std::string& key) { values_.erase(key); }

bool Store::flush() {
  if (path_.empty()) return false;
  QString path = QString::fromStdString(path_);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QJsonObject obj;
  for (auto& [k, v] : values_) obj.insert(QString::fromStdString(k), QString::fromStdString(v));
  // QSaveFile writes a temporary file beside the target and renames it over the target on commit,
  // so a crash or a full disk leaves the previous store intact.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes = QJsonDocument(obj).toJson(QJsonDocument::Compact);
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace rt
