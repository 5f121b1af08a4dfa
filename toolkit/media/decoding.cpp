// Loading the decoding module on a worker thread, and opening decoders from it.
#include "toolkit/media/decoding.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

#include "toolkit/files.h"

namespace tk::media {

namespace {

constexpr const char* kModuleFile = "libtk_decode.so";

struct Module {
  OpenDecoderFn open = nullptr;
  std::string error;
};

// Beside the program, else where the build put it (tests and tools run
// from their own folders).
Module load() {
  Module m;
  std::string paths[] = {programDirectory() + "/" + kModuleFile,
#ifdef TK_DECODE_MODULE_DIR
                         std::string(TK_DECODE_MODULE_DIR) + "/" + kModuleFile
#endif
  };
  for (const std::string& path : paths) {
    // Bound now, on this thread, rather than on the first call.
    void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      if (m.error.empty()) m.error = ::dlerror();
      continue;
    }
    m.open = reinterpret_cast<OpenDecoderFn>(::dlsym(h, kOpenDecoderSymbol));
    if (m.open) return m;
    m.error = path + ": no decoder entry";
  }
  return m;
}

std::once_flag started;
std::shared_future<Module> module;

}  // namespace

void preloadDecoding() {
  std::call_once(started, [] { module = std::async(std::launch::async, load).share(); });
}

std::unique_ptr<Decoding> openDecoder(const std::string& hostPath, std::string& reason) {
  preloadDecoding();
  const Module& m = module.get();
  if (!m.open) {
    reason = "The media decoder cannot be loaded (" + m.error + ").";
    return nullptr;
  }
  return std::unique_ptr<Decoding>(m.open(hostPath, reason));
}

}  // namespace tk::media
