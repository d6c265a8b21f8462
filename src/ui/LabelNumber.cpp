/*
 * Reads a number back out of a label's text: finds the label under an object, cuts off an optional
 * prefix and parses the rest within the range of int.
 */
#include "ui/LabelNumber.h"

#include <limits>

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Ui.h"

namespace vo {

Label* LabelOf(GameObject* obj) {
    return obj ? obj->GetComponentInChildren<Label>(true) : nullptr;
}

std::optional<int> LabelNumber(GameObject* obj, std::string_view prefix) {
    const Label* label = LabelOf(obj);
    if (!label) return std::nullopt;
    std::string_view t = label->text;
    // A text without the prefix is parsed whole.
    if (!prefix.empty() && t.starts_with(prefix)) t.remove_prefix(prefix.size());
    const NumberResult<int> v =
        ReadNumber(t, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v) return std::nullopt;
    return v.value;
}

}  // namespace vo
