// The account settings of the mediation controller: network ids, placement ids, the Chartboost
// app id and signature, store and share links, read from the ad settings file and checked.
// A network whose settings are missing or malformed is switched off with one log line naming the
// setting (never its value); a bad link is left empty. The app signature is registered as a
// secret of the log before anything else happens, so no line can ever carry it.
#pragma once

#include <string>
#include <string_view>

namespace vo {

class GameCodes;

// Shapes of the ids, as the networks issue them.
bool IsAdmobAppId(std::string_view s);   // ca-app-pub-<16 digits>~<10 digits>
bool IsAdmobUnitId(std::string_view s);  // ca-app-pub-<16 digits>/<10 digits>
bool IsPlacementId(std::string_view s);  // <digits>_<digits>
bool IsHex(std::string_view s, size_t length);
bool IsWebLink(std::string_view s);  // http:// or https:// and a host

void LoadAdsSettings(GameCodes& codes);
// The same from a text (the file's content); `source` names it in the log lines.
void ApplyAdsSettings(GameCodes& codes, const std::string& text, const std::string& source);

}  // namespace vo
