// SHA-256 (FIPS 180-4), for the stamp of the verification report: the
// engine library checked, the command and the suite's files, named by their
// contents.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "verification/runner/verify.h"

namespace korva_verify {
namespace {

// Block adds one of these per round, picked by the round's index, so both the values and their
// order are part of the hash.
constexpr std::array<std::uint32_t, 64> kK = {0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1,
                                              0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3,
                                              0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
                                              0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
                                              0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
                                              0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
                                              0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
                                              0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
                                              0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
                                              0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
                                              0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right. n must lie between 1 and 31, since a shift by 32 is undefined for a 32-bit value;
// Block passes 2 to 25. Rotate(1, 2) gives 0x40000000.
std::uint32_t Rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Mixes the 64 bytes at p into h. The caller must have 64 readable bytes there. The sums rely on
// unsigned arithmetic wrapping at 32 bits.
void Block(std::array<std::uint32_t, 8>& h, const unsigned char* p) {
    std::uint32_t w[64];
    // The words are put together from single bytes, highest first, so the result does not depend
    // on the machine's byte order or on how p is aligned.
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t(p[4 * i]) << 24) | (std::uint32_t(p[4 * i + 1]) << 16) |
               (std::uint32_t(p[4 * i + 2]) << 8) | std::uint32_t(p[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The eighth working value is called k because h is already the name of the state.
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 = k + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] +
                                 w[i];
        const std::uint32_t t2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The rounds worked on copies; adding them to the old state chains this block to the ones
    // before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

// The hash of bytes fed in pieces: whole blocks at once, the rest kept.
struct Sha256_State {
    std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // Counted in bytes; Finish turns it into the bit count that ends the padding.
    std::uint64_t length = 0;
    // Holds fewer than 64 bytes between calls of Feed.
    std::vector<unsigned char> rest;
};

// The split into pieces does not change the hash. With 10 bytes kept and 100 fed, 54 complete a
// block, no further whole block remains, and the last 46 are kept.
void Feed(Sha256_State& s, const unsigned char* data, std::size_t n) {
    s.length += n;
    std::size_t used = 0;
    if (!s.rest.empty()) {
        while (used < n && s.rest.size() < 64) s.rest.push_back(data[used++]);
        // Without this return the assign at the end would replace the kept bytes with an empty
        // range.
        if (s.rest.size() < 64) return;
        Block(s.h, s.rest.data());
        s.rest.clear();
    }
    for (; used + 64 <= n; used += 64) Block(s.h, data + used);
    s.rest.assign(data + used, data + n);
}

// Pads and hashes what is left, which changes s.h, so a state can be finished once. Three kept
// bytes become one block; 56 kept bytes leave no room for the length and become two.
std::string Finish(Sha256_State& s) {
    std::vector<unsigned char> tail = s.rest;
    tail.push_back(0x80);
    while (tail.size() % 64 != 56) tail.push_back(0);
    // The length in bits goes last, highest byte first: for 3 bytes it is 24, so seven zeros and
    // then 0x18.
    for (int i = 7; i >= 0; --i) tail.push_back(static_cast<unsigned char>((s.length * 8) >> (8 * i)));
    for (std::size_t at = 0; at < tail.size(); at += 64) Block(s.h, tail.data() + at);
    std::string out;
    // Eight digits and the terminator; the zero padding of %08x keeps the result at 64 digits.
    char hex[9];
    for (std::uint32_t v : s.h) {
        std::snprintf(hex, sizeof hex, "%08x", v);
        out += hex;
    }
    return out;
}

}  // namespace

std::string Text_Sha256(const std::string& bytes) {
    Sha256_State s;
    Feed(s, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return Finish(s);
}

// Read in pieces: an engine library built for debugging is tens of
// megabytes, which need not be held at once.
std::string File_Sha256(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "";
    Sha256_State s;
    std::vector<unsigned char> buffer(1 << 16);
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) Feed(s, buffer.data(), got);
    // Fread also returns 0 on an error, so the stream is asked before it is closed; otherwise the
    // hash of a half-read file would pass for the whole. An empty file is no error and gets the
    // hash of no bytes.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? "" : Finish(s);
}

}  // namespace korva_verify
