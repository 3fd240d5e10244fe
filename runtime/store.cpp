// The persistent key-value store: one JSON object of string values per store, written atomically.

#include "runtime/store.h"

#include <simdjson.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>

#include "runtime/loader.h"

namespace rt {

namespace {

// UTF-8 to a QString keeping everything, a leading byte-order mark too (QString::fromStdString drops it).
QString exactly(const std::string& utf8) {
  QStringDecoder decode(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

}  // namespace

Store::Store(std::string folder, std::string name) {
  // The name becomes a file name; one that could leave the folder gives a store that never saves.
  if (!isSafeResourceName(name)) return;
  path_ = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name) + ".json").toStdString();
  QFile f(QString::fromStdString(path_));
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = f.readAll();
  // Read with simdjson, which gives the strings' bytes as written; Qt's reader drops a leading byte-order mark
  // of a value. A damaged file gives an empty store, whatever of it could be read.
  simdjson::dom::parser parser;
  simdjson::dom::object obj;
  if (parser.parse(bytes.constData(), size_t(bytes.size())).get(obj) != simdjson::SUCCESS) return;
  std::map<std::string, std::string> read;
  for (auto [key, value] : obj) {
    std::string_view text;
    if (value.get(text) == simdjson::SUCCESS) read[std::string(key)] = std::string(text);
  }
  values_ = std::move(read);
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
  for (auto& [k, v] : values_) obj.insert(exactly(k), exactly(v));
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
