#pragma once
// A loopback HTTP server for the download tests: serves files from a table, signs
// the package config with a key pair of its own, and can cut a body short, leave
// out the length, answer 404, send slowly or send without end. Slow and endless
// bodies stop as soon as the client goes away.
#include <httplib.h>
#include <sodium.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "framework/MD5Tool.h"
#include "services/download/PackageSignature.h"

enum class Serve {
  Whole,
  NoLength,
  CutOff,
  CutOffOnce,
  Missing,
  Trickle,  // no length, 2 bytes every 50 ms
  Paced,    // announced length, 2000 bytes every 20 ms
  Endless,  // no length, 64 KiB blocks for ever
};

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
    Put(name, json);
    Put(name + ".sig", Sign(json));
  }
  std::string Sign(const std::string& json) const {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(json.data()), json.size(), m_SecretKey);
    return std::string(reinterpret_cast<char*>(sig), sizeof sig);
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
      case Serve::Trickle:
        res.set_chunked_content_provider("application/octet-stream", Slowly(body, 2, 50, true));
        break;
      case Serve::Paced:
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [send = Slowly(body, 2000, 20, false)](size_t offset, size_t, httplib::DataSink& sink) {
                                   return send(offset, sink);
                                 });
        break;
      case Serve::Endless:
        res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
          static const std::string block(64 * 1024, 'e');
          return sink.write(block.data(), block.size());
        });
        break;
    }
  }

  // Sends the body `step` bytes at a time, one step every `ms` milliseconds; a
  // chunked body ends with done, one of announced length by reaching it.
  static std::function<bool(size_t, httplib::DataSink&)> Slowly(std::shared_ptr<std::string> body, size_t step,
                                                                int ms, bool chunked) {
    return [body, step, ms, chunked](size_t offset, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      const size_t n = std::min(step, body->size() - offset);
      if (!sink.write(body->data() + offset, n)) return false;
      if (chunked && offset + n >= body->size()) sink.done();
      return true;
    };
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
