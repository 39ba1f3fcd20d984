/*
 * Draws each 64-bit number from OpenSSL's RAND_bytes and throws when that fails, rather than
 * return the initial zero.
 */
#include "engine/platform/secure_random.hpp"

#include <stdexcept>

#include <openssl/rand.h>

namespace qm {

SecureRandom::result_type SecureRandom::operator()() const {
    result_type value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
        throw std::runtime_error{"The system has no secure random numbers to give"};
    }
    return value;
}

}  // namespace qm
