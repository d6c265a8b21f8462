// Finding and reading level files for the tools: a folder stands for every *.txt in it (level
// files in the order of their numbers), and only regular files are read, so a device or a pipe
// given by mistake cannot hang a check.
#pragma once

#include <string>
#include <vector>

namespace vo::tools {

struct LevelPath {
    std::string path;
    std::string problem;  // empty, or why the path gives no level file (the path itself is kept)
};

// The level files the arguments name, in order: a file as given, a folder as its *.txt files
// sorted by number ("2.txt" before "10.txt"; names that are not numbers after, by name).
std::vector<LevelPath> ExpandLevelPaths(const std::vector<std::string>& args);

struct LevelFileText {
    std::string text;
    std::string problem;  // empty when the file was read
};

LevelFileText ReadLevelFile(const std::string& path);

// The level number a file name stands for ("data/Levels/27.txt" is 27), or 0 when it is none.
int LevelNumberOf(const std::string& path);

}  // namespace vo::tools
