#include "map/MapTargetIcon.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace vo {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
}

std::string RemoveAll(std::string_view text, std::string_view word) {
    std::string out(text);
    for (size_t at = out.find(word); at != std::string::npos; at = out.find(word, at))
        out.erase(at, word.size());
    return out;
}

// A whole decimal number with an optional sign, blanks around it allowed.
std::optional<int> WholeNumber(std::string_view piece) {
    std::string_view s = Trim(piece);
    if (s.starts_with('+')) s.remove_prefix(1);
    int v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || s.empty() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

int MapTargetIcon::NumberInName(std::string_view name) {
    return WholeNumber(RemoveAll(name, "Level")).value_or(0);
}

void MapTargetIcon::ReadGoal(std::string_view text, Target& tar, LIMIT& limitType) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("MODE")) {
            if (auto v = WholeNumber(RemoveAll(line, "MODE"))) tar = static_cast<Target>(*v);
        } else if (line.starts_with("LIMIT")) {
            const std::string rest(Trim(RemoveAll(line, "LIMIT")));
            if (auto v = WholeNumber(std::string_view(rest).substr(0, rest.find('/'))))
                limitType = static_cast<LIMIT>(*v);
        }
    }
}

bool MapTargetIcon::LoadLevel(int level) {
    const auto text = Resources::LoadText("Levels/" + std::to_string(level));
    if (!text) return false;
    ReadGoal(*text, tar, limitType);
    return true;
}

void MapTargetIcon::OnEnable() {
    ShowTarget();
}

Task MapTargetIcon::ShowTarget() {
    GameObject* parent = gameObject()->parent();
    num = parent ? NumberInName(parent->name) : 0;
    const bool found = LoadLevel(num);
    co_await WaitForSeconds{0.1f};
    if (found) ApplySprite();  // without a level file the badge keeps its picture
}

void MapTargetIcon::ApplySprite() {
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (!sr) return;
    // A goal or limit number the game does not know keeps the picture the badge has.
    const int index = limitType == LIMIT::TIME ? 4 : static_cast<int>(tar);
    if (index < 0 || index >= static_cast<int>(targetSprite.size())) return;
    sr->sprite = targetSprite[static_cast<size_t>(index)];
}

}  // namespace vo
