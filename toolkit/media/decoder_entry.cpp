// The decoding module's entry, looked up by name when the module is loaded.
#include "toolkit/media/decoder.h"

extern "C" __attribute__((visibility("default"))) tk::media::Decoding* tk_media_open_decoder(
    const std::string& hostPath, std::string& reason) {
  return tk::media::Decoder::open(hostPath, reason).release();
}
