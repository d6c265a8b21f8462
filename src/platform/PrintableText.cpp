/*
 * Escapes control bytes and shortens long text, working byte by byte without validating UTF-8.
 */
#include "platform/PrintableText.h"

#include <cstdio>

namespace vo {

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and get escaped; unsigned,
        // UTF-8 passes through.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

std::string Excerpt(std::string_view text, size_t most) {
    if (text.size() <= most) return std::string(text);
    // text[cut] is the first byte left out. The dots come on top of the limit.
    size_t cut = most;
    // Back off continuation bytes so the excerpt ends on a whole character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    std::string out(text.substr(0, cut));
    out.append("...");
    return out;
}

}  // namespace vo
