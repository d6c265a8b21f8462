// The map's pages go in groups of five: only the sections of the current group are active, and
// the strip of page-indicator icons is slid so the group's five icons are in view. These are the
// group's sections and the strip's position, sound for any number of sections.
#pragma once

namespace vo::PageGroups {

inline constexpr int kPagesPerGroup = 5;

// The group holding a page (pages before the first count as the first group).
int GroupOf(int page);
// The sections a group keeps active: FirstSection ... LastSection. LastSection is below
// FirstSection when the group has no section at all.
int FirstSection(int group);
int LastSection(int group, int sectionCount);
// Horizontal position of the indicator strip for a group: 0, -605, -1210, then steps of -600.
float StripX(int group);

}  // namespace vo::PageGroups
