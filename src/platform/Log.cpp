/*
 * Masks the secrets registered so far in each line before it reaches stderr, the sink or the
 * bounded history, so a secret has to be added before the first line that may hold it.
 */
#include "platform/Log.h"

#include <cstdio>

#include "platform/PrintableText.h"
#include "platform/World.h"

namespace vo {

void Log::AddSecret(std::string secret) {
    // An empty secret would match at every position and keep the loop in Write from ending.
    if (secret.size() >= 4) secrets_.push_back(std::move(secret));
}

void Log::Write(std::string_view line) {
    std::string text(line);
    for (const auto& s : secrets_)
        for (size_t pos = text.find(s); pos != std::string::npos; pos = text.find(s, pos))
            text.replace(pos, s.size(), "[hidden]");
    // Lines quote stored texts and file names: a control byte in them must not drive the terminal.
    if (echo) std::fprintf(stderr, "%s\n", Printable(text).c_str());
    if (sink) sink(text);
    // With a limit of 1000 the oldest 500 go together, so the remaining lines are seldom shifted.
    if (lines_.size() >= maxLines)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(maxLines / 2));
    lines_.push_back(std::move(text));
}

bool Log::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Debug::Log(std::string_view line) {
    if (World* w = World::CurrentOrNull()) w->log.Write(line);
}

}  // namespace vo
