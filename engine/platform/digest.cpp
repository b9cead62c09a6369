/*
 * Hashes the bytes in one OpenSSL call and passes the raw digest to toHex().
 */
#include "engine/platform/digest.h"

#include "engine/core/log.h"
#include "engine/platform/hex.h"

#include <openssl/evp.h>


namespace engine {

std::string md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Log::error("MD5 is not available from OpenSSL");
        return {};
    }
    // `length` is the count actually written, 16 for MD5, not the larger buffer size.
    return toHex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace engine
