// The rating prompt "Rate": a question, "Rate" (the store page, and never asked again) and
// "Later". Registered as the template "Prefabs/Rate", which the profile copies under
// "CanvasGlobal" when it starts and shows when the rate rule says so.
#pragma once

namespace vo {

class World;

namespace screens {

void RegisterRateTemplate(World& world);

}  // namespace screens
}  // namespace vo
