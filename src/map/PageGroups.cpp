#include "map/PageGroups.h"

#include <algorithm>

namespace vo::PageGroups {

int GroupOf(int page) {
    return page < 0 ? 0 : page / kPagesPerGroup;
}

int FirstSection(int group) {
    return std::max(0, group) * kPagesPerGroup;
}

int LastSection(int group, int sectionCount) {
    return std::min(FirstSection(group) + kPagesPerGroup - 1, sectionCount - 1);
}

float StripX(int group) {
    // The authored stops of the strip: two steps of 605, then steps of 600.
    if (group <= 0) return 0;
    if (group == 1) return -605;
    if (group == 2) return -1210;
    return -600.f * static_cast<float>(group);
}

}  // namespace vo::PageGroups
