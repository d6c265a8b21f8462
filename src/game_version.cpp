// Keeps the game library non-empty while subsystems are added; also the version the tools print.
namespace vo {
const char* GameVersion() { return "0.1.0"; }
}  // namespace vo
