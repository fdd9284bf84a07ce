#pragma once
// A loopback HTTP server for the download tests: serves files from a table, signs
// the package config with a key pair of its own, and can cut a body short, leave
// out the length or answer 404.
#include <httplib.h>
#include <sodium.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "framework/MD5Tool.h"
#include "services/download/PackageSignature.h"

enum class Serve { Whole, NoLength, CutOff, CutOffOnce, Missing };

class PackageServer {
 public:
  PackageServer() {
    if (sodium_init() < 0) throw std::runtime_error("sodium");
    crypto_sign_keypair(m_PublicKey.data(), m_SecretKey);
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Server.Get(R"(/Android/(.+))", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PackageServer() {
    m_Server.stop();
    m_Thread.join();
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/Android/"; }
  const Corvane::PackageSignature::PublicKey& PublicKey() const { return m_PublicKey; }

  void Put(const std::string& name, std::string body, Serve how = Serve::Whole) {
    std::lock_guard lock(m_Lock);
    m_Files[name] = {std::move(body), how};
  }
  // The config and its detached signature, under name and name + ".sig".
  void PutSignedConfig(const std::string& name, const std::string& json) {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(json.data()), json.size(), m_SecretKey);
    Put(name, json);
    Put(name + ".sig", std::string(reinterpret_cast<char*>(sig), sizeof sig));
  }
  int Requests(const std::string& name) {
    std::lock_guard lock(m_Lock);
    return m_Requests[name];
  }

  static std::string Md5(const std::string& body) {
    return Corvane::MD5Tool::GetMD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
  }

 private:
  struct File {
    std::string body;
    Serve how = Serve::Whole;
  };

  void Answer(const httplib::Request& req, httplib::Response& res) {
    File file;
    {
      std::lock_guard lock(m_Lock);
      const std::string name = req.matches[1];
      ++m_Requests[name];
      auto it = m_Files.find(name);
      if (it == m_Files.end() || it->second.how == Serve::Missing) {
        res.status = 404;
        return;
      }
      file = it->second;
      if (file.how == Serve::CutOffOnce) it->second.how = Serve::Whole;
    }
    auto body = std::make_shared<std::string>(file.body);
    switch (file.how) {
      case Serve::Whole:
      case Serve::Missing:
        res.set_content(*body, "application/octet-stream");
        break;
      case Serve::NoLength:
        res.set_chunked_content_provider("application/octet-stream", [body](size_t offset, httplib::DataSink& sink) {
          if (offset < body->size()) sink.write(body->data() + offset, std::min<size_t>(7, body->size() - offset));
          if (offset + 7 >= body->size()) sink.done();
          return true;
        });
        break;
      case Serve::CutOff:
      case Serve::CutOffOnce:
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (offset == 0) sink.write(body->data(), body->size() / 2);
                                   return offset == 0;  // then the connection drops
                                 });
        break;
    }
  }

  httplib::Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
  std::mutex m_Lock;
  std::map<std::string, File> m_Files;
  std::map<std::string, int> m_Requests;
  Corvane::PackageSignature::PublicKey m_PublicKey{};
  unsigned char m_SecretKey[crypto_sign_SECRETKEYBYTES];
};
