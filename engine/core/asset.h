// Assets: things loaded from the content root's Resources/ folder and shared by handle
// (std::shared_ptr). TextAsset holds a text file; BinaryAsset a file's raw bytes (.bytes, .png,
// .jpg); Template holds an object template, built once into a detached, never-active object
// tree that Instantiate copies. Shown by resources_test.cpp.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Asset : public Object {
 public:
  std::string name() const override { return name_; }
  const std::string& resourcePath() const { return path_; }
  // Whether UnloadUnusedAssets may drop it once nobody else holds it.
  virtual bool unloadable() const { return true; }
  void SetIdentity(std::string name, std::string path) {
    name_ = std::move(name);
    path_ = std::move(path);
  }

 private:
  std::string name_;
  std::string path_;
};

class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class BinaryAsset final : public Asset {
 public:
  explicit BinaryAsset(std::string bytes) : bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class Template final : public Asset {
 public:
  Template(Ref<GameObject> root, nlohmann::json data) : root_(std::move(root)), data_(std::move(data)) {}
  ~Template() override;
  // The detached original; Instantiate(root()) makes a live copy.
  GameObject* root() const { return root_.get(); }
  const nlohmann::json& data() const { return data_; }
  // Scene fields may point at the root, so templates stay loaded.
  bool unloadable() const override { return false; }

 private:
  Ref<GameObject> root_;
  nlohmann::json data_;
};

}  // namespace engine
